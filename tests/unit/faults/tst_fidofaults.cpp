// The bridge's FIDO2 methods through real libfido2 against an authenticator that falls silent,
// answers garbage, or drops the channel in the middle of an answer. Each call comes back (the
// simulated transport's read returns at once when nothing is queued, so libfido2 gives up at
// once instead of waiting), with an error, and once the fault is gone a new initialisation
// works and the call does what it should.
#include "DebugChannel.h"
#include "FidoDevice.h"
#include "sim/hid/MemoryHidDiscovery.h"
#include "sim/hid/SoftFidoIo.h"
#include "sim/fido/PlatformCredential.h"
#include "QmlCppBridge.h"
#include "sim/SimulatedPcsc.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"

#include <QLoggingCategory>
#include <QtTest>

using sim::SoftAuthenticator;
using Fault = SoftAuthenticator::Fault;

namespace {

const QString kPin = QStringLiteral("1234");
const QString kNewPin = QStringLiteral("5678");
constexpr int kFreshRetries = 8;

enum class Method { Initialize, ClientPin, RetryCount, SetPin, Reset, Info, Passkeys, DeletePasskey };

// The bridge with one simulated authenticator as the key's FIDO interface.
struct FidoRig {
    SoftAuthenticator key;
    sim::SoftFidoPort port{key};
    MemoryHidDiscovery discovery{std::vector<MemoryHidInterface>{
        MemoryHidDiscovery::fidoInterface(port.path(), keyUsbIds().vendor, keyUsbIds().product)}};
    sim::SimulatedPcsc pcsc;
    QmlCppBridge bridge{pcsc, discovery, sim::softFidoIoFor};
};

}  // namespace

Q_DECLARE_METATYPE(Method)
Q_DECLARE_METATYPE(Fault)

class TestFidoFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setDebugChannelSink([](const QString&) {});
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }
    void cleanupTestCase() { setDebugChannelSink({}); }

    void sweep_data();
    void sweep();
};

void TestFidoFaults::sweep_data() {
    QTest::addColumn<Method>("method");
    QTest::addColumn<Fault>("fault");
    const std::pair<Method, const char*> methods[] = {
        {Method::Initialize, "initializeFidoInterface"}, {Method::ClientPin, "getFidoClientPin"},
        {Method::RetryCount, "getFidoDevicePinRetryCount"}, {Method::SetPin, "setFidoDevicePin"},
        {Method::Reset, "resetFidoDevice"}, {Method::Info, "getFidoAuthenticatorInfo"},
        {Method::Passkeys, "unlockFidoPasskeys"}, {Method::DeletePasskey, "deleteFidoPasskey"}};
    const std::pair<Fault, const char*> faults[] = {
        {Fault::Silent, "silent"}, {Fault::Garbage, "garbage"}, {Fault::DropMidMessage, "drops mid-message"}};
    for (const auto& [method, methodName] : methods)
        for (const auto& [fault, faultName] : faults)
            QTest::addRow("%s / %s", methodName, faultName) << method << fault;
}

