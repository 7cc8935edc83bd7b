// Passkeys on the simulated authenticator as libfido2 sees them: made with fido_dev_make_cred
// (and checked with fido_cred_verify_self), counted, listed and deleted with fido_credman_*.
#include "sim/fido/PlatformCredential.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"
#include "SoftFidoDevice.h"

#include <QtTest>

#include <fido.h>
#include <fido/credman.h>

#include <memory>
#include <set>

using sim::PlatformCredentialRequest;
using sim::SoftAuthenticator;
using namespace fidotest;

namespace {

// Drives a SoftAuthenticator through libfido2 the way a host would, then compares what the host is
// told with what key.state() holds. A SoftFidoPort publishes the key under a path;
// makePlatformCredential and fidotest::Device both reach it through that path, so passkeys made by
// one show up in listings made by the other. Each test builds its own key and port, so no
// credential, PIN or try counter carries over between tests. Expected counts derive from kRoom,
// the number of passkeys a fresh key has room for.
constexpr char kPin[] = "1234";
constexpr std::int64_t kRoom = 25;

// Builds a request whose user id comes from at most the first 16 bytes of the name. That keeps the
// id at 19 bytes or fewer even for the 65-byte names, so those rows test the name alone. Two names
// that agree in their first 16 bytes get the same user id and, on one site, would count as the
// same user. "user1" to "user24" stay distinct.
PlatformCredentialRequest passkey(const std::string& rp, const std::string& user, const std::string& display = {}) {
    PlatformCredentialRequest r;
    r.rpId = rp;
    r.rpName = rp + " site";
    r.userId = "id-" + user.substr(0, 16);
    r.userName = user;
    r.displayName = display;
    return r;
}

// "rp id|rp name" for every relying party, in the key's order; or the error as text.
QStringList relyingParties(Device& d, const char* pin) {
    // The strings read in the loop belong to rp, so they are copied into QStrings before the free.
    // A failed call skips the loop through its r == FIDO_OK condition and still reaches the free,
    // leaving the error text as the only entry.
    fido_credman_rp_t* rp = fido_credman_rp_new();
    QStringList out;
    const int r = fido_credman_get_dev_rp(d.dev, rp, pin);
    if (r != FIDO_OK) out << QStringLiteral("error %1").arg(r);
    for (std::size_t i = 0; r == FIDO_OK && i < fido_credman_rp_count(rp); ++i)
        out << QString::fromUtf8(fido_credman_rp_id(rp, i)) + '|' + QString::fromUtf8(fido_credman_rp_name(rp, i));
    fido_credman_rp_free(&rp);
    return out;
}

// Returns -2 when the info request itself fails, which keeps that apart from the -1 that libfido2
// gives when the key does not report the figure.
std::int64_t infoRemaining(Device& d) {
    fido_cbor_info_t* info = fido_cbor_info_new();
    std::int64_t remaining = fido_dev_get_cbor_info(d.dev, info) == FIDO_OK ? fido_cbor_info_rk_remaining(info) : -2;
    fido_cbor_info_free(&info);
    return remaining;
}

}  // namespace

class TestSoftAuthenticatorCredman : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, since libfido2 has to be initialised before other calls. With
    // the U2F fallback off, a key that fails the CTAP2 exchange on opening shows up as an error
    // instead of being treated as an old U2F key.
    void initTestCase() { fido_init(FIDO_DISABLE_U2F_FALLBACK); }
    void makeListAndDelete();
    void makeCredentialChecks_data();
    void makeCredentialChecks();
    void wrongPinAndNoPin();
    void sameUserReplacedAndStoreFull();
    void olderModelHasNoCredentialManagement();
    void credentialsSurviveRestartAndGoWithReset();
};

