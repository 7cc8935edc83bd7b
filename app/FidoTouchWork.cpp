#include "FidoTouchWork.h"

#include "FidoOperations.h"

#include <QThread>
#include <QtQml>

#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>

// What the user-interface thread and the worker share: the cancel, and the handle of a
// call that waits at the key, which a cancel reaches there.
struct FidoTouchWork::Control {
    std::mutex mutex;
    std::condition_variable cancelled;
    bool cancel = false;
    fido_dev_t* waitingAtKey = nullptr;

    void requestCancel() {
        std::lock_guard<std::mutex> lock(mutex);
        cancel = true;
        cancelled.notify_all();
        if (waitingAtKey != nullptr) fido_dev_cancel(waitingAtKey);
    }
    void cancelAtKey() {
        std::lock_guard<std::mutex> lock(mutex);
        if (waitingAtKey != nullptr) fido_dev_cancel(waitingAtKey);
    }
    // Waits `interval`; true when cancelled before or meanwhile.
    bool cancelledWithin(std::chrono::milliseconds interval) {
        std::unique_lock<std::mutex> lock(mutex);
        return cancelled.wait_for(lock, interval, [this] { return cancel; });
    }
    // The call about to wait at the key: false, and nothing to wait for, once cancelled.
    bool enterKeyWait(fido_dev_t* handle) {
        std::lock_guard<std::mutex> lock(mutex);
        if (cancel) return false;
        waitingAtKey = handle;
        return true;
    }
    void leaveKeyWait() {
        std::lock_guard<std::mutex> lock(mutex);
        waitingAtKey = nullptr;
    }
};

namespace {

struct Listed {
    bool present = false;
    std::optional<std::chrono::milliseconds> age;   // since it was plugged in, when the platform tells
};

// Whether the interface with this device path is there, and how long ago it was plugged in.
Listed lookUp(const HidDiscovery& discovery, const std::string& path) {
    Listed found;
    if (path.empty()) return found;
    for (const HidInterfaceInfo& hid : discovery.listInterfaces().interfaces) {
        if (hid.path != path) continue;
        found.present = true;
        found.age = discovery.timeSincePlugged(hid);
        break;
    }
    return found;
}

bool tooLongForReset(const Listed& listed) { return listed.age && *listed.age > FidoTouchWork::kResetWindow; }

// Once `old` (the key as it was, closed) has been pulled out and a key is plugged in again,
// the new key's device, open; nullptr when cancelled first. A key plugged in longer ago
// than a reset allows is passed over, and so is the old key while it stays (an interface
// of the same path counts as plugged in again when it is younger than the old one was).
std::unique_ptr<FidoDevice> awaitKeyPluggedAgain(FidoTouchWork::Control& control, const HidDiscovery& discovery,
                                                 const FidoIoSelector& io, const std::string& old,
                                                 const Listed& oldListed) {
    bool oldGone = !oldListed.present;
    while (!control.cancelledWithin(FidoTouchWork::kLookInterval)) {
        if (!oldGone) oldGone = !lookUp(discovery, old).present;
        auto fresh = std::make_unique<FidoDevice>(discovery, io);
        if (!fresh->findHidInterface()) continue;
        const Listed now = lookUp(discovery, fresh->devicePath());
        const bool pluggedAgain = oldGone || (now.age && oldListed.age && *now.age < *oldListed.age);
        if (!pluggedAgain || tooLongForReset(now)) continue;
        if (fresh->openDevice() == FIDO_OK) return fresh;
    }
    return nullptr;
}

FidoTouchWork::ResetResult resultOf(int fidoResult, bool keyStillThere) {
    switch (fidoResult) {
    case FIDO_OK: return FidoTouchWork::ResetDone;
    case FIDO_ERR_KEEPALIVE_CANCEL: return FidoTouchWork::ResetCancelled;
    case FIDO_ERR_ACTION_TIMEOUT:
    case FIDO_ERR_USER_ACTION_TIMEOUT: return FidoTouchWork::ResetNoTouch;
    case FIDO_ERR_NOT_ALLOWED: return FidoTouchWork::ResetTooLate;
    default: break;
    }
    // A key pulled out ends the wait without an answer.
    return keyStillThere ? FidoTouchWork::ResetFailed : FidoTouchWork::ResetKeyRemoved;
}

}  // namespace

