// The key health checks on the simulated key: what they find, that they use up no try,
// and that asking whether the management key is the factory one costs nothing.
#include "BuildSettings.h"
#include "KeyHealth.h"
#include "PivApplet.h"
#include "SimKeyFixture.h"
#include "SlotKeyCheck.h"
#include "TestCertificates.h"
#include "TransmitHook.h"

#include <QtTest>

using Kind = health::Item::Kind;
Q_DECLARE_METATYPE(Kind)

namespace {
const QString kFactoryKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
const QString kOtherKey = QStringLiteral("00112233445566778899AABBCCDDEEFF0011223344556677");

void setState(SimKeyFixture& k, const std::string& name, const std::string& value) {
    auto s = k.key->state();
    s[name] = value;
    k.key->setState(s);
}

void putCertificate(SimKeyFixture& k, const char* tag, const QDateTime& notAfter, EVP_PKEY* key = testcerts::ecKey()) {
    X509* cert = testcerts::make({{"CN", "Dated"}}, {}, static_cast<std::time_t>(notAfter.toSecsSinceEpoch()), 0, key);
    const QByteArray der = testcerts::der(cert);
    X509_free(cert);
    const QByteArray inner = QByteArray::fromHex("7082") +
                             QByteArray::fromHex(QByteArray::number(der.size(), 16).rightJustified(4, '0')) + der +
                             QByteArray::fromHex("710100FE00");
    const QByteArray object = QByteArray::fromHex("5382") +
                              QByteArray::fromHex(QByteArray::number(inner.size(), 16).rightJustified(4, '0')) + inner;
    setState(k, std::string("piv.object.") + tag, object.toHex().toStdString());
}

// Puts `key`'s private key into the slot, as an import (RSA-2048) or a generation would.
void putPrivateKey(SimKeyFixture& k, const char* slot, EVP_PKEY* key) {
    if (EVP_PKEY_is_a(key, "EC")) {
        unsigned char* der = nullptr;
        const int length = i2d_PrivateKey(key, &der);
        QVERIFY(length > 0);
        const QByteArray bytes(reinterpret_cast<const char*>(der), length);
        OPENSSL_free(der);
        setState(k, std::string("piv.key.") + slot + (EVP_PKEY_get_bits(key) == 384 ? ".ecP384" : ".ecP256"),
                 bytes.toHex().toStdString());
        return;
    }
    for (const char* component : {"n", "d"}) {
        BIGNUM* bn = nullptr;
        QVERIFY(EVP_PKEY_get_bn_param(key, component, &bn) == 1);
        QByteArray bytes(256, '\0');
        BN_bn2binpad(bn, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
        BN_clear_free(bn);
        setState(k, std::string("piv.key.") + slot + (component[0] == 'n' ? ".modulus" : ".exponent"),
                 bytes.toHex().toStdString());
    }
}

QList<Kind> kinds(const std::vector<health::Item>& items) {
    QList<Kind> out;
    for (const auto& i : items) out << i.kind;
    return out;
}
}  // namespace

class TestKeyHealth : public QObject {
    Q_OBJECT

private slots:
    // Wrong management keys do not count down to a block: the simulated key, like an
    // SP 800-73-4 card, keeps no retry counter for 9B. So the factory-key check is free.
    void managementKeyHasNoRetryCounter() {
        SimKeyFixture k;
        for (int i = 0; i < 20; ++i) QCOMPARE(health::managementKeyIs(k.card.get(), kOtherKey), std::optional<bool>(false));
        QCOMPARE(health::managementKeyIs(k.card.get(), kFactoryKey), std::optional<bool>(true));
        const auto s = k.key->state();
        for (const auto& [name, value] : s) QVERIFY2(name.find("mgmtKeyTries") == std::string::npos, name.c_str());
        QCOMPARE(k.state("piv.pinTries"), std::string("3"));
        QCOMPARE(k.state("piv.pukTries"), std::string("3"));
        QCOMPARE(k.pcsc.openHandleCount(), 0);

        setState(k, "piv.mgmtKey", kOtherKey.toStdString());
        QCOMPARE(health::managementKeyIs(k.card.get(), kFactoryKey), std::optional<bool>(false));
        QCOMPARE(health::managementKeyIs(k.card.get(), "12AB"), std::optional<bool>());  // not a key
        QCOMPARE(health::managementKeyIs(nullptr, kFactoryKey), std::optional<bool>());
    }