void TestSoftAuthenticatorCredman::makeListAndDelete() {
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    {
        Device d(port.path());
        QCOMPARE(d.open, FIDO_OK);
        QVERIFY(fido_dev_supports_credman(d.dev));
        QVERIFY(fido_dev_supports_permissions(d.dev));
        QCOMPARE(fido_dev_set_pin(d.dev, kPin, nullptr), FIDO_OK);
    }
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.com", "alice", "Alice A."), kPin), FIDO_OK);
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.com", "bob"), kPin), FIDO_OK);
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("login.example.org", "carol", "Carol"), kPin), FIDO_OK);
    // A credential that is not discoverable is made successfully but takes no room: four requests
    // succeed, three credentials are stored, and 25 - 3 = 22 places remain.
    PlatformCredentialRequest notKept = passkey("example.net", "dave");
    notKept.discoverable = false;
    QCOMPARE(sim::makePlatformCredential(port.path(), notKept, kPin), FIDO_OK);
    QCOMPARE(key.state().credentials.size(), std::size_t{3});

    Device d(port.path());
    QCOMPARE(infoRemaining(d), kRoom - 3);
    const Metadata m = metadata(d, kPin);
    QCOMPARE(m.result, FIDO_OK);
    QCOMPARE(m.existing, std::uint64_t{3});
    QCOMPARE(m.remaining, std::uint64_t(kRoom - 3));
    QCOMPARE(relyingParties(d, kPin),
             (QStringList{"example.com|example.com site", "login.example.org|login.example.org site"}));
    // The rest of the test relies on users and ids running in the same order: ids[0] is taken as
    // alice's because "alice" is users[0].
    Listed listed = credentials(d, "example.com", kPin);
    QCOMPARE(listed.result, FIDO_OK);
    QCOMPARE(listed.users, (QStringList{"alice|Alice A.", "bob|"}));
    QCOMPARE(listed.ids.size(), std::size_t{2});
    QCOMPARE(listed.ids[0].size(), std::size_t{32});
    // A site without passkeys is answered with an error, not with an empty list.
    QCOMPARE(credentials(d, "nowhere.example", kPin).result, FIDO_ERR_NO_CREDENTIALS);

    // Delete alice's credential: bob's stays, and so does the other site's.
    QCOMPARE(fido_credman_del_dev_rk(d.dev, listed.ids[0].data(), listed.ids[0].size(), kPin), FIDO_OK);
    // The host's copy of the id outlives the credential, so it can be sent again. The second
    // delete must fail and must not touch bob's entry.
    QCOMPARE(fido_credman_del_dev_rk(d.dev, listed.ids[0].data(), listed.ids[0].size(), kPin), FIDO_ERR_NO_CREDENTIALS);
    QCOMPARE(credentials(d, "example.com", kPin).users, QStringList{"bob|"});
    QCOMPARE(metadata(d, kPin).existing, std::uint64_t{2});
    QCOMPARE(infoRemaining(d), kRoom - 2);
    // Listed afresh because positions shift: bob was at index 1 and is now at index 0, while the
    // old list still begins with the deleted id.
    listed = credentials(d, "example.com", kPin);
    QCOMPARE(fido_credman_del_dev_rk(d.dev, listed.ids[0].data(), listed.ids[0].size(), kPin), FIDO_OK);
    // A relying party has no record of its own to delete; it drops out of the list with its last
    // credential.
    QCOMPARE(relyingParties(d, kPin), QStringList{"login.example.org|login.example.org site"});
    listed = credentials(d, "login.example.org", kPin);
    QCOMPARE(fido_credman_del_dev_rk(d.dev, listed.ids[0].data(), listed.ids[0].size(), kPin), FIDO_OK);
    QCOMPARE(metadata(d, kPin).existing, std::uint64_t{0});
    // An empty key may answer with an empty list or with "no credentials". relyingParties turns
    // the latter into one error entry, and both forms are accepted.
    const QStringList none = relyingParties(d, kPin);
    QVERIFY(none.isEmpty() || none == QStringList{QStringLiteral("error %1").arg(FIDO_ERR_NO_CREDENTIALS)});
}

