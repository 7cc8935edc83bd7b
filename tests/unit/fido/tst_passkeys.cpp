// The authenticator's details and its passkeys through the bridge, real libfido2 and the
// simulated authenticator: passkeys made by libfido2 as a browser would, then listed and
// deleted; wrong and blocked PINs, a key without a PIN, a key without credential management,
// a key with no passkeys, and the PIN kept for one visit only.
#include "DebugChannel.h"
#include "FidoDevice.h"
#include "sim/hid/MemoryHidDiscovery.h"
#include "sim/fido/PlatformCredential.h"
#include "QmlCppBridge.h"
#include "sim/SimulatedPcsc.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/hid/SoftFidoIo.h"
#include "sim/fido/SoftFidoTransport.h"

#include <QLoggingCategory>
#include <QtTest>

#include <fido.h>

using sim::SoftAuthenticator;

namespace {

const QString kPin = QStringLiteral("1234");
// The first byte of a CTAP2 request is its command; listAndDelete compares that byte with this
// value to find the delete among the requests the key got.
constexpr std::uint8_t kCredentialManagement = 0x41;

// One simulated key with a bridge in front of it. The order of the members matters: the port
// refers to the key, the discovery takes the port's path, and the bridge is given the card system
// and the discovery. They are built in this order and destroyed in reverse, so the bridge goes
// before what it works on.
struct Rig {
    SoftAuthenticator key;
    sim::SoftFidoPort port{key};
    MemoryHidDiscovery discovery{std::vector<MemoryHidInterface>{
        MemoryHidDiscovery::fidoInterface(port.path(), keyUsbIds().vendor, keyUsbIds().product)}};
    sim::SimulatedPcsc pcsc;
    QmlCppBridge bridge{pcsc, discovery, sim::softFidoIoFor};

    // Changes one flag in a copy of the key's state and puts the copy back, so the rest of the
    // state keeps its defaults. This runs before any interface is open, so the first open already
    // meets the chosen model.
    explicit Rig(bool credentialManagement = true) {
        sim::SoftFidoState s = key.state();
        s.credentialManagement = credentialManagement;
        key.setState(s);
    }
    // Opens the interface first, because a PIN can only be set on an open one, and leaves it open.
    // A failed QCOMPARE in here records the failure but returns only from this helper, so the
    // calling test runs on.
    void setPin(const QString& pin) {
        QCOMPARE(bridge.initializeFidoInterface(), 0);
        QCOMPARE(bridge.setFidoDevicePin(QString(), pin), 0);
    }
    // A passkey made through libfido2, as a browser makes one.
    bool make(const char* rp, const char* user, const char* display, const char* pin = "1234") {
        // The default PIN equals kPin, so a test that has called setPin need not name it. A key
        // without a PIN must be given nullptr.
        sim::PlatformCredentialRequest r;
        r.rpId = rp;
        r.rpName = std::string(rp) + " site";
        // The id comes from the user name, so alice and bob at one site get different ids. CTAP2
        // replaces a passkey whose site and user id both match, which would leave fewer passkeys
        // than were made.
        r.userId = std::string("id-") + user;
        r.userName = user;
        r.displayName = display;
        return sim::makePlatformCredential(port.path(), r, pin) == FIDO_OK;
    }
    // Each call starts a new FIDO2 page in the bridge: what it knew of the passkeys is forgotten,
    // as the end of listAndDelete checks.
    int open() { return bridge.initializeFidoInterface(); }
    // "site|user|display" per listed passkey.
    QStringList listed() {
        QStringList out;
        for (const QVariant& v : bridge.getFidoPasskeys()) {
            const QVariantMap m = v.toMap();
            // The parts are joined even when empty, so a passkey without a display name ends in a
            // bar, as in "login.example.org|carol|".
            out << m["rpId"].toString() + '|' + m["userName"].toString() + '|' + m["displayName"].toString();
        }
        return out;
    }
    // The index counts in the bridge's own listing, not in the order the passkeys were made. The
    // listing must be unlocked and long enough, since at() does not accept an index past the end.
    QString idOf(int i) { return bridge.getFidoPasskeys().at(i).toMap()["credentialId"].toString(); }
};

}  // namespace

class TestPasskeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Drops the debug channel's text for the whole run; cleanupTestCase puts an empty sink
        // back.
        setDebugChannelSink([](const QString&) {});
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }
    void cleanupTestCase() { setDebugChannelSink({}); }

    void details_data();
    void details();
    void listAndDelete();
    void pinRefusals_data();
    void pinRefusals();
    void noCredentialManagement();
    void pinKeptForOneVisit();
    void nothingOpen();
    void shortIds_data();
    void shortIds();
};