    // Finding the factory key authenticates with it; that authority must not stay on the card
    // for whoever sends the next command (the key keeps it across a new SELECT, as a PIV card
    // does). A refused key unlocked nothing, so the card is not reset under other programs.
    void factoryKeyCheckLeavesNoAuthority() {
        SimKeyFixture k;
        CardConnection other(k.pcsc, k.context, SimKeyFixture::kReader);
        QCOMPARE(other.connectShared(), LONG(SCARD_S_SUCCESS));
        LONG transmitted = SCARD_S_SUCCESS;
        const auto send = [&](const SimKeyFixture::Bytes& command) {
            SimKeyFixture::Bytes answer(258);
            DWORD length = static_cast<DWORD>(answer.size());
            transmitted = other.transmit(command.data(), command.size(), answer.data(), &length);
            answer.resize(length);
            return transmitted == SCARD_S_SUCCESS ? int(apdutext::swOf(answer)) : -1;
        };
        const SimKeyFixture::Bytes select(std::begin(piv::kSelectPiv), std::end(piv::kSelectPiv));
        const SimKeyFixture::Bytes putData = hexBytes("00DB3FFF075C035FC1055300");  // needs the management key

        QCOMPARE(health::managementKeyIs(k.card.get(), kOtherKey), std::optional<bool>(false));
        QCOMPARE(send(select), 0x9000);  // no reset came in between

        QCOMPARE(health::managementKeyIs(k.card.get(), kFactoryKey), std::optional<bool>(true));
        QCOMPARE(send(select), -1);
        QCOMPARE(transmitted, LONG(SCARD_W_RESET_CARD));
        other.disconnectLeave();
        QCOMPARE(other.connectShared(), LONG(SCARD_S_SUCCESS));
        QCOMPARE(send(select), 0x9000);
        QCOMPARE(send(putData), 0x6982);
        other.disconnectLeave();
    }

    void findings_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QList<Kind>>("expected");
        QTest::addColumn<QString>("text");
        QTest::newRow("factory key") << "factory" << QList<Kind>{Kind::FactoryManagementKey}
                                     << "The PIV management key is still the factory default";
        QTest::newRow("no FIDO2 PIN") << "no fido pin" << QList<Kind>{Kind::NoFidoPin} << "No FIDO2 PIN is set";
        QTest::newRow("PIN blocked") << "blocked" << QList<Kind>{Kind::PinBlocked}
                                     << "PIV PIN blocked: unblock it with the PUK";
        QTest::newRow("one PIN try") << "1 try" << QList<Kind>{Kind::FewPinTries} << "Only 1 PIV PIN try left";
        QTest::newRow("two PIN tries") << "2 tries" << QList<Kind>{Kind::FewPinTries} << "Only 2 PIV PIN tries left";
        // 9E's certificate (P-256) has no key in the slot either.
        QTest::newRow("certificates") << "certs"
                                      << QList<Kind>{Kind::CertificateExpiringSoon, Kind::CertificateExpired,
                                                     Kind::CertificateWithoutKey}
                                      << "Authentication certificate expires in 12 days (ECC P-256 key)";
        QTest::newRow("all well") << "well" << QList<Kind>{} << "";
        QTest::newRow("everything") << "everything"
                                    << QList<Kind>{Kind::PinBlocked, Kind::FactoryManagementKey, Kind::NoFidoPin}
                                    << "PIV PIN blocked: unblock it with the PUK";
    }
    void findings() {
        QFETCH(QString, condition);
        QFETCH(QList<Kind>, expected);
        QFETCH(QString, text);
        SimKeyFixture k;
        const bool factory = condition == "factory" || condition == "everything";
        if (!factory) setState(k, "piv.mgmtKey", kOtherKey.toStdString());
        if (condition == "blocked" || condition == "everything") setState(k, "piv.pinTries", "0");
        if (condition == "1 try") setState(k, "piv.pinTries", "1");
        if (condition == "2 tries") setState(k, "piv.pinTries", "2");
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (condition == "certs") {
            putCertificate(k, "5FC105", now.addDays(12));
            putCertificate(k, "5FC10A", now.addDays(200));
            putCertificate(k, "5FC101", now.addDays(-1));
        }
        const std::string pinTries = k.state("piv.pinTries");

        health::Inputs in;
        in.card = k.card.get();
        in.fidoPinSet = !(condition == "no fido pin" || condition == "everything");
        in.factoryManagementKey = kFactoryKey;
        in.now = now;
        const auto items = health::check(in);
        QCOMPARE(kinds(items), expected);
        if (!items.empty()) QCOMPARE(items.front().text + health::keyNote(items.front()), text);
        QCOMPARE(k.state("piv.pinTries"), pinTries);   // no try used
        QCOMPARE(k.state("piv.pukTries"), std::string("3"));
    }

