/*
 * Runs operations of the manager's bridge through pcscd and times them. findKey() has to succeed
 * first: it makes the bridge's connection and the separate context that bare replays use.
 * measure() takes the difference of two count snapshots around one operation and, when a bare time
 * is wanted, keeps the recorded steps in lastSteps_ until the next recording or the destructor
 * wipes them. awaitCardWork() turns asynchronous work into a blocking call.
 */
#include "BridgeDriver.h"

#include "BenchCertificates.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QUrl>

namespace bench {

namespace {
constexpr int kKeyWaitMs = 10000;
constexpr int kKeyWaitStepMs = 100;
}  // namespace

double elapsedMs(qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

// Each member is built on the one before it, so the declaration order in the class matters:
// system_, counting_, bridge_. Destruction runs the other way and ends the bridge while its
// PcscApi still exists.
BridgeDriver::BridgeDriver() : counting_(system_), bridge_(counting_) {}

bool BridgeDriver::findKey() {
    QElapsedTimer t;
    t.start();
    // Several keys are waited out just like none, since only a count of exactly one ends the loop.
    while (bridge_.checkFidoTokenCount() != 1) {
        if (t.elapsed() > kKeyWaitMs) return false;
        QThread::msleep(kKeyWaitStepMs);
    }
    return bridge_.initializeDevice(bridge_.getFidoTokenDeviceName()) == 0 &&
           system_.establishContext(SCARD_SCOPE_SYSTEM, &bareContext_) == SCARD_S_SUCCESS;
}

BridgeDriver::~BridgeDriver() { wipeSteps(lastSteps_); }

Cost BridgeDriver::measure(const std::function<bool()>& op, bool* ok, double* bareMs, bool bareFirst) {
    bool bareOk = true;
    const auto sendBare = [this, bareMs, &bareOk] {
        QElapsedTimer bare;
        bare.start();
        bareOk = replay(system_, bareContext_, lastSteps_);
        *bareMs = elapsedMs(bare.nsecsElapsed());
    };
    // The first recorded run has no earlier steps to send, so even with `bareFirst` its bare run
    // comes after the operation.
    const bool before = bareMs != nullptr && bareFirst && !lastSteps_.empty();
    if (before) sendBare();

    const PcscCounts start = counting_.counts();
    if (bareMs != nullptr) counting_.startRecording();
    QElapsedTimer t;
    t.start();
    *ok = op();
    const Cost cost{elapsedMs(t.nsecsElapsed()), counting_.counts() - start};
    if (bareMs != nullptr) {
        // Wiped before the assignment, which would otherwise release the old commands with their
        // bytes still in memory.
        wipeSteps(lastSteps_);
        lastSteps_ = counting_.takeRecording();
        if (!before) sendBare();
    }
    *ok = *ok && bareOk;
    return cost;
}

int BridgeDriver::awaitCardWork(void (CardWork::*finished)(int, int, QVariantMap),
                                const std::function<bool()>& start) {
    CardWork* work = bridge_.cardWork();
    QEventLoop loop;
    int result = kNotStarted;
    // The completion signal comes first, then the end of `busy`.
    const auto told = QObject::connect(work, finished, &loop, [&result](int, int code, const QVariantMap&) { result = code; });
    const auto ended = QObject::connect(work, &CardWork::busyChanged, &loop, [&loop, work] {
        if (!work->busy()) loop.quit();
    });
    // Work that has already ended must not enter the loop: its quit() came before exec() and has
    // no effect, so the wait would not end.
    if (start() && work->busy()) loop.exec();
    QObject::disconnect(told);
    QObject::disconnect(ended);
    return result;
}

std::size_t BridgeDriver::cachedCertificateSize(int keyId) {
    const QString path = dir_.filePath(QStringLiteral("slot.pem"));
    if (bridge_.saveX509CertFile(QUrl::fromLocalFile(path).toString(), keyId) != 0) return 0;
    return pemFileCertificateSize(path);
}

QString BridgeDriver::writeCertificateFile(int size) {
    const QString path = dir_.filePath(QStringLiteral("import.pem"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(certificatePemOfSize(size)) <= 0) return {};
    return QUrl::fromLocalFile(path).toString();
}

}  // namespace bench
