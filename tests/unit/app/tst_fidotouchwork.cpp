// FIDO2 work that waits for a person, off the user-interface thread: the reset's results as
// the key gives them, Cancel ending the wait at the key, the key taken for the work and handed
// back, and the reset of a key plugged in too long ago waiting for it to be plugged in again.
#include "FidoOperations.h"
#include "FidoTouchWork.h"
#include "sim/hid/PluggableFidoKey.h"
#include "sim/hid/SoftFidoIo.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using Touch = sim::SoftAuthenticator::Touch;

namespace {

constexpr int kWait = 20000;
constexpr auto kTouchRequestLimit = 10s;
constexpr char kPin[] = "2468";
constexpr std::uint8_t kCtapReset = 0x07;

// A key whose FIDO2 page is open: the device the work takes, with a PIN on the key.
struct OpenKey {
    sim::PluggableFidoKey key;
    std::unique_ptr<FidoDevice> device;
    FidoTouchWork work{device, key.discovery(), sim::softFidoIoFor};

    OpenKey() {
        fido::initializeInterface(device, key.discovery(), sim::softFidoIoFor);
        if (device->isOpen()) device->setPin(nullptr, kPin);
    }
    sim::SoftAuthenticator& authenticator() { return key.authenticator(); }
    int resetsReceived() const {
        int count = 0;
        for (const sim::Bytes& request : const_cast<sim::PluggableFidoKey&>(key).authenticator().receivedRequests())
            if (!request.empty() && request.front() == kCtapReset) ++count;
        return count;
    }
};

// The result of the first end told; -1 when none came.
int endOf(QSignalSpy& finished) {
    if (finished.isEmpty() && !finished.wait(kWait)) return -1;
    return int(finished.at(0).at(0).value<FidoTouchWork::ResetResult>());
}

}  // namespace