    // A retired slot's certificate past its end is kept to decrypt older messages: shown
    // apart, never among the problems. Only the retired slots the Key History names count.
    void retiredCertificatesAreShownNotCounted() {
        SimKeyFixture k;
        setState(k, "piv.mgmtKey", kOtherKey.toStdString());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        putCertificate(k, "5FC10D", now.addDays(-30));   // 82, expired
        putCertificate(k, "5FC10E", now.addDays(5));     // 83, soon
        putCertificate(k, "5FC10F", now.addDays(-2));    // 84, beyond what the history names
        putCertificate(k, "5FC105", now.addDays(-1));    // 9A, expired: a problem as before
        setState(k, "piv.object.5FC10C", "5308C10102C20100FE00");
        health::Inputs in;
        in.card = k.card.get();
        in.fidoPinSet = true;
        in.factoryManagementKey = kFactoryKey;
        in.now = now;
        std::vector<health::Item> shown;
        const auto items = health::check(in, &shown);
        QCOMPARE(kinds(items), QList<Kind>{Kind::CertificateExpired});
        QCOMPARE(items.front().keyId, 0x9A);
        QCOMPARE(kinds(shown), (QList<Kind>{Kind::CertificateExpired, Kind::CertificateExpiringSoon}));
        QCOMPARE(shown.at(0).keyId, 0x82);
        QVERIFY2(shown.at(0).text.startsWith(QLatin1String("Retired Key Management 1 certificate expired on ")),
                 qPrintable(shown.at(0).text));
        QVERIFY(shown.at(0).text.endsWith(QLatin1String(", kept to decrypt older messages")));
        QCOMPARE(shown.at(1).text, QStringLiteral("Retired Key Management 2 certificate expires in 5 days, kept to decrypt older messages"));
        QCOMPARE(shown.at(1).page, QStringLiteral("PivCertificates"));
        // Without a place for them they are left out; the problems stay the same.
        QCOMPARE(kinds(health::check(in)), QList<Kind>{Kind::CertificateExpired});
    }

    void eachItemNamesItsPage() {
        SimKeyFixture k;
        setState(k, "piv.pinTries", "0");
        putCertificate(k, "5FC10B", QDateTime::currentDateTimeUtc().addDays(3));
        health::Inputs in{k.card.get(), false, kFactoryKey, QDateTime::currentDateTimeUtc()};
        QStringList pages;
        for (const auto& item : health::check(in)) pages << item.page;
        QCOMPARE(pages, (QStringList{"PivPinUnblock", "PivManagementKey", "Fido2", "PivCertificates"}));
    }