FidoTouchWork::FidoTouchWork(std::unique_ptr<FidoDevice>& device, const HidDiscovery& discovery, FidoIoSelector io,
                             QObject* parent)
    : QObject(parent), device_(device), discovery_(discovery), io_(std::move(io)) {
    qRegisterMetaType<ResetResult>();
    cancelAgain_.setInterval(static_cast<int>(kLookInterval.count()));
    connect(&cancelAgain_, &QTimer::timeout, this, [this] {
        if (control_) control_->cancelAtKey();
    });
}

FidoTouchWork::~FidoTouchWork() {
    if (thread_ == nullptr) return;
    control_->requestCancel();
    // The key answers a cancel at once; a cancel sent before the request it was to end is
    // sent again until the piece has ended.
    while (!thread_->wait(static_cast<unsigned long>(kLookInterval.count()))) control_->cancelAtKey();
    delete thread_;
}

void FidoTouchWork::registerForScreens() {
    static const int registered = qmlRegisterUncreatableType<FidoTouchWork>(
        "OmbrelKey", 1, 0, "FidoTouchWork", QStringLiteral("the bridge's fidoTouchWork is the one instance"));
    (void)registered;
}

bool FidoTouchWork::pluggedInTooLongForReset() const {
    return device_ != nullptr && device_->isOpen() && tooLongForReset(lookUp(discovery_, device_->devicePath()));
}

void FidoTouchWork::setStage(Stage stage) {
    if (stage == stage_) return;
    stage_ = stage;
    emit stageChanged();
}

bool FidoTouchWork::reset(bool reinsertFirst) {
    if (busy()) return false;
    // Decided here, from the key as the person left it when they confirmed.
    const std::string path = device_ != nullptr && device_->isOpen() ? device_->devicePath() : std::string();
    const Listed listed = lookUp(discovery_, path);
    const bool reinsert = reinsertFirst || tooLongForReset(listed);
    struct Piece {
        std::unique_ptr<FidoDevice> device;
        bool replaced = false;
        ResetResult result = ResetFailed;
    };
    auto piece = std::make_shared<Piece>();
    piece->device = std::move(device_);
    control_ = std::make_shared<Control>();
    replaced_ = false;

    const HidDiscovery& discovery = discovery_;
    thread_ = QThread::create([this, piece, control = control_, &discovery, io = io_, reinsert, path, listed] {
        const auto tellStage = [this](Stage stage) {
            QMetaObject::invokeMethod(this, [this, stage] { setStage(stage); }, Qt::QueuedConnection);
        };
        std::unique_ptr<FidoDevice>& device = piece->device;
        if (reinsert) {
            if (device != nullptr) device->closeDevice();   // the old key's handle is of no use
            auto fresh = awaitKeyPluggedAgain(*control, discovery, io, path, listed);
            if (fresh == nullptr) {
                piece->result = ResetCancelled;
                return;
            }
            device = std::move(fresh);
            piece->replaced = true;
        }
        if (device == nullptr || !device->isOpen()) {
            piece->result = ResetFailed;
            return;
        }
        tellStage(Touch);
        if (!control->enterKeyWait(device->handle())) {
            piece->result = ResetCancelled;
            return;
        }
        const int result = fido::reset(device.get());
        control->leaveKeyWait();
        piece->result = resultOf(result, result == FIDO_OK || lookUp(discovery, device->devicePath()).present);
    });
    // The thread object lives here: its end is told on this thread, after the work.
    connect(thread_, &QThread::finished, this, [this, piece] {
        thread_->deleteLater();
        thread_ = nullptr;
        cancelAgain_.stop();
        control_.reset();
        device_ = std::move(piece->device);
        replaced_ = piece->replaced;
        setStage(Idle);
        emit busyChanged();
        emit resetFinished(piece->result);
    });
    setStage(reinsert ? Reinsert : Touch);
    thread_->start();
    emit busyChanged();
    return true;
}

void FidoTouchWork::cancel() {
    if (!busy()) return;
    control_->requestCancel();
    cancelAgain_.start();
}
