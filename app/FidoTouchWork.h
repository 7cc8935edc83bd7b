#pragma once
#include "FidoDevice.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QThread;

// FIDO2 work that waits for a person (a touch on the key, or the key plugged in again) off
// the user-interface thread, as CardWork does for the card: one piece at a time on a worker
// thread of its own. The FIDO2 page's device is taken for the piece, so nothing else reaches
// it meanwhile, and handed back when the piece ends: the same device, or the one opened
// after the key came back. Cancel ends a wait for a touch at the key (fido_dev_cancel, the
// key then answers at once) and a wait for the key at once. Published to the screens as the
// bridge's `fidoTouchWork`: its `busy` state, what it waits for (`stage`) and its ends.
class FidoTouchWork : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)

public:
    // What the piece running waits for.
    enum Stage {
        Idle,       // nothing runs
        Reinsert,   // the key to be pulled out and plugged in again
        Touch,      // the touch on the key
    };
    Q_ENUM(Stage)

    // How a reset ended.
    enum ResetResult {
        ResetDone,        // the authenticator was reset
        ResetCancelled,   // cancelled here: nothing was sent, or the key ended its wait
        ResetNoTouch,     // the key waited for the touch until its own timeout
        ResetTooLate,     // refused: the key was plugged in more than 10 seconds before
        ResetKeyRemoved,  // the key was pulled out while it waited for the touch
        ResetFailed,      // no key to reach, or another failure
    };
    Q_ENUM(ResetResult)

    // How long after being plugged in a key takes a reset.
    static constexpr std::chrono::milliseconds kResetWindow{10000};
    // How often a wait for the key looks for it.
    static constexpr std::chrono::milliseconds kLookInterval{100};

    // `device` is the FIDO2 page's device, which each piece takes and hands back; new
    // devices are found through `discovery` and reached with `io`. Both outlive this object.
    FidoTouchWork(std::unique_ptr<FidoDevice>& device, const HidDiscovery& discovery, FidoIoSelector io,
                  QObject* parent = nullptr);
    // Cancels a piece still running and waits for it.
    ~FidoTouchWork() override;

    // The screens name the stages and results: FidoTouchWork in `import OmbrelKey 1.0`.
    static void registerForScreens();

    bool busy() const { return thread_ != nullptr; }
    Stage stage() const { return stage_; }

    // True when the platform tells that the page's device was plugged in more than 10
    // seconds ago: a reset sent now would be refused.
    Q_INVOKABLE bool pluggedInTooLongForReset() const;
    // Resets the authenticator: first, when the key was plugged in too long ago (or with
    // `reinsertFirst`), waits until it has been pulled out and plugged in again; then sends
    // the reset and waits for the touch. False, and nothing started, while another piece
    // runs. The end comes as resetFinished, after the device is back.
    Q_INVOKABLE bool reset(bool reinsertFirst);
    // Ends the wait of the piece running; nothing when none runs.
    Q_INVOKABLE void cancel();

    // The last piece handed back another device than it took (the key came back).
    bool replacedDevice() const { return replaced_; }

    // What this object and its worker share (the cancel).
    struct Control;

signals:
    void busyChanged();
    void stageChanged();
    void resetFinished(FidoTouchWork::ResetResult result);

private:
    void setStage(Stage stage);

    std::unique_ptr<FidoDevice>& device_;
    const HidDiscovery& discovery_;
    FidoIoSelector io_;
    std::shared_ptr<Control> control_;
    QThread* thread_ = nullptr;
    Stage stage_ = Idle;
    bool replaced_ = false;
    // A cancel is sent again while the piece runs: one that reached the key just before
    // the request it was to end changes nothing there.
    QTimer cancelAgain_;
};