void TestPasskeys::details_data() {
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("pin");
    QTest::addColumn<QVariantMap>("expected");
    // The one passkey made by details() takes one place of 25, which leaves 24. Passkeys count as
    // manageable here although no PIN is set yet.
    QTest::newRow("current model, no PIN")
        << true << false
        << QVariantMap{{"result", 0},
                       {"aaguid", "6d1e3b52-0a47-4c8e-9f21-b570d30c8419"},
                       {"versions", "FIDO_2_0, FIDO_2_1_PRE, FIDO_2_1"},
                       {"extensions", "credProtect"},
                       {"clientPin", "Not set"},
                       {"residentKeys", "Supported"},
                       {"credentialManagement", "Supported"},
                       {"canManagePasskeys", true},
                       {"userVerification", "Not built in"},
                       {"minPinLength", "4"},
                       {"alwaysUv", "Off"},
                       {"pinChangeRequired", "No"},
                       {"settings", "Supported"},
                       {"firmwareVersion", "5.7.4"},
                       {"pinProtocols", "1"},
                       {"remaining", "24"}};
    // Without credential management the key cannot tell its room, so "remaining" is not reported
    // although a passkey is stored.
    QTest::newRow("older model with a PIN")
        << false << true
        << QVariantMap{{"result", 0},
                       {"aaguid", "6d1e3b52-0a47-4c8e-9f21-b570d30c8419"},
                       {"versions", "FIDO_2_0"},
                       {"extensions", "None"},
                       {"clientPin", "Set"},
                       {"residentKeys", "Supported"},
                       {"credentialManagement", "Not supported"},
                       {"canManagePasskeys", false},
                       {"userVerification", "Not built in"},
                       {"minPinLength", "Not reported"},
                       {"alwaysUv", "Not supported"},
                       {"pinChangeRequired", "No"},
                       {"settings", "Not supported"},
                       {"firmwareVersion", "Not reported"},
                       {"pinProtocols", "1"},
                       {"remaining", "Not reported"}};
}

void TestPasskeys::details() {
    QFETCH(bool, current);
    QFETCH(bool, pin);
    QFETCH(QVariantMap, expected);
    Rig k(current);
    // Made before the PIN is set, because no PIN is passed here.
    QVERIFY(k.make("example.com", "alice", "Alice", nullptr));
    if (pin) k.setPin(kPin);
    QCOMPARE(k.open(), 0);
    // The maps are compared whole, so an added or a missing entry fails as well as a wrong value.
    QCOMPARE(k.bridge.getFidoAuthenticatorInfo(), expected);
}

void TestPasskeys::listAndDelete() {
    Rig k;
    k.setPin(kPin);
    QVERIFY(k.make("example.com", "alice@example.com", "Alice Example"));
    // Made between the two of example.com, so that the listing below shows passkeys grouped by
    // site and not in the order of making.
    QVERIFY(k.make("login.example.org", "carol", ""));
    QVERIFY(k.make("example.com", "bob", "Bob"));
    QCOMPARE(k.open(), 0);
    QCOMPARE(k.bridge.getFidoPasskeyCount(), -1);   // not known before the PIN is given

    QCOMPARE(k.bridge.unlockFidoPasskeys(kPin), 0);
    QCOMPARE(k.listed(), (QStringList{"example.com|alice@example.com|Alice Example", "example.com|bob|Bob",
                                      "login.example.org|carol|"}));
    const QVariantMap first = k.bridge.getFidoPasskeys().at(0).toMap();
    QCOMPARE(first["rpName"].toString(), QStringLiteral("example.com site"));
    // A credential id of 32 bytes gives 64 hex digits.
    QCOMPARE(first["credentialId"].toString().size(), 64);
    QCOMPARE(first["shortId"].toString(), first["credentialId"].toString().left(8) + QChar(0x2026)
                                              + first["credentialId"].toString().right(4));
    QCOMPARE(k.bridge.getFidoPasskeyCount(), 3);
    // 25 places less the 3 passkeys.
    QCOMPARE(k.bridge.getFidoPasskeyRoom(), 22);

    // Delete bob's: the key loses exactly that one, the listing follows.
    const QString bob = k.idOf(1);
    // Forgets the requests of the unlock, so that the first one received below belongs to the
    // delete.
    k.key.clearReceived();
    QCOMPARE(k.bridge.deleteFidoPasskey(bob), 0);
    QCOMPARE(int(k.key.receivedRequests().front()[0]), 0x06);   // a token first, then the command
    // Looks for the command byte and then, inside the CBOR map, key 0x01 with value 0x06: the
    // subcommand that deletes a credential.
    bool deleteSent = false;
    for (const auto& r : k.key.receivedRequests()) deleteSent |= r.size() > 2 && r[0] == kCredentialManagement && r[2] == 0x01 && r[3] == 0x06;
    QVERIFY(deleteSent);
    // The listing is right again without a second unlock, and the key's own state agrees with it.
    QCOMPARE(k.listed(), (QStringList{"example.com|alice@example.com|Alice Example", "login.example.org|carol|"}));
    QCOMPARE(k.key.state().credentials.size(), std::size_t{2});
    QCOMPARE(k.bridge.getFidoPasskeyCount(), 2);
    QCOMPARE(k.bridge.getFidoPasskeyRoom(), 23);
    QVERIFY(k.bridge.deleteFidoPasskey(bob) != 0);   // gone already
    QVERIFY(k.bridge.deleteFidoPasskey(QStringLiteral("not hex")) != 0);

    // The count stays known on this FIDO2 page after the passkeys page closes; a reset or a
    // new FIDO2 page forgets it.
    k.bridge.closeFidoPasskeys();
    // Closing empties the listing, while the count asked for next is kept apart from it.
    QVERIFY(k.bridge.getFidoPasskeys().isEmpty());
    QCOMPARE(k.bridge.getFidoPasskeyCount(), 2);
    QCOMPARE(k.bridge.resetFidoDevice(), 0);
    QCOMPARE(k.bridge.getFidoPasskeyCount(), -1);
    QVERIFY(k.key.state().credentials.empty());

    // A key with no passkeys lists none, with its full room.
    k.setPin(kPin);
    // The reset removed the PIN too, so a first PIN had to be set again before this unlock.
    QCOMPARE(k.bridge.unlockFidoPasskeys(kPin), 0);
    QVERIFY(k.bridge.getFidoPasskeys().isEmpty());
    // 0 means known to be none, unlike the -1 for not known.
    QCOMPARE(k.bridge.getFidoPasskeyCount(), 0);
    QCOMPARE(k.bridge.getFidoPasskeyRoom(), 25);
    QCOMPARE(k.open(), 0);
    QCOMPARE(k.bridge.getFidoPasskeyCount(), -1);
}