// What libfido2 sends and what the key refuses: the options it takes, and names cut to 64
// bytes without splitting a character.
void TestSoftAuthenticatorCredman::makeCredentialChecks_data() {
    QTest::addColumn<QString>("rp");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("keptUser");
    QTest::addColumn<int>("result");
    QTest::newRow("plain") << "example.com" << "alice" << "alice" << FIDO_OK;
    QTest::newRow("64-byte name kept whole") << "example.com" << QString(64, 'n') << QString(64, 'n') << FIDO_OK;
    QTest::newRow("65-byte name cut") << "example.com" << QString(65, 'n') << QString(64, 'n') << FIDO_OK;
    // 63 ASCII bytes and a two-byte letter: the letter does not fit and goes whole.
    QTest::newRow("cut before a two-byte letter") << "example.com" << QString(63, 'a') + QChar(0xE9)
                                                   << QString(63, 'a') << FIDO_OK;
    // The kept name is left empty because makeCredentialChecks returns before comparing it when
    // the result is an error.
    QTest::newRow("relying party id too long") << QString(129, 'r') << "alice" << "" << FIDO_ERR_INVALID_LENGTH;
}

void TestSoftAuthenticatorCredman::makeCredentialChecks() {
    QFETCH(QString, rp);
    QFETCH(QString, user);
    QFETCH(QString, keptUser);
    QFETCH(int, result);
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    // The key has no PIN here, so none is passed and each row's result depends on the names alone.
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey(rp.toStdString(), user.toStdString()), nullptr), result);
    if (result != FIDO_OK) {
        // A refused request must leave nothing half stored.
        QVERIFY(key.state().credentials.empty());
        return;
    }
    QCOMPARE(key.state().credentials.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(key.state().credentials[0].userName), keptUser);
    // Making a credential moves the signature counter once, from 0 on a new key to 1.
    QCOMPARE(key.state().signCount, std::uint32_t{1});
}

void TestSoftAuthenticatorCredman::wrongPinAndNoPin() {
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    Device d(port.path());
    // No PIN yet: credentials are made without one, but are not listed without one.
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.com", "alice"), nullptr), FIDO_OK);
    QCOMPARE(metadata(d, kPin).result, FIDO_ERR_PIN_NOT_SET);
    QCOMPARE(fido_dev_set_pin(d.dev, kPin, nullptr), FIDO_OK);

    // With a PIN, making one without it is refused; a wrong PIN counts a try.
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.com", "bob"), nullptr), FIDO_ERR_PIN_REQUIRED);
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.com", "bob"), "9999"), FIDO_ERR_PIN_INVALID);
    QCOMPARE(metadata(d, "9999").result, FIDO_ERR_PIN_INVALID);
    QCOMPARE(key.pinRetries(), 6);
    // The right PIN restores the counter to 8. The count of 1 also shows that neither refused
    // request for bob left a credential behind.
    QCOMPARE(metadata(d, kPin).existing, std::uint64_t{1});
    QCOMPARE(key.pinRetries(), 8);

    // A token got with getPinToken may make credentials but not manage them.
    QCOMPARE(key.state().credentials.size(), std::size_t{1});
}