    // A certificate whose private key was never put into its slot. The card authentication
    // slot uses its key without a PIN, so the key is asked (no try used), whatever its kind;
    // the other slots are not asked at all. The finding names the key's kind, and where it
    // was made when this program made it.
    void certificateWithoutKey_data() {
        QTest::addColumn<QString>("slot");         // the certificate's slot
        QTest::addColumn<QString>("keyInSlot");    // "same", "other" (of the same kind), "RSA" or "none"
        QTest::addColumn<QString>("certificateKey");  // "RSA", "P-256" or "P-384"
        QTest::addColumn<bool>("madeHere");        // the program remembers making the certificate's key on the card
        QTest::addColumn<QString>("found");        // the finding's text; empty for none
        QTest::addColumn<bool>("asked");           // a GENERAL AUTHENTICATE went to the slot
        const QString without = QStringLiteral("Card Authentication certificate has no matching private key");
        QTest::newRow("9E, its key") << "9E" << "same" << "RSA" << false << "" << true;
        QTest::newRow("9E, no key") << "9E" << "none" << "RSA" << false << without + " (RSA 2048 key)" << true;
        QTest::newRow("9E, another key") << "9E" << "other" << "RSA" << false << without + " (RSA 2048 key)" << true;
        QTest::newRow("9E, its P-256 key") << "9E" << "same" << "P-256" << false << "" << true;
        QTest::newRow("9E, its P-384 key") << "9E" << "same" << "P-384" << false << "" << true;
        QTest::newRow("9E, P-256 made here, another key")
            << "9E" << "other" << "P-256" << true << without + " (ECC P-256 key, made here on the card)" << true;
        QTest::newRow("9E, P-256, an RSA key") << "9E" << "RSA" << "P-256" << false << without + " (ECC P-256 key)" << true;
        QTest::newRow("9A, no key") << "9A" << "none" << "RSA" << false << "" << false;
    }
    void certificateWithoutKey() {
        QFETCH(QString, slot);
        QFETCH(QString, keyInSlot);
        QFETCH(QString, certificateKey);
        QFETCH(bool, madeHere);
        QFETCH(QString, found);
        QFETCH(bool, asked);
        SimKeyFixture k;
        setState(k, "piv.mgmtKey", kOtherKey.toStdString());
        const bool rsa = certificateKey == "RSA";
        const ossl::EvpPkeyPtr p384(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-384"));
        EVP_PKEY* certKey = rsa ? testcerts::rsaKey() : certificateKey == "P-256" ? testcerts::ecKey() : p384.get();
        const ossl::EvpPkeyPtr other(rsa ? EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048))
                                         : EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", qPrintable(certificateKey)));
        putCertificate(k, slot == "9E" ? "5FC101" : "5FC105", QDateTime::currentDateTimeUtc().addYears(2), certKey);
        // A key of another kind than the certificate's: the card refuses the certificate's algorithm.
        if (keyInSlot == "RSA") putPrivateKey(k, qPrintable(slot), testcerts::rsaKey());
        if (keyInSlot == "same" || keyInSlot == "other")
            putPrivateKey(k, qPrintable(slot), keyInSlot == "same" ? certKey : other.get());
        k.key->clearReceived();

        certs::KeyOrigins origins;
        if (madeHere) {
            X509* made = testcerts::make({{"CN", "Made"}}, {}, 0, 0, certKey);
            origins.remember(0x9e, made, certs::KeyOrigin::OnCard);
            X509_free(made);
        }
        health::Inputs in{k.card.get(), true, kFactoryKey, QDateTime::currentDateTimeUtc(), &origins};
        const auto items = health::check(in);
        QCOMPARE(kinds(items), found.isEmpty() ? QList<Kind>{} : QList<Kind>{Kind::CertificateWithoutKey});
        if (!found.isEmpty()) {
            QCOMPARE(items.front().text + health::keyNote(items.front()), found);
            QCOMPARE(items.front().keyId, 0x9e);
            QCOMPARE(items.front().page, QStringLiteral("PivCertificates"));
        }
        bool generalAuthenticate = false;
        for (const auto& c : k.received()) generalAuthenticate |= c.size() > 3 && c[1] == 0x87 && c[3] != 0x9B;
        QCOMPARE(generalAuthenticate, asked);
        QCOMPARE(k.state("piv.pinTries"), std::string("3"));
        QCOMPARE(k.pcsc.openHandleCount(), 0);
    }

