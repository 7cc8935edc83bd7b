// The bridge's five FIDO2 methods through real libfido2 against the simulated authenticator:
// results, the pinSet bookkeeping, first PIN versus change, retries, reset, the guards before
// an open device, texts refused before anything is sent, and the device replaced on every
// initialisation.
#include "BuildSettings.h"
#include "DebugChannel.h"
#include "FidoDevice.h"
#include "sim/hid/MemoryHidDiscovery.h"
#include "QmlCppBridge.h"
#include "sim/SimulatedPcsc.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"

#include <QtTest>

#include <cerrno>
#include <memory>

using sim::SoftAuthenticator;

namespace {

// First byte of a CTAP2 request that carries a clientPIN command. The two values below are
// subcommands, compared with what lastPinSubcommand() returns.
constexpr std::uint8_t kClientPin = 0x06;
constexpr std::uint8_t kSetPin = 0x03;
constexpr std::uint8_t kChangePin = 0x04;

// The simulated transport with every open and close of a libfido2 handle recorded.
struct RecordingIo {
    // The list is static, so it is shared by all tests and outlives each bridge. That is what lets
    // a test still read the close made by a bridge's destructor. The BridgeOnAuthenticator
    // constructor has to clear it, or events of an earlier test would show up.
    static QStringList& events() {
        static QStringList list;
        return list;
    }
    static void* open(const char* path) {
        events() << "open";
        return sim::softFidoIo()->open(path);
    }
    static void close(void* handle) {
        events() << "close";
        sim::softFidoIo()->close(handle);
    }
    static const fido_dev_io_t* io() {
        // The initialiser is positional: open, close, read, write. Only the first two are wrapped;
        // read and write go straight to the simulated transport and leave no event.
        static const fido_dev_io_t table = {open, close, sim::softFidoIo()->read, sim::softFidoIo()->write};
        return &table;
    }
};

const fido_dev_io_t* simulatedIo(const std::string& path) {
    // A path the simulated transport does not recognise gets no table, so the recorder is used for
    // simulated paths only.
    return sim::isSoftFidoPath(path.c_str()) ? RecordingIo::io() : nullptr;
}

MemoryHidInterface keyInterface(const std::string& path, std::uint32_t probeError) {
    // The interface carries the key's own vendor and product numbers, so the search takes it for
    // the key. A probeError of 0 lets the probe succeed; another value is the errno the probe
    // reports.
    MemoryHidInterface hid = MemoryHidDiscovery::fidoInterface(path, keyUsbIds().vendor, keyUsbIds().product);
    hid.probeError = probeError;
    return hid;
}

// The bridge with one simulated authenticator, plugged in as the key's FIDO interface or not.
struct BridgeOnAuthenticator {
    // The declaration order matters. The port is built on the key, the constructor asks the port
    // for its path to fill the discovery, and the bridge is given pcsc and discovery. Members are
    // destroyed in reverse, so the bridge goes first and can close its handle while the
    // authenticator and port still exist.
    SoftAuthenticator key;
    sim::SoftFidoPort port{key};
    MemoryHidDiscovery discovery;
    sim::SimulatedPcsc pcsc;
    QmlCppBridge bridge{pcsc, discovery, simulatedIo};

    // With offered false the authenticator and its port exist all the same, but the discovery
    // lists nothing, as if no key were plugged in.
    explicit BridgeOnAuthenticator(bool offered = true, std::uint32_t probeError = 0)
        : discovery(offered ? std::vector<MemoryHidInterface>{keyInterface(port.path(), probeError)}
                            : std::vector<MemoryHidInterface>{}) {
        RecordingIo::events().clear();
    }