void TestFidoFaults::sweep() {
    QFETCH(Method, method);
    QFETCH(Fault, fault);

    FidoRig k;
    QCOMPARE(k.bridge.initializeFidoInterface(), 0);
    QCOMPARE(k.bridge.setFidoDevicePin(QString(), kPin), 0);  // a PIN, so that losing track of it shows
    for (const char* user : {"alice", "bob"}) {                 // and two passkeys, made as a browser would
        sim::PlatformCredentialRequest passkey;
        passkey.rpId = "example.com";
        passkey.userId = passkey.userName = user;
        QCOMPARE(sim::makePlatformCredential(k.port.path(), passkey, "1234"), FIDO_OK);
    }
    QString alice;
    if (method == Method::DeletePasskey) {
        QCOMPARE(k.bridge.initializeFidoInterface(), 0);
        QCOMPARE(k.bridge.unlockFidoPasskeys(kPin), 0);
        alice = k.bridge.getFidoPasskeys().at(0).toMap()["credentialId"].toString();
    }
    const bool opening = method == Method::Initialize || method == Method::ClientPin;
    if (!opening && method != Method::DeletePasskey) QCOMPARE(k.bridge.initializeFidoInterface(), 0);

    k.key.setFault(fault);
    if (fault == Fault::DropMidMessage && (method == Method::RetryCount || method == Method::Reset)) {
        // Their own answers fit one report, so nothing of them can be cut: the channel is
        // dropped by the set-PIN exchange before, whose key agreement answer is longer.
        QVERIFY(k.bridge.setFidoDevicePin(kPin, kNewPin) != 0);
    }

    switch (method) {
    case Method::Initialize:
    case Method::ClientPin: {
        const int opened = k.bridge.initializeFidoInterface();
        if (fault == Fault::DropMidMessage) {
            // The cut answer is getInfo's: libfido2, whose U2F fallback the manager leaves on,
            // takes the key for a U2F-only one and reports it open. The error comes with the
            // first FIDO2 call.
            if (method == Method::Initialize) QCOMPARE(opened, 0);
            QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), -1);
        } else if (method == Method::Initialize) {
            QVERIFY(opened != 0);
        }
        QVERIFY(!k.bridge.getFidoClientPin());  // nothing known of the PIN
        break;
    }
    case Method::RetryCount:
        QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), -1);
        break;
    case Method::SetPin:
        QVERIFY(k.bridge.setFidoDevicePin(kPin, kNewPin) != 0);
        QVERIFY(k.bridge.getFidoClientPin());
        QVERIFY(k.key.hasPin());
        break;
    case Method::Info:
        QVERIFY(k.bridge.getFidoAuthenticatorInfo()["result"].toInt() != 0);
        QCOMPARE(k.bridge.getFidoAuthenticatorInfo().size(), 1);   // nothing else reported
        break;
    case Method::Passkeys:
        QVERIFY(k.bridge.unlockFidoPasskeys(kPin) != 0);
        QVERIFY(k.bridge.getFidoPasskeys().isEmpty());
        QCOMPARE(k.bridge.getFidoPasskeyCount(), -1);
        break;
    case Method::DeletePasskey:
        QVERIFY(k.bridge.deleteFidoPasskey(alice) != 0);
        QCOMPARE(k.key.state().credentials.size(), std::size_t{2});
        QCOMPARE(k.bridge.getFidoPasskeys().size(), 2);   // the listing is not changed
        break;
    case Method::Reset: {
        const int reset = k.bridge.resetFidoDevice();
        // Garbage keeps the frame but not the one status byte: that reads 00 once in 256, and
        // then the reset did happen, as the request itself arrived whole.
        if (reset == 0) QVERIFY(fault == Fault::Garbage && !k.key.hasPin());
        QVERIFY(!k.bridge.getFidoClientPin());
        break;
    }
    }

    // The fault gone, a new initialisation works and so does the call.
    k.key.setFault(Fault::None);
    QCOMPARE(k.bridge.initializeFidoInterface(), 0);
    switch (method) {
    case Method::Initialize:
    case Method::ClientPin:
        QVERIFY(k.bridge.getFidoClientPin());
        QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), kFreshRetries);
        break;
    case Method::RetryCount:
        QCOMPARE(k.bridge.getFidoDevicePinRetryCount(), kFreshRetries);
        break;
    case Method::SetPin:
        QCOMPARE(k.bridge.setFidoDevicePin(kPin, kNewPin), 0);  // the old PIN still held
        QVERIFY(k.bridge.getFidoClientPin());
        break;
    case Method::Info:
        QCOMPARE(k.bridge.getFidoAuthenticatorInfo()["remaining"].toString(), QStringLiteral("23"));
        break;
    case Method::Passkeys:
        QCOMPARE(k.bridge.unlockFidoPasskeys(kPin), 0);
        QCOMPARE(k.bridge.getFidoPasskeys().size(), 2);
        break;
    case Method::DeletePasskey:
        QCOMPARE(k.bridge.unlockFidoPasskeys(kPin), 0);
        QCOMPARE(k.bridge.deleteFidoPasskey(alice), 0);
        QCOMPARE(k.key.state().credentials.size(), std::size_t{1});
        break;
    case Method::Reset:
        QCOMPARE(k.bridge.resetFidoDevice(), 0);
        QVERIFY(!k.key.hasPin());
        QCOMPARE(k.bridge.initializeFidoInterface(), 0);
        QVERIFY(!k.bridge.getFidoClientPin());
        break;
    }
}

QTEST_GUILESS_MAIN(TestFidoFaults)
#include "tst_fidofaults.moc"