void TestPasskeys::pinRefusals_data() {
    QTest::addColumn<QString>("pinSet");
    QTest::addColumn<int>("retries");
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("retriesAfter");
    QTest::addColumn<int>("requests");   // CTAP2 requests sent
    // A wrong PIN costs one try, 8 to 7. The two requests are those libfido2 sends to get a token:
    // the key agreement, then the PIN itself.
    QTest::newRow("wrong PIN") << "1234" << 8 << "9999" << int(FIDO_ERR_PIN_INVALID) << 7 << 2;
    // The try that brings the counter from 1 to 0 is answered as blocked, not as a wrong PIN.
    QTest::newRow("last try wrong") << "1234" << 1 << "9999" << int(FIDO_ERR_PIN_BLOCKED) << 0 << 2;
    // The right PIN is given here, and is still refused because no tries are left.
    QTest::newRow("blocked") << "1234" << 0 << "1234" << int(FIDO_ERR_PIN_BLOCKED) << 0 << 2;
    QTest::newRow("no PIN set") << "" << 8 << "1234" << int(FIDO_ERR_PIN_NOT_SET) << 8 << 2;
    // Too short a PIN is refused before anything is sent, so it costs no try.
    QTest::newRow("three characters") << "1234" << 8 << "123" << int(FidoDevice::kPinRefused) << 8 << 0;
    // One more than the 63 bytes CTAP2 allows for a PIN; this too is refused without a request.
    QTest::newRow("64 characters") << "1234" << 8 << QString(64, '1') << int(FidoDevice::kPinRefused) << 8 << 0;
}

void TestPasskeys::pinRefusals() {
    QFETCH(QString, pinSet);
    QFETCH(int, retries);
    QFETCH(QString, given);
    QFETCH(int, result);
    QFETCH(int, retriesAfter);
    QFETCH(int, requests);
    Rig k;
    if (!pinSet.isEmpty()) k.setPin(pinSet);
    QVERIFY(k.make("example.com", "alice", "Alice", pinSet.isEmpty() ? nullptr : "1234"));
    sim::SoftFidoState s = k.key.state();
    // Set only after the passkey is made, since making it takes the PIN and would fail on a key
    // with no tries left.
    s.retries = retries;
    k.key.setState(s);
    QCOMPARE(k.open(), 0);
    // Opening the interface sends requests of its own, which must not count here.
    k.key.clearReceived();
    QCOMPARE(k.bridge.unlockFidoPasskeys(given), result);
    QCOMPARE(int(k.key.receivedRequests().size()), requests);
    QCOMPARE(k.key.pinRetries(), retriesAfter);
    QVERIFY(k.bridge.getFidoPasskeys().isEmpty());
    QCOMPARE(k.bridge.getFidoPasskeyCount(), -1);
    QCOMPARE(k.bridge.deleteFidoPasskey(QStringLiteral("00")), int(FIDO_ERR_PIN_REQUIRED));   // nothing kept
    // The refused delete left the passkey on the key.
    QCOMPARE(k.key.state().credentials.size(), std::size_t{1});
}

