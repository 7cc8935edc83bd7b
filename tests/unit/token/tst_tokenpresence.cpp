#include "sim/KeyFactory.h"
#include "QmlCppBridge.h"
#include "sim/SimulatedPcsc.h"

#include <QtTest>

#include <utility>

namespace {
const std::string kKey0 = "Halvorn Ombrel FIDO2 Security Key 00 00";
const std::string kKey1 = "Halvorn Ombrel FIDO2 Security Key 01 00";
const std::string kOther = "Generic Smart Card Reader 00 00";

std::shared_ptr<sim::SimulatedKey> newKey() { return std::make_shared<sim::SimulatedKey>(); }

// The simulated service with two more ways to fail: a context that cannot be set up (for
// a reason other than a missing service), and a context the service no longer knows.
class FailingService final : public PcscApi {
public:
    explicit FailingService(sim::SimulatedPcsc& inner) : inner_(inner) {}
    LONG establishFailure = SCARD_S_SUCCESS;  // the next establishment's result, once
    bool forgetContext = false;               // the next listing finds its context gone

    LONG establishContext(DWORD scope, SCARDCONTEXT* context) override {
        if (const LONG failure = std::exchange(establishFailure, SCARD_S_SUCCESS); failure != SCARD_S_SUCCESS)
            return failure;
        return inner_.establishContext(scope, context);
    }
    LONG releaseContext(SCARDCONTEXT context) override { return inner_.releaseContext(context); }
    LONG listReaders(SCARDCONTEXT context, std::vector<std::string>& names) override {
        if (std::exchange(forgetContext, false)) inner_.releaseContext(context);
        return inner_.listReaders(context, names);
    }
    LONG connect(SCARDCONTEXT context, const std::string& reader, DWORD share, DWORD protocols, SCARDHANDLE* card,
                 DWORD* active) override {
        return inner_.connect(context, reader, share, protocols, card, active);
    }
    LONG transmit(SCARDHANDLE card, DWORD protocol, const std::uint8_t* command, DWORD length,
                  std::uint8_t* response, DWORD* responseLength) override {
        return inner_.transmit(card, protocol, command, length, response, responseLength);
    }
    LONG disconnect(SCARDHANDLE card, DWORD disposition) override { return inner_.disconnect(card, disposition); }
    LONG beginTransaction(SCARDHANDLE card) override { return inner_.beginTransaction(card); }
    LONG endTransaction(SCARDHANDLE card, DWORD disposition) override {
        return inner_.endTransaction(card, disposition);
    }

private:
    sim::SimulatedPcsc& inner_;
};
}  // namespace

// Counting the keys among the readers, and when the change is signalled.
class TestTokenPresence : public QObject {
    Q_OBJECT

private slots:
    void countsAndSignals_data() {
        QTest::addColumn<QStringList>("readers");  // "key" or "other", in listing order
        QTest::addColumn<int>("count");
        QTest::newRow("no reader") << QStringList{} << 0;
        QTest::newRow("only other readers") << QStringList{"other", "other"} << 0;
        QTest::newRow("key after other readers") << QStringList{"other", "other", "key"} << 1;
        QTest::newRow("two keys") << QStringList{"key", "other", "key"} << 2;
        QStringList many;
        for (int i = 0; i < 11; ++i) many << "other";
        many << "key";
        QTest::newRow("key beyond ten readers") << many << 1;
    }
    void countsAndSignals() {
        QFETCH(QStringList, readers);
        QFETCH(int, count);
        sim::SimulatedPcsc pcsc;
        int keys = 0, others = 0;
        std::string firstKey;
        for (const QString& r : readers) {
            if (r == "key") {
                const std::string name = (keys++ == 0 ? kKey0 : kKey1);
                if (firstKey.empty()) firstKey = name;
                pcsc.addReader(name, newKey());
            } else {
                pcsc.addReader(kOther + std::to_string(others++), nullptr);
            }
        }
        QmlCppBridge bridge(pcsc);
        QSignalSpy spy(&bridge, &QmlCppBridge::fidoTokenCountChanged);
        QCOMPARE(bridge.checkFidoTokenCount(), count);
        QCOMPARE(bridge.checkFidoTokenCount(), count);  // an unchanged count is never signalled
        QCOMPARE(spy.count(), count == 0 ? 0 : 1);
        if (count > 0) QCOMPARE(spy.at(0).at(0).toInt(), count);
        QCOMPARE(bridge.getFidoTokenDeviceName().toStdString(), firstKey);
    }

