// The settings of CTAP 2.1 on the simulated authenticator as libfido2 sees them: the minimum
// PIN length (fido_dev_set_pin_minlen), a forced PIN change (fido_dev_force_pin_change),
// always-on verification (fido_dev_toggle_always_uv), each read back with fido_cbor_info_*,
// and the credProtect level of passkeys (fido_cred_set_prot, then fido_cred_prot as listed).
#include "sim/fido/PlatformCredential.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"
#include "SoftFidoDevice.h"

#include <QtTest>

#include <fido.h>
#include <fido/config.h>

#include <cstring>

using sim::SoftAuthenticator;
using namespace fidotest;

namespace {

// What getInfo says of the settings.
struct Settings {
    int result = FIDO_ERR_INTERNAL;
    std::uint64_t minPinLength = 0;
    bool forcePinChange = false;
    bool alwaysUv = false;
    // In the order the key reports them, not in the order of the wanted names.
    QStringList options;   // "name=0|1" of the settings' options
    QStringList extensions;
};

Settings settings(Device& d) {
    fido_cbor_info_t* info = fido_cbor_info_new();
    Settings s;
    // The caller checks this result; the other fields mean something only when it is FIDO_OK.
    s.result = fido_dev_get_cbor_info(d.dev, info);
    s.minPinLength = fido_cbor_info_minpinlen(info);
    s.forcePinChange = fido_cbor_info_new_pin_required(info);
    // Names and values are two arrays of the same length, matched by index.
    char** names = fido_cbor_info_options_name_ptr(info);
    const bool* values = fido_cbor_info_options_value_ptr(info);
    for (std::size_t i = 0; i < fido_cbor_info_options_len(info); ++i) {
        // Other options of the key are passed over, so the comparison in offeredInGetInfo does not
        // depend on them.
        for (const char* wanted : {"alwaysUv", "authnrCfg", "setMinPINLength"})
            if (std::strcmp(names[i], wanted) == 0) s.options << QStringLiteral("%1=%2").arg(wanted).arg(values[i] ? 1 : 0);
        if (std::strcmp(names[i], "alwaysUv") == 0) s.alwaysUv = values[i];
    }
    for (std::size_t i = 0; i < fido_cbor_info_extensions_len(info); ++i)
        s.extensions << QString::fromUtf8(fido_cbor_info_extensions_ptr(info)[i]);
    fido_cbor_info_free(&info);
    return s;
}

// A protection of 0 asks for no level at all. The user id follows the name, so that different
// users do not replace each other's passkeys.
sim::PlatformCredentialRequest passkey(const std::string& user, int protection) {
    sim::PlatformCredentialRequest r;
    r.rpId = "example.com";
    r.userId = "id-" + user;
    r.userName = user;
    r.protection = protection;
    return r;
}

}  // namespace

class TestSoftAuthenticatorConfig : public QObject {
    Q_OBJECT

private slots:
    // Without the flag libfido2 may fall back to U2F when a key does not answer as FIDO2, and hide
    // the failure.
    void initTestCase() { fido_init(FIDO_DISABLE_U2F_FALLBACK); }
    void offeredInGetInfo();
    void minimumRaisedNeverLowered();
    void forcedChangeRefusesTokensUntilNewPin();
    void raisingAboveThePinForcesAChange();
    void alwaysUvToggles();
    void credProtectStoredAndListed();
    void settingsSurviveRestartAndGoWithReset();
};

void TestSoftAuthenticatorConfig::offeredInGetInfo() {
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    // Declared after the port and the key, so the handle is closed while both still exist. The
    // other tests keep the same order.
    Device d(port.path());
    QCOMPARE(d.open, FIDO_OK);
    QVERIFY(fido_dev_supports_cred_prot(d.dev));
    const Settings s = settings(d);
    QCOMPARE(s.result, FIDO_OK);
    QCOMPARE(s.options, (QStringList{"alwaysUv=0", "authnrCfg=1", "setMinPINLength=1"}));
    QCOMPARE(s.extensions, QStringList{"credProtect"});
    QCOMPARE(s.minPinLength, std::uint64_t{4});
    QVERIFY(!s.forcePinChange);
}