    // The clientPIN subcommand of the last request; 0 when the last was something else.
    std::uint8_t lastPinSubcommand() const {
        // The requests are held in a local variable, which keeps the reference taken to the last
        // one valid until the return.
        const auto requests = key.receivedRequests();
        if (requests.empty()) return 0;
        const auto& r = requests.back();
        // 06 {1: pinProtocol 1, 2: subcommand, ...}
        if (r.size() < 6 || r[0] != kClientPin || r[2] != 0x01 || r[3] != 0x01 || r[4] != 0x02) return 0;
        // The length check above makes this index valid. The map header r[1] is not compared,
        // because it changes with the number of entries. A request beginning 06, header, 01 01 02
        // 03 gives 3, which is kSetPin.
        return r[5];
    }
};

}  // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, and a slot ending
// in _data fills the table for the slot of the same name. Each test builds its own
// BridgeOnAuthenticator, so PINs and retry counts do not carry over; only the RecordingIo list and
// the debug sink are shared.
class TestFidoBridge : public QObject {
    Q_OBJECT

private slots:
    // This sink drops every line, so what the search writes to the debug channel does not mix with
    // the test output.
    void init() { setDebugChannelSink([](const QString&) {}); }
    void cleanup() { setDebugChannelSink({}); }

    void initializeResults_data();
    void initializeResults();
    void withoutAnOpenDevice_data();
    void withoutAnOpenDevice();
    void firstPinThenChange();
    void wrongOldPin();
    void blockedAfterEightWrongPins();
    void refusedBeforeSending_data();
    void refusedBeforeSending();
    void reset_data();
    void reset();
    void retryCountFailure();
    void reinitialisationReplacesTheDevice();
};

// Only the access error gives -1, which lets a caller tell missing rights from a missing key.
// Another probe error and an absent interface both give -2.
void TestFidoBridge::initializeResults_data() {
    QTest::addColumn<int>("probeError");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("result");
    QTest::newRow("opens") << 0 << true << 0;
    QTest::newRow("access denied") << EACCES << true << -1;
    QTest::newRow("other refusal") << ENODEV << true << -2;
    QTest::newRow("no interface") << 0 << false << -2;
}

void TestFidoBridge::initializeResults() {
    QFETCH(int, probeError);
    QFETCH(bool, present);
    QFETCH(int, result);
    BridgeOnAuthenticator k(present, std::uint32_t(probeError));
    QCOMPARE(k.bridge.initializeFidoInterface(), result);
    // A full count of 8 shows that the device really answers after a result of 0. After a failed
    // initialisation the count is -1, not 0, because 0 means a blocked PIN.
    QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), result == 0 ? 8 : -1);
}

void TestFidoBridge::withoutAnOpenDevice_data() {
    QTest::addColumn<QString>("situation");
    QTest::newRow("never initialised") << "never";
    QTest::newRow("no interface found") << "absent";
    QTest::newRow("open failed") << "silent";
}

void TestFidoBridge::withoutAnOpenDevice() {
    QFETCH(QString, situation);
    BridgeOnAuthenticator k(situation != "absent");
    // The fault is set before initialising, so the interface is found and its probe succeeds, but
    // opening gets no answer.
    if (situation == "silent") k.key.setFault(SoftAuthenticator::Fault::Silent);
    if (situation != "never") QVERIFY(k.bridge.initializeFidoInterface() != 0);
    // The authenticator answers again and its log is emptied. A call that slipped past the guard
    // would now be received and could even set a PIN, and the checks at the end would show it.
    k.key.setFault(SoftAuthenticator::Fault::None);
    k.key.clearReceived();
    // libfido2 answers an unopened handle with errors of its own; these come from the guard.
    QCOMPARE(k.bridge.resetFidoDevice(), FidoDevice::kNotOpen);
    QCOMPARE(k.bridge.setFidoDevicePin("", "1234"), FidoDevice::kNotOpen);
    QVERIFY(!k.bridge.getFidoClientPin());
    QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), -1);
    QVERIFY(k.key.receivedRequests().empty());
    QVERIFY(!k.key.hasPin());
}