    // The 9E key check sends a chained command and takes its answer in parts. Another program
    // sharing the card gets no command in between (pcscd makes it wait; here it is refused),
    // and the card is not reset under it afterwards: using the slot's key unlocks nothing.
    void slotKeyCheckHoldsTheCardWithoutReset() {
        SimKeyFixture k;
        putPrivateKey(k, "9E", testcerts::rsaKey());
        X509* certificate = testcerts::make({{"CN", "Door"}}, {}, 0, 0, testcerts::rsaKey());
        CardConnection other(k.pcsc, k.context, SimKeyFixture::kReader);
        QCOMPARE(other.connectShared(), LONG(SCARD_S_SUCCESS));
        const SimKeyFixture::Bytes select(std::begin(piv::kSelectPiv), std::end(piv::kSelectPiv));
        const auto otherSends = [&] {
            SimKeyFixture::Bytes answer(258);
            DWORD length = static_cast<DWORD>(answer.size());
            return other.transmit(select.data(), select.size(), answer.data(), &length);
        };

        TransmitHook hooked(k.pcsc);
        CardConnection checker(hooked, k.context, SimKeyFixture::kReader);
        QStringList exchanges, interleaved;
        hooked.afterTransmit = [&](SCARDHANDLE, const std::uint8_t* command, DWORD, LONG, const std::uint8_t*, DWORD) {
            exchanges << QByteArray(reinterpret_cast<const char*>(command), 4).toHex();
            const LONG rv = otherSends();
            if (rv != SCARD_E_SHARING_VIOLATION) interleaved << QStringLiteral("after %1: %2").arg(exchanges.last()).arg(rv);
        };
        QCOMPARE(health::cardAuthenticationKeyOf(&checker, certificate), health::SlotKey::Matches);
        X509_free(certificate);
        // SELECT, GENERAL AUTHENTICATE in two parts, GET RESPONSE for the rest of the answer.
        QCOMPARE(exchanges, (QStringList{"00a40400", "1087079e", "0087079e", "00c00000"}));
        QVERIFY2(interleaved.isEmpty(), qPrintable(interleaved.join("; ")));
        QCOMPARE(otherSends(), LONG(SCARD_S_SUCCESS));   // not reset
        QCOMPARE(k.pcsc.openHandleCount(), 1);           // the other program's alone
        other.disconnectLeave();
    }

    // A list kept up to date with changes made after the read: mended items go (a
    // certificate's of its own slot alone); a FIDO2 reset brings "No FIDO2 PIN is set" back
    // in check()'s order.
    void keptUpToDate() {
        const auto item = [](Kind kind, int keyId = 0) { return health::Item{kind, keyId, {}, {}}; };
        std::vector<health::Item> items{item(Kind::FewPinTries), item(Kind::FactoryManagementKey),
                                        item(Kind::CertificateExpired, 0x9a), item(Kind::CertificateExpiringSoon, 0x9c)};
        health::fidoPinRemoved(items);
        health::fidoPinRemoved(items);
        QCOMPARE(kinds(items), (QList<Kind>{Kind::FewPinTries, Kind::FactoryManagementKey, Kind::NoFidoPin,
                                            Kind::CertificateExpired, Kind::CertificateExpiringSoon}));
        QCOMPARE(items[2].text, QStringLiteral("No FIDO2 PIN is set"));
        QCOMPARE(items[2].page, QStringLiteral("Fido2"));

        health::mended(items, {Kind::CertificateExpired, Kind::CertificateExpiringSoon}, 0x9c);
        health::mended(items, {Kind::PinBlocked, Kind::FewPinTries});
        QCOMPARE(kinds(items), (QList<Kind>{Kind::FactoryManagementKey, Kind::NoFidoPin, Kind::CertificateExpired}));
        QCOMPARE(items.back().keyId, 0x9a);
    }

    // Without a key (or a FIDO2 answer) nothing is claimed.
    void nothingKnown() {
        health::Inputs in{nullptr, std::nullopt, kFactoryKey, QDateTime::currentDateTimeUtc()};
        QVERIFY(health::check(in).empty());
    }
};

QTEST_GUILESS_MAIN(TestKeyHealth)
#include "tst_keyhealth.moc"