void TestSoftAuthenticatorConfig::minimumRaisedNeverLowered() {
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    Device d(port.path());
    QCOMPARE(fido_dev_set_pin(d.dev, "12345678", nullptr), FIDO_OK);
    // A key with a PIN takes a change only with it; a wrong one counts a try.
    QCOMPARE(fido_dev_set_pin_minlen(d.dev, 6, nullptr), FIDO_ERR_PIN_REQUIRED);
    QCOMPARE(fido_dev_set_pin_minlen(d.dev, 6, "87654321"), FIDO_ERR_PIN_INVALID);
    QCOMPARE(key.pinRetries(), 7);
    QCOMPARE(fido_dev_set_pin_minlen(d.dev, 6, "12345678"), FIDO_OK);
    // The right PIN brought the tries back from 7 to 8.
    QCOMPARE(key.pinRetries(), 8);
    QCOMPARE(settings(d).minPinLength, std::uint64_t{6});
    QVERIFY(!settings(d).forcePinChange);   // the PIN has 8 characters

    // Below the current minimum of 6, and then 64, above the 63 that a PIN can have: both are
    // refused, and the minimum stays 6.
    QCOMPARE(fido_dev_set_pin_minlen(d.dev, 5, "12345678"), FIDO_ERR_PIN_POLICY_VIOLATION);
    QCOMPARE(fido_dev_set_pin_minlen(d.dev, 64, "12345678"), FIDO_ERR_PIN_POLICY_VIOLATION);
    QCOMPARE(settings(d).minPinLength, std::uint64_t{6});
    QCOMPARE(fido_dev_set_pin_minlen(d.dev, 6, "12345678"), FIDO_OK);   // the same minimum again

    // The minimum counts characters: five of them are refused, six two-byte letters taken.
    QCOMPARE(fido_dev_set_pin(d.dev, "12345", "12345678"), FIDO_ERR_PIN_POLICY_VIOLATION);
    // The letter takes two bytes in UTF-8, so this PIN is 12 bytes long but has 6 characters,
    // exactly the minimum.
    QCOMPARE(fido_dev_set_pin(d.dev, "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", "12345678"), FIDO_OK);
}

void TestSoftAuthenticatorConfig::forcedChangeRefusesTokensUntilNewPin() {
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    Device d(port.path());
    // With no PIN set there is nothing to change, so the request is refused.
    QCOMPARE(fido_dev_force_pin_change(d.dev, nullptr), FIDO_ERR_PIN_NOT_SET);
    QCOMPARE(fido_dev_set_pin(d.dev, "1234", nullptr), FIDO_OK);
    QCOMPARE(fido_dev_force_pin_change(d.dev, "1234"), FIDO_OK);
    QVERIFY(settings(d).forcePinChange);

    // The right PIN gets no token (and costs no try); a wrong one still counts.
    QCOMPARE(metadata(d, "1234").result, FIDO_ERR_PIN_POLICY_VIOLATION);
    QCOMPARE(key.pinRetries(), 8);
    QCOMPARE(metadata(d, "9999").result, FIDO_ERR_PIN_INVALID);
    // Changing a setting and making a credential both need a token first, so both end in the same
    // refusal as the metadata.
    QCOMPARE(fido_dev_set_pin_minlen(d.dev, 6, "1234"), FIDO_ERR_PIN_POLICY_VIOLATION);
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("alice", 0), "1234"), FIDO_ERR_PIN_POLICY_VIOLATION);

    // The new PIN must be another one; then the key is usable again.
    QCOMPARE(fido_dev_set_pin(d.dev, "1234", "1234"), FIDO_ERR_PIN_POLICY_VIOLATION);
    // The refused attempt with the same PIN must not clear the demand for a change.
    QVERIFY(settings(d).forcePinChange);
    QCOMPARE(fido_dev_set_pin(d.dev, "5678", "1234"), FIDO_OK);
    QVERIFY(!settings(d).forcePinChange);
    QCOMPARE(metadata(d, "5678").result, FIDO_OK);
}

void TestSoftAuthenticatorConfig::raisingAboveThePinForcesAChange() {
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    Device d(port.path());
    QCOMPARE(fido_dev_set_pin(d.dev, "1234", nullptr), FIDO_OK);
    // The PIN has 4 characters and the new minimum is 6, so the key accepts the setting but
    // demands a new PIN. The old one still serves as proof for that change.
    QCOMPARE(fido_dev_set_pin_minlen(d.dev, 6, "1234"), FIDO_OK);
    const Settings s = settings(d);
    QCOMPARE(s.minPinLength, std::uint64_t{6});
    QVERIFY(s.forcePinChange);
    // Five characters miss the new minimum by one; the six below meet it and end the demand.
    QCOMPARE(fido_dev_set_pin(d.dev, "56789", "1234"), FIDO_ERR_PIN_POLICY_VIOLATION);
    QCOMPARE(fido_dev_set_pin(d.dev, "567890", "1234"), FIDO_OK);
    QVERIFY(!settings(d).forcePinChange);

    // Without a PIN the minimum is raised without one, and the first PIN must meet it.
    SoftAuthenticator fresh;
    sim::SoftFidoPort freshPort(fresh);
    Device f(freshPort.path());
    QCOMPARE(fido_dev_set_pin_minlen(f.dev, 8, nullptr), FIDO_OK);
    // There is no PIN that could be too short, so no change is demanded.
    QVERIFY(!settings(f).forcePinChange);
    QCOMPARE(fido_dev_set_pin(f.dev, "1234567", nullptr), FIDO_ERR_PIN_POLICY_VIOLATION);
    QCOMPARE(fido_dev_set_pin(f.dev, "12345678", nullptr), FIDO_OK);
}