void TestFidoBridge::firstPinThenChange() {
    BridgeOnAuthenticator k;
    QCOMPARE(k.bridge.initializeFidoInterface(), 0);
    QVERIFY(!k.bridge.getFidoClientPin());
    QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), 8);

    QCOMPARE(k.bridge.setFidoDevicePin("", "1234"), 0);   // empty old PIN: a first PIN
    // The PIN subcommand is the last request the authenticator got, so nothing else may be sent
    // after it on success for this check to hold.
    QCOMPARE(k.lastPinSubcommand(), kSetPin);
    QVERIFY(k.bridge.getFidoClientPin());
    QVERIFY(k.key.hasPin());

    // An empty old PIN asks for a first PIN again. The authenticator refuses, and the failure must
    // not clear the flag that says a PIN is set.
    QCOMPARE(k.bridge.setFidoDevicePin("", "9999"), int(FIDO_ERR_NOT_ALLOWED));   // a PIN exists already
    QVERIFY(k.bridge.getFidoClientPin());

    QCOMPARE(k.bridge.initializeFidoInterface(), 0);
    QVERIFY(k.bridge.getFidoClientPin());   // as the authenticator reported it while opening
    QCOMPARE(k.bridge.setFidoDevicePin("1234", "5678"), 0);
    QCOMPARE(k.lastPinSubcommand(), kChangePin);
    // The new PIN of the call before serves as the old one here, so this succeeds only if that
    // change really took effect.
    QCOMPARE(k.bridge.setFidoDevicePin("5678", "1234"), 0);
    QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), 8);
}

void TestFidoBridge::wrongOldPin() {
    BridgeOnAuthenticator k;
    QCOMPARE(k.bridge.initializeFidoInterface(), 0);
    QCOMPARE(k.bridge.setFidoDevicePin("", "1234"), 0);
    QCOMPARE(k.bridge.setFidoDevicePin("0000", "5678"), int(FIDO_ERR_PIN_INVALID));
    QVERIFY(k.bridge.getFidoClientPin());
    // One wrong try takes the count from 8 to 7. The refused change also leaves 1234 in force,
    // which the next call relies on.
    QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), 7);
    QCOMPARE(k.bridge.setFidoDevicePin("1234", "5678"), 0);
    QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), 8);   // a right PIN restores the tries
}

void TestFidoBridge::blockedAfterEightWrongPins() {
    BridgeOnAuthenticator k;
    QCOMPARE(k.bridge.initializeFidoInterface(), 0);
    QCOMPARE(k.bridge.setFidoDevicePin("", "1234"), 0);
    QList<int> left;
    // The authenticator asks for a power cycle after the third and the sixth wrong PIN, so the
    // eight tries need two of them. The total count survives a power cycle; only the block for
    // three in a row is lifted.
    for (int i = 0; i < 8; ++i) {
        const int r = k.bridge.setFidoDevicePin("0000", "5678");
        QVERIFY(r == FIDO_ERR_PIN_INVALID || r == FIDO_ERR_PIN_AUTH_BLOCKED || r == FIDO_ERR_PIN_BLOCKED);
        // The count is read before any power cycle, so it also shows that the query still works
        // while PIN entry is blocked.
        left << k.bridge.getFidoDevicePinRetryCount();
        if (r == FIDO_ERR_PIN_AUTH_BLOCKED) {   // three in a row: unplug and plug in again
            k.key.powerCycle();
            QCOMPARE(k.bridge.initializeFidoInterface(), 0);
        }
    }
    QCOMPARE(left, (QList<int>{7, 6, 5, 4, 3, 2, 1, 0}));
    // With no tries left even the right PIN is refused. Only the reset below, which needs no PIN,
    // brings the count back to 8.
    QCOMPARE(k.bridge.setFidoDevicePin("1234", "5678"), int(FIDO_ERR_PIN_BLOCKED));
    QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), 0);
    QCOMPARE(k.bridge.resetFidoDevice(), 0);
    QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), 8);
}