    void plugAndUnplug() {
        sim::SimulatedPcsc pcsc;
        pcsc.addReader(kOther);
        QmlCppBridge bridge(pcsc);
        QSignalSpy spy(&bridge, &QmlCppBridge::fidoTokenCountChanged);
        const auto poll = [&] { return bridge.checkFidoTokenCount(); };

        pcsc.addReader(kKey0, newKey());
        QCOMPARE(poll(), 1);
        pcsc.addReader(kKey1, newKey());
        QCOMPARE(poll(), 2);
        pcsc.removeReader(kKey0);
        QCOMPARE(poll(), 1);
        QCOMPARE(bridge.getFidoTokenDeviceName().toStdString(), kKey1);
        // Removed and plugged in again between two polls: nothing to tell.
        pcsc.removeReader(kKey1);
        pcsc.addReader(kKey1, newKey());
        QCOMPARE(poll(), 1);
        pcsc.removeReader(kKey1);
        QCOMPARE(poll(), 0);

        QList<int> signalled;
        for (const auto& args : spy) signalled << args.at(0).toInt();
        QCOMPARE(signalled, (QList<int>{1, 2, 1, 0}));
    }

    void getFidoTokenCountTakesOverTheChange() {
        sim::SimulatedPcsc pcsc;
        pcsc.addReader(kKey0, newKey());
        QmlCppBridge bridge(pcsc);
        QSignalSpy spy(&bridge, &QmlCppBridge::fidoTokenCountChanged);
        QCOMPARE(bridge.getFidoTokenCount(), 1);
        QCOMPARE(bridge.checkFidoTokenCount(), 1);
        QCOMPARE(spy.count(), 0);
    }

    void serviceStoppedAndBackWhileKeyPresent() {
        sim::SimulatedPcsc pcsc;
        pcsc.addReader(kKey0, newKey());
        QmlCppBridge bridge(pcsc);
        QSignalSpy spy(&bridge, &QmlCppBridge::fidoTokenCountChanged);
        QCOMPARE(bridge.checkFidoTokenCount(), 1);

        pcsc.stopService();
        QCOMPARE(bridge.checkFidoTokenCount(), 0);
        QCOMPARE(pcsc.openContextCount(), 0);  // the dead context was released
        QCOMPARE(bridge.checkFidoTokenCount(), 0);  // still no service: nothing new to tell
        pcsc.startService();
        QCOMPARE(bridge.checkFidoTokenCount(), 1);  // a new context works where the old never would
        QCOMPARE(bridge.checkFidoTokenCount(), 1);

        QList<int> signalled;
        for (const auto& args : spy) signalled << args.at(0).toInt();
        QCOMPARE(signalled, (QList<int>{1, 0, 1}));
        QCOMPARE(pcsc.openContextCount(), 1);
    }

    // The service restarted between two checks (pcscd stopped and started again, a key
    // plugged in or pulled out meanwhile): the context of the last check is dead, and the
    // device watch tells the service's return once. That one check must find the keys the
    // service has now, and a key seen before comes back as a new key, on a new connection.
    void serviceRestartedBetweenChecks_data() {
        QTest::addColumn<bool>("keyBefore");
        QTest::addColumn<bool>("keyAfter");
        QTest::addColumn<QList<int>>("signalled");  // by the check after the restart
        QTest::newRow("plugged in") << false << true << QList<int>{1};
        QTest::newRow("still there") << true << true << QList<int>{0, 1};
        QTest::newRow("pulled out") << true << false << QList<int>{0};
        QTest::newRow("still none") << false << false << QList<int>{};
    }
    void serviceRestartedBetweenChecks() {
        QFETCH(bool, keyBefore);
        QFETCH(bool, keyAfter);
        QFETCH(QList<int>, signalled);
        sim::SimulatedPcsc pcsc;
        if (keyBefore) pcsc.addReader(kKey0, sim::makeSimulatedKey());
        QmlCppBridge bridge(pcsc);
        QCOMPARE(bridge.checkFidoTokenCount(), keyBefore ? 1 : 0);
        if (keyBefore) QCOMPARE(bridge.initializeDevice(bridge.getFidoTokenDeviceName()), 0);

        pcsc.stopService();
        if (keyBefore) pcsc.removeReader(kKey0);
        if (keyAfter) pcsc.addReader(kKey0, sim::makeSimulatedKey());
        pcsc.startService();

        QSignalSpy spy(&bridge, &QmlCppBridge::fidoTokenCountChanged);
        QCOMPARE(bridge.checkFidoTokenCount(), keyAfter ? 1 : 0);
        QList<int> told;
        for (const auto& args : spy) told << args.at(0).toInt();
        QCOMPARE(told, signalled);
        QCOMPARE(pcsc.openContextCount(), 1);  // the dead context was released
        if (keyAfter) {
            QCOMPARE(bridge.initializeDevice(bridge.getFidoTokenDeviceName()), 0);
            QVERIFY(!bridge.fetchTokenSerialNumberString().isEmpty());
        }
    }