void TestPasskeys::noCredentialManagement() {
    Rig k(false);
    k.setPin(kPin);
    QVERIFY(k.make("example.com", "alice", "Alice"));
    QCOMPARE(k.open(), 0);
    QCOMPARE(k.bridge.getFidoAuthenticatorInfo()["canManagePasskeys"].toBool(), false);
    // The PIN is right, so the refusal comes from the missing command and not from the PIN.
    QCOMPARE(k.bridge.unlockFidoPasskeys(kPin), int(FIDO_ERR_INVALID_COMMAND));
    QVERIFY(k.bridge.getFidoPasskeys().isEmpty());
}

// The PIN given at unlock serves the deletes of the same visit, and nothing after it ends.
void TestPasskeys::pinKeptForOneVisit() {
    Rig k;
    k.setPin(kPin);
    QVERIFY(k.make("example.com", "alice", "Alice"));
    QVERIFY(k.make("example.com", "bob", "Bob"));
    QCOMPARE(k.open(), 0);
    QCOMPARE(k.bridge.unlockFidoPasskeys(kPin), 0);
    // Both ids are read now, because closing the page empties the listing they come from.
    const QString alice = k.idOf(0), bob = k.idOf(1);
    k.bridge.closeFidoPasskeys();
    QCOMPARE(k.bridge.deleteFidoPasskey(alice), int(FIDO_ERR_PIN_REQUIRED));
    QCOMPARE(k.key.state().credentials.size(), std::size_t{2});

    // The PIN changed elsewhere while the page was open: the delete is refused and the PIN
    // forgotten, so the next one is not tried with it again.
    QCOMPARE(k.bridge.unlockFidoPasskeys(kPin), 0);
    // The change goes through the same bridge without closing the passkeys page, so the PIN kept
    // from the unlock is now the old one.
    QCOMPARE(k.bridge.setFidoDevicePin(kPin, QStringLiteral("5678")), 0);
    QCOMPARE(k.bridge.deleteFidoPasskey(alice), int(FIDO_ERR_PIN_INVALID));
    // The stale PIN cost one try, 8 to 7. The second delete must leave the 7 alone, which shows
    // that it was refused without asking the key.
    QCOMPARE(k.key.pinRetries(), 7);
    QCOMPARE(k.bridge.deleteFidoPasskey(bob), int(FIDO_ERR_PIN_REQUIRED));
    QCOMPARE(k.key.pinRetries(), 7);
    QCOMPARE(k.key.state().credentials.size(), std::size_t{2});
}

// No interface is opened here, so each call has to answer by itself; the last check shows that not
// one request reached the key.
void TestPasskeys::nothingOpen() {
    Rig k;
    QCOMPARE(k.bridge.getFidoAuthenticatorInfo(), (QVariantMap{{"result", int(FidoDevice::kNotOpen)}}));
    QCOMPARE(k.bridge.unlockFidoPasskeys(kPin), int(FidoDevice::kNotOpen));
    QCOMPARE(k.bridge.deleteFidoPasskey(QStringLiteral("00")), int(FidoDevice::kNotOpen));
    QCOMPARE(k.bridge.getFidoPasskeyRoom(), -1);
    QVERIFY(k.key.receivedRequests().empty());
}

void TestPasskeys::shortIds_data() {
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QString>("shown");
    QTest::newRow("32 bytes") << QByteArray::fromHex("a1b2c3d4000000000000000000000000000000000000000000000000000000009f0e")
                              << QString("a1b2c3d4") + QChar(0x2026) + "9f0e";
    // 7 bytes are 14 hex digits, more than the 8 and 4 that are shown, so the middle is left out.
    QTest::newRow("7 bytes") << QByteArray::fromHex("01020304050607") << QString("01020304") + QChar(0x2026) + "0607";
    // 6 bytes are 12 digits, just the 8 and 4 that would be shown, so nothing is left out and
    // there is no ellipsis.
    QTest::newRow("6 bytes, whole") << QByteArray::fromHex("010203040506") << QString("010203040506");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestPasskeys::shortIds() {
    QFETCH(QByteArray, id);
    QFETCH(QString, shown);
    QCOMPARE(fido::shortCredentialId(id), shown);
}

QTEST_GUILESS_MAIN(TestPasskeys)
#include "tst_passkeys.moc"