class TestFidoTouchWork : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fido_init(FIDO_DISABLE_U2F_FALLBACK); }

    // What the key answers is told by name; the device is the page's again afterwards,
    // open on the same key, and the end is told on this thread once.
    void resultsOfTheKey_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("pinAfter");
        QTest::newRow("touched") << "touched" << int(FidoTouchWork::ResetDone) << false;
        QTest::newRow("no touch in time") << "timeout" << int(FidoTouchWork::ResetNoTouch) << true;
        QTest::newRow("refused by the 10-second rule") << "refused" << int(FidoTouchWork::ResetTooLate) << true;
        QTest::newRow("no answer") << "silent" << int(FidoTouchWork::ResetFailed) << true;
    }
    void resultsOfTheKey() {
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(bool, pinAfter);
        OpenKey k;
        QVERIFY(k.device && k.device->isOpen());
        const std::string path = k.device->devicePath();
        if (how == "timeout") {
            k.authenticator().setTouch({Touch::When::Never, {}});
            k.authenticator().setUserActionTimeout(200ms);
        } else if (how == "refused") {
            k.authenticator().setResetWindow(0ms);   // the platform still tells a young key
        } else if (how == "silent") {
            k.authenticator().setFault(sim::SoftAuthenticator::Fault::Silent);
        }
        QSignalSpy busy(&k.work, &FidoTouchWork::busyChanged);
        QSignalSpy finished(&k.work, &FidoTouchWork::resetFinished);
        QThread* toldOn = nullptr;
        connect(&k.work, &FidoTouchWork::resetFinished, this, [&] { toldOn = QThread::currentThread(); });

        QVERIFY(!k.work.pluggedInTooLongForReset());
        QVERIFY(k.work.reset(false));
        QVERIFY(k.work.busy());
        QCOMPARE(k.work.stage(), FidoTouchWork::Touch);
        QVERIFY(!k.device);   // taken for the work
        QVERIFY(!k.work.reset(false));

        QCOMPARE(endOf(finished), result);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(toldOn, QThread::currentThread());
        QVERIFY(!k.work.busy());
        QCOMPARE(busy.count(), 2);
        QCOMPARE(k.work.stage(), FidoTouchWork::Idle);
        QVERIFY(!k.work.replacedDevice());
        QVERIFY(k.device);
        QCOMPARE(std::string(k.device->devicePath()), path);
        QVERIFY(k.device->isOpen());
        if (how != "silent") QCOMPARE(k.resetsReceived(), 1);   // a silent key keeps no record
        k.authenticator().setFault(sim::SoftAuthenticator::Fault::None);
        QCOMPARE(k.authenticator().hasPin(), pinAfter);
    }

    // Cancel ends the wait at the key: it answers, nothing is reset, and the device comes
    // back usable. A cancel right after the start, before the request reaches the key, ends
    // it as well.
    void cancelEndsTheWait_data() {
        QTest::addColumn<bool>("whileWaiting");
        QTest::newRow("while the key waits for the touch") << true;
        QTest::newRow("at once") << false;
    }
    void cancelEndsTheWait() {
        QFETCH(bool, whileWaiting);
        OpenKey k;
        k.authenticator().setTouch({Touch::When::Never, {}});
        QSignalSpy finished(&k.work, &FidoTouchWork::resetFinished);
        QVERIFY(k.work.reset(false));
        if (whileWaiting) QVERIFY(k.authenticator().awaitTouchRequest(kTouchRequestLimit));
        k.work.cancel();
        QCOMPARE(endOf(finished), int(FidoTouchWork::ResetCancelled));
        QVERIFY(k.authenticator().hasPin());
        QVERIFY(k.device && k.device->isOpen());
        QCOMPARE(k.device->getPinRetryCount(), 8);
        k.work.cancel();   // nothing runs: nothing happens
        QVERIFY(!k.work.busy());
    }

    // A key pulled out while it waits for the touch: nothing was reset.
    void keyPulledWhileWaiting() {
        OpenKey k;
        k.authenticator().setTouch({Touch::When::Never, {}});
        QSignalSpy finished(&k.work, &FidoTouchWork::resetFinished);
        QVERIFY(k.work.reset(false));
        QVERIFY(k.authenticator().awaitTouchRequest(kTouchRequestLimit));
        k.key.setPlugged(false);
        QCOMPARE(endOf(finished), int(FidoTouchWork::ResetKeyRemoved));
        QVERIFY(k.authenticator().hasPin());
        QVERIFY(k.device);
    }

    // Plugged in more than 10 seconds ago: nothing is sent until the key has been pulled out
    // and plugged in again; then the reset goes to the key as it is now, whose device is
    // handed back in place of the old one. Cancel while waiting for it sends nothing.
    void resetWaitsForTheKeyPluggedAgain_data() {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("plugged in again") << false;
        QTest::newRow("cancelled") << true;
    }
    void resetWaitsForTheKeyPluggedAgain() {
        QFETCH(bool, cancelled);
        OpenKey k;
        k.authenticator().setResetWindow(sim::SoftAuthenticator::kResetWindow);
        k.authenticator().backdatePluggedIn(FidoTouchWork::kResetWindow + 1s);
        const std::string oldPath = k.device->devicePath();
        QVERIFY(k.work.pluggedInTooLongForReset());
        QSignalSpy stages(&k.work, &FidoTouchWork::stageChanged);
        QSignalSpy finished(&k.work, &FidoTouchWork::resetFinished);
        QVERIFY(k.work.reset(false));
        QCOMPARE(k.work.stage(), FidoTouchWork::Reinsert);
        k.key.setPlugged(false);
        if (cancelled) {
            k.work.cancel();
            QCOMPARE(endOf(finished), int(FidoTouchWork::ResetCancelled));
            QCOMPARE(k.resetsReceived(), 0);
            QVERIFY(!k.work.replacedDevice());
            return;
        }
        QCOMPARE(k.resetsReceived(), 0);
        k.key.setPlugged(true);
        QCOMPARE(endOf(finished), int(FidoTouchWork::ResetDone));
        QCOMPARE(k.resetsReceived(), 1);
        QVERIFY(!k.authenticator().hasPin());
        QVERIFY(k.work.replacedDevice());
        QVERIFY(k.device && k.device->isOpen());
        QCOMPARE(std::string(k.device->devicePath()), k.key.path());
        QVERIFY(k.key.path() != oldPath);
        QVERIFY(stages.count() >= 2);   // Reinsert, then Touch, then Idle
    }

    // Asked to wait for the key plugged in again (after a refusal), the work waits even when
    // the key looks young enough, until it has been pulled out.
    void reinsertFirstWaitsForTheKeyToGo() {
        OpenKey k;
        QSignalSpy finished(&k.work, &FidoTouchWork::resetFinished);
        QVERIFY(k.work.reset(true));
        QCOMPARE(k.work.stage(), FidoTouchWork::Reinsert);
        k.key.setPlugged(false);
        QCOMPARE(k.resetsReceived(), 0);
        k.key.setPlugged(true);
        QCOMPARE(endOf(finished), int(FidoTouchWork::ResetDone));
        QCOMPARE(k.resetsReceived(), 1);
        QVERIFY(k.work.replacedDevice());
    }

    // Work still running when the object goes is cancelled, and the object waits for it.
    void destroyedWhileWaiting() {
        auto k = std::make_unique<OpenKey>();
        k->authenticator().setTouch({Touch::When::Never, {}});
        QVERIFY(k->work.reset(false));
        QVERIFY(k->authenticator().awaitTouchRequest(kTouchRequestLimit));
        k.reset();
    }
};

QTEST_MAIN(TestFidoTouchWork)
#include "tst_fidotouchwork.moc"