    void serviceMissingKeepsTheCount() {
        sim::SimulatedPcsc pcsc;
        pcsc.addReader(kKey0, newKey());
        pcsc.setServiceMissing(true);
        QmlCppBridge bridge(pcsc);
        QSignalSpy spy(&bridge, &QmlCppBridge::fidoTokenCountChanged);
        QTest::ignoreMessage(QtDebugMsg, "cppbridge fidoTokenCount 0");
        QCOMPARE(bridge.checkFidoTokenCount(), 0);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(bridge.getFidoTokenDeviceName(), QString());
        pcsc.setServiceMissing(false);
        QTest::ignoreMessage(QtDebugMsg, "pcsc initialized");
        QTest::ignoreMessage(QtDebugMsg, "cppbridge fidoTokenCount 1");
        QCOMPARE(bridge.checkFidoTokenCount(), 1);
        QCOMPARE(spy.count(), 1);
    }

    // A context that could not be set up, or that the service no longer knows, never
    // recovers: a new one finds the key (at the next poll when none could be set up).
    void lostContextIsMadeAfresh_data() {
        QTest::addColumn<LONG>("establishFailure");
        QTest::addColumn<bool>("forgetContext");
        QTest::addColumn<int>("countWhenFailing");
        QTest::newRow("set-up out of memory") << LONG(SCARD_E_NO_MEMORY) << false << 0;
        QTest::newRow("set-up fails internally") << LONG(SCARD_F_INTERNAL_ERROR) << false << 0;
        // The context is dropped and a new one lists the key in the same check.
        QTest::newRow("listing: context unknown") << LONG(SCARD_S_SUCCESS) << true << 1;
    }
    void lostContextIsMadeAfresh() {
        QFETCH(LONG, establishFailure);
        QFETCH(bool, forgetContext);
        QFETCH(int, countWhenFailing);
        sim::SimulatedPcsc inner;
        inner.addReader(kKey0, newKey());
        FailingService pcsc(inner);
        QmlCppBridge bridge(pcsc);
        if (forgetContext) QCOMPARE(bridge.checkFidoTokenCount(), 1);
        pcsc.establishFailure = establishFailure;
        pcsc.forgetContext = forgetContext;
        QCOMPARE(bridge.checkFidoTokenCount(), countWhenFailing);
        QCOMPARE(bridge.checkFidoTokenCount(), 1);
        QCOMPARE(bridge.checkFidoTokenCount(), 1);
        QCOMPARE(inner.openContextCount(), 1);
    }

    // A bridge that goes (tests make and drop many) gives back its card handle and context.
    void destroyedBridgeReleasesCardAndContext() {
        sim::SimulatedPcsc pcsc;
        pcsc.addReader(kKey0, sim::makeSimulatedKey());
        {
            QmlCppBridge bridge(pcsc);
            QCOMPARE(bridge.checkFidoTokenCount(), 1);
            QCOMPARE(bridge.initializeDevice(bridge.getFidoTokenDeviceName()), 0);
            QVERIFY(bridge.getPivPinRetriesLeft() > 0);  // leaves the card connected
            QCOMPARE(pcsc.openHandleCount(), 1);
            QCOMPARE(pcsc.openContextCount(), 1);
        }
        QCOMPARE(pcsc.openHandleCount(), 0);
        QCOMPARE(pcsc.openContextCount(), 0);
    }

    void initializeDeviceReplacesTheConnection() {
        sim::SimulatedPcsc pcsc;
        pcsc.addReader(kKey0, newKey());
        QmlCppBridge bridge(pcsc);
        QCOMPARE(bridge.initializeDevice(QString::fromStdString(kKey0)), -1);  // no reader list yet
        bridge.checkFidoTokenCount();
        QCOMPARE(bridge.initializeDevice(QString::fromStdString(kKey0)), 0);
        QVERIFY(!bridge.fetchTokenSerialNumberString().isEmpty());
        QCOMPARE(pcsc.openHandleCount(), 0);
        QCOMPARE(bridge.initializeDevice(QString::fromStdString(kKey0)), 0);
        QCOMPARE(pcsc.openHandleCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTokenPresence)
#include "tst_tokenpresence.moc"