void TestSoftAuthenticatorConfig::alwaysUvToggles() {
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    Device d(port.path());
    // Allowed without a PIN because none is set and the setting is still off.
    QCOMPARE(fido_dev_toggle_always_uv(d.dev, nullptr), FIDO_OK);
    QVERIFY(settings(d).alwaysUv);
    // Every credential now needs the PIN, and so does every further change.
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("alice", 0), nullptr), FIDO_ERR_PIN_NOT_SET);
    // The same call passed a moment ago. With the setting on it needs a PIN, and there is none
    // yet, so one has to be set before the setting can be turned off.
    QCOMPARE(fido_dev_toggle_always_uv(d.dev, nullptr), FIDO_ERR_PIN_REQUIRED);
    QCOMPARE(fido_dev_set_pin(d.dev, "1234", nullptr), FIDO_OK);
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("alice", 0), "1234"), FIDO_OK);
    QCOMPARE(fido_dev_toggle_always_uv(d.dev, "1234"), FIDO_OK);
    QVERIFY(!settings(d).alwaysUv);
    // The command carries no wanted value, it only flips the setting: off above, on again here.
    // The state therefore has to be read back after each call.
    QCOMPARE(fido_dev_toggle_always_uv(d.dev, "1234"), FIDO_OK);
    QVERIFY(settings(d).alwaysUv);
}

void TestSoftAuthenticatorConfig::credProtectStoredAndListed() {
    SoftAuthenticator key;
    sim::SoftFidoPort port(key);
    // fido_cred_verify_self checks that the key answers the level asked in its authenticator data.
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("plain", 0), nullptr), FIDO_OK);
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("optional", FIDO_CRED_PROT_UV_OPTIONAL), nullptr), FIDO_OK);
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("listed", FIDO_CRED_PROT_UV_OPTIONAL_WITH_ID), nullptr),
             FIDO_OK);
    QCOMPARE(sim::makePlatformCredential(port.path(), passkey("always", FIDO_CRED_PROT_UV_REQUIRED), nullptr), FIDO_OK);
    Device d(port.path());
    QCOMPARE(fido_dev_set_pin(d.dev, "1234", nullptr), FIDO_OK);
    const Listed listed = credentials(d, "example.com", "1234");
    QCOMPARE(listed.users, (QStringList{"plain|", "optional|", "listed|", "always|"}));
    // The first passkey asked for no level and is listed with 1, the same as the one that asked
    // for optional verification.
    QCOMPARE(listed.protections, (QList<int>{1, 1, 2, 3}));
}

void TestSoftAuthenticatorConfig::settingsSurviveRestartAndGoWithReset() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string file = dir.filePath("fido.state").toStdString();
    {
        // The block ends this key's life before the next one reads the file, as a restart would.
        SoftAuthenticator key;
        QVERIFY(key.useStateFile(file));
        sim::SoftFidoPort port(key);
        QCOMPARE(sim::makePlatformCredential(port.path(), passkey("always", FIDO_CRED_PROT_UV_REQUIRED), nullptr),
                 FIDO_OK);
        Device d(port.path());
        QCOMPARE(fido_dev_set_pin(d.dev, "123456", nullptr), FIDO_OK);
        // The forced change must come last: once it is demanded, this PIN gets no token and the
        // other settings would be refused.
        QCOMPARE(fido_dev_set_pin_minlen(d.dev, 5, "123456"), FIDO_OK);
        QCOMPARE(fido_dev_toggle_always_uv(d.dev, "123456"), FIDO_OK);
        QCOMPARE(fido_dev_force_pin_change(d.dev, "123456"), FIDO_OK);
    }
    SoftAuthenticator restarted;
    QVERIFY(restarted.loadState(file));
    sim::SoftFidoPort port(restarted);
    {
        Device d(port.path());
        const Settings s = settings(d);
        QCOMPARE(s.minPinLength, std::uint64_t{5});
        QVERIFY(s.alwaysUv);
        QVERIFY(s.forcePinChange);
        // The demand outlived the restart, so a new PIN comes first; only then can the passkeys be
        // listed.
        QCOMPARE(fido_dev_set_pin(d.dev, "654321", "123456"), FIDO_OK);
        QCOMPARE(credentials(d, "example.com", "654321").protections, QList<int>{3});
        // Comes after the checks of what was kept, since the reset takes the settings away. The
        // block then closes this handle before another is opened on the same port.
        QCOMPARE(fido_dev_reset(d.dev), FIDO_OK);
    }
    Device d(port.path());
    const Settings s = settings(d);
    // Back to the 4 that a fresh key reports, not the 5 that was stored.
    QCOMPARE(s.minPinLength, std::uint64_t{4});
    QVERIFY(!s.alwaysUv);
    QVERIFY(!s.forcePinChange);
}

QTEST_APPLESS_MAIN(TestSoftAuthenticatorConfig)
#include "tst_softauthenticator_config.moc"
