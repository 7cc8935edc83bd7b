#pragma once
// The manager's bridge on the system's pcscd, behind a counting PcscApi: runs one bridge
// operation at a time and tells what it cost, and can send the same card exchanges again
// bare, straight to pcscd, as the baseline of what the manager adds.
#include "CountingPcsc.h"
#include "QmlCppBridge.h"
#include "SystemPcsc.h"

#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// One operation's cost: the time it took and what it asked of pcscd.
struct Cost {
    double ms = 0;
    PcscCounts calls;
};

class BridgeDriver {
public:
    BridgeDriver();
    ~BridgeDriver();
    BridgeDriver(const BridgeDriver&) = delete;
    BridgeDriver& operator=(const BridgeDriver&) = delete;

    // Waits until pcscd serves exactly one key and makes its card connection, as the main
    // window does. False when no single key shows.
    bool findKey();
    // Runs `op` once and counts its calls; `ok` tells whether `op` reported success. With
    // `bareMs`, the same card steps are also sent bare and timed into it: after `op`, or
    // with `bareFirst` before it (the steps `op` took the time before), so that neither
    // always goes first.
    Cost measure(const std::function<bool()>& op, bool* ok, double* bareMs = nullptr, bool bareFirst = false);

    // Starts a piece of the bridge's asynchronous card work with `start` and turns the event
    // loop until the piece has ended: the result its completion signal `finished` gave, or
    // kNotStarted.
    static constexpr int kNotStarted = -2;
    int awaitCardWork(void (CardWork::*finished)(int, int, QVariantMap), const std::function<bool()>& start);

    QmlCppBridge& bridge() { return bridge_; }
    // DER size of the certificate the bridge holds for a slot; 0 when it holds none.
    std::size_t cachedCertificateSize(int keyId);
    // A PEM file holding a certificate of `size` DER bytes, as a file URL for the bridge.
    QString writeCertificateFile(int size);

private:
    SystemPcsc system_;
    CountingPcsc counting_;
    QmlCppBridge bridge_;
    SCARDCONTEXT bareContext_ = 0;
    std::vector<CardStep> lastSteps_;  // the last recorded operation's
    QTemporaryDir dir_;
};

double elapsedMs(qint64 nanoseconds);

}  // namespace bench
