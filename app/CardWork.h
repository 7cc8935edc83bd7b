#pragma once
#include <QObject>
#include <QVariantMap>

#include "CardConnection.h"

#include <functional>
#include <string>

class PcscApi;
class QThread;

// Card work that a real key can make last seconds, off the user-interface thread: one
// piece at a time, each on a worker thread of its own that opens its own PC/SC context
// and card connection to the key's reader for the whole piece. What the work found is
// handed back on the thread this object lives on. Published to the screens as the
// bridge's `cardWork`, for its `busy` state and its completion signals.
class CardWork : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit CardWork(PcscApi& pcsc, QObject* parent = nullptr);
    // Waits for a piece still running: it uses the PC/SC service this object was given.
    ~CardWork() override;

    bool busy() const { return thread_ != nullptr; }

    // Runs `work` on a new thread with a fresh connection to `reader` (null when the
    // service gives no context or no reader is named), then `done` on this object's
    // thread. The connection carries `check` (see CardConnection::setKeyCheck): when it
    // finds another key in the reader, keyNotChosen comes before `done`. False, and nothing
    // run, while another piece is running.
    bool start(const std::string& reader, std::function<void(CardConnection*)> work, std::function<void()> done,
               CardConnection::KeyCheck check = {});

signals:
    void busyChanged();
    // The key in the reader is not the key whose page is showing (another was put into
    // its port): the change asked for was refused before anything was sent to unlock it.
    void keyNotChosen();
    // A key pair made on the card (see QmlCppBridge::generatePivKeyAsync).
    void pivKeyGenerated(int keyId, int result, QVariantMap details);
    // A certificate request signed by the card (see QmlCppBridge::makeCertificateRequestAsync).
    void certificateRequestMade(int keyId, int result, QVariantMap details);

private:
    PcscApi& pcsc_;
    QThread* thread_ = nullptr;
};