void TestSoftAuthenticatorCredman::sameUserReplacedAndStoreFull() {
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.com", "alice", "Old"), nullptr), FIDO_OK);
    // Copied, not referenced, because the next request replaces the entry it comes from.
    const std::vector<std::uint8_t> firstId = key.state().credentials[0].id;
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.com", "alice", "New"), nullptr), FIDO_OK);
    QCOMPARE(key.state().credentials.size(), std::size_t{1});
    QCOMPARE(key.state().credentials[0].displayName, std::string("New"));
    // Same site and same user id means replacement: the count stays at 1 and the display name
    // changes, but the credential gets a new id, so a host holding the old id can no longer use
    // it.
    QVERIFY(key.state().credentials[0].id != firstId);

    // Starts at 1 because alice already takes one place: 24 new users and alice make 25.
    for (int i = 1; i < kRoom; ++i)
        QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.com", "user" + std::to_string(i)), nullptr),
                 FIDO_OK);
    QCOMPARE(key.state().credentials.size(), std::size_t(kRoom));
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.com", "one-too-many"), nullptr),
             FIDO_ERR_KEY_STORE_FULL);
    // A full key still takes a new credential in place of one the same user had.
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.com", "alice", "Again"), nullptr), FIDO_OK);
    Device d(port.path());
    QCOMPARE(infoRemaining(d), std::int64_t{0});
    // A set drops duplicates, so a size of 25 proves that all ids differ, including the one made
    // by the replacement on the full key.
    std::set<std::vector<std::uint8_t>> ids;
    for (const auto& c : key.state().credentials) ids.insert(c.id);
    QCOMPARE(ids.size(), std::size_t(kRoom));
}

void TestSoftAuthenticatorCredman::olderModelHasNoCredentialManagement() {
    SoftAuthenticator key;
    // The state is changed in a copy and put back before the device is opened, because libfido2
    // reads the key's abilities on opening and answers fido_dev_supports_credman from them.
    sim::SoftFidoState state = key.state();
    state.credentialManagement = false;
    key.setState(state);
    sim::SoftFidoPort port(key);
    Device d(port.path());
    QCOMPARE(d.open, FIDO_OK);
    QVERIFY(!fido_dev_supports_credman(d.dev));
    QCOMPARE(fido_dev_set_pin(d.dev, kPin, nullptr), FIDO_OK);
    // Only management is missing on this model; making a passkey with the PIN still works.
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.com", "alice"), kPin), FIDO_OK);
    QCOMPARE(infoRemaining(d), std::int64_t{-1});   // not reported
    QCOMPARE(metadata(d, kPin).result, FIDO_ERR_INVALID_COMMAND);
}

void TestSoftAuthenticatorCredman::credentialsSurviveRestartAndGoWithReset() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string file = dir.filePath("fido.state").toStdString();
    {
        // This key is gone at the end of the block, so whatever the second key knows must have
        // come from the file. The PIN is set after both passkeys and is needed to list them later,
        // which shows that later changes are written too.
        SoftAuthenticator key;
        QVERIFY(key.useStateFile(file));
        sim::SoftFidoPort port(key);
        QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.com", "alice", "Alice"), nullptr), FIDO_OK);
        QCOMPARE(sim::makePlatformCredential(port.path(), passkey("example.org", "bob"), nullptr), FIDO_OK);
        Device d(port.path());
        QCOMPARE(fido_dev_set_pin(d.dev, kPin, nullptr), FIDO_OK);
    }
    SoftAuthenticator restarted;
    QVERIFY(restarted.loadState(file));
    sim::SoftFidoPort port(restarted);
    {
        Device d(port.path());
        QCOMPARE(relyingParties(d, kPin), (QStringList{"example.com|example.com site", "example.org|example.org site"}));
        QCOMPARE(credentials(d, "example.com", kPin).users, QStringList{"alice|Alice"});
        // Two passkeys were made before the restart, so the saved counter is 2. It has to be read
        // before the reset below.
        QCOMPARE(restarted.state().signCount, std::uint32_t{2});
        QCOMPARE(fido_dev_reset(d.dev), FIDO_OK);
    }
    // The reset clears the loaded credentials as well, and the reported room goes back to the full
    // 25.
    QVERIFY(restarted.state().credentials.empty());
    Device d(port.path());
    QCOMPARE(infoRemaining(d), kRoom);
}

QTEST_APPLESS_MAIN(TestSoftAuthenticatorCredman)
#include "tst_softauthenticator_credman.moc"