void TestFidoBridge::refusedBeforeSending_data() {
    QTest::addColumn<QString>("oldPin");
    QTest::addColumn<QString>("newPin");
    QTest::addColumn<int>("result");
    const int refused = FidoDevice::kPinRefused;
    // A new PIN needs at least 4 characters and at most 63 bytes. The rows sit on both sides of
    // each limit: 3 and 4, 63 and 64.
    QTest::newRow("new PIN of 3") << "" << "123" << refused;
    QTest::newRow("new PIN of 64") << "" << QString(64, '1') << refused;
    QTest::newRow("new PIN of 128") << "" << QString(128, '1') << refused;
    QTest::newRow("old PIN of 128") << QString(128, '1') << "5678" << refused;
    // An old PIN that cannot be right is not tried: it would cost a try.
    QTest::newRow("old PIN of 3") << "123" << "5678" << refused;
    QTest::newRow("old PIN of 64") << QString(64, '1') << "5678" << refused;
    // Characters count for the shortest, UTF-8 bytes for the longest.
    const QString ae(QChar(0x00E4));
    QTest::newRow("new PIN of 3 characters in 6 bytes") << "" << ae.repeated(3) << refused;
    QTest::newRow("new PIN of 32 characters in 64 bytes") << "" << ae.repeated(32) << refused;
    QTest::newRow("new PIN of 4 characters in 8 bytes goes") << "" << ae.repeated(4) << 0;
    QTest::newRow("new PIN of 4 goes") << "" << "1234" << 0;
    QTest::newRow("new PIN of 63 goes") << "" << QString(63, '1') << 0;
}

void TestFidoBridge::refusedBeforeSending() {
    QFETCH(QString, oldPin);
    QFETCH(QString, newPin);
    QFETCH(int, result);
    BridgeOnAuthenticator k;
    QCOMPARE(k.bridge.initializeFidoInterface(), 0);
    // Drops what opening the device sent, so that the log afterwards holds only the requests of
    // the PIN call.
    k.key.clearReceived();
    QCOMPARE(k.bridge.setFidoDevicePin(oldPin, newPin), result);
    // This checks both directions: a refused PIN sends nothing at all, and an accepted one really
    // reaches the authenticator.
    QCOMPARE(k.key.receivedRequests().empty(), result != 0);
    QCOMPARE(k.bridge.getFidoClientPin(), result == 0);
}

void TestFidoBridge::reset_data() {
    QTest::addColumn<bool>("refuse");
    QTest::newRow("reset") << false;
    QTest::newRow("refused") << true;
}

void TestFidoBridge::reset() {
    QFETCH(bool, refuse);
    BridgeOnAuthenticator k;
    QCOMPARE(k.bridge.initializeFidoInterface(), 0);
    QCOMPARE(k.bridge.setFidoDevicePin("", "1234"), 0);
    k.key.setRefuseReset(refuse);
    const int r = k.bridge.resetFidoDevice();
    // Compared as a yes or no, because the exact code of a refused reset does not matter here.
    QCOMPARE(r == 0, !refuse);
    QVERIFY(!k.bridge.getFidoClientPin());   // whatever the result
    // After a refused reset the key still has its PIN while the bridge reports none. The two agree
    // again only after the next initialisation, which reads the state from the authenticator.
    QCOMPARE(k.key.hasPin(), refuse);
    QCOMPARE(k.bridge.initializeFidoInterface(), 0);
    QCOMPARE(k.bridge.getFidoClientPin(), refuse);   // the authenticator's own state again
}

void TestFidoBridge::retryCountFailure() {
    BridgeOnAuthenticator k;
    QCOMPARE(k.bridge.initializeFidoInterface(), 0);
    // The device is open when it falls silent, so the -1 comes from the failed query and not from
    // the guard for an unopened device.
    k.key.setFault(SoftAuthenticator::Fault::Silent);
    QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), -1);
}

void TestFidoBridge::reinitialisationReplacesTheDevice() {
    // Held by pointer so that the test can destroy the bridge itself and then look at the events.
    auto k = std::make_unique<BridgeOnAuthenticator>();
    QCOMPARE(k->bridge.initializeFidoInterface(), 0);
    QCOMPARE(RecordingIo::events(), (QStringList{"open"}));
    QCOMPARE(k->bridge.initializeFidoInterface(), 0);
    QCOMPARE(RecordingIo::events(), (QStringList{"open", "close", "open"}));   // closed before the new search
    k.reset();
    // The last close comes from the destructor. Each open has exactly one close, so no handle is
    // left behind or closed twice.
    QCOMPARE(RecordingIo::events(), (QStringList{"open", "close", "open", "close"}));
}

QTEST_GUILESS_MAIN(TestFidoBridge)
#include "tst_fidobridge.moc"
