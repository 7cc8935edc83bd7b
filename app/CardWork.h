#pragma once
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <string>

class CardConnection;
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
    // thread. False, and nothing run, while another piece is running.
    bool start(const std::string& reader, std::function<void(CardConnection*)> work, std::function<void()> done);

signals:
    void busyChanged();
    // A key pair made on the card (see QmlCppBridge::generatePivKeyAsync).
    void pivKeyGenerated(int keyId, int result, QVariantMap details);
    // A certificate request signed by the card (see QmlCppBridge::makeCertificateRequestAsync).
    void certificateRequestMade(int keyId, int result, QVariantMap details);

private:
    PcscApi& pcsc_;
    QThread* thread_ = nullptr;
};
