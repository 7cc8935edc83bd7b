// Keys made on the simulated key: generation with its card-signed certificate, requests
// signed by the card, the checks on the public key the card hands back, and the OpenSSH
// form of a slot's key (judged by ssh-keygen itself).
#include "BuildSettings.h"
#include "CertificateRequest.h"
#include "OnCardGeneration.h"
#include "OpenSslPtr.h"
#include "SimKeyFixture.h"
#include "SlotKeyInfo.h"
#include "SlotKeys.h"
#include "sim/piv/SimPivApplet.h"
#include "TestCertificates.h"

#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace apdutext;

namespace {
// The defaults the simulated key is expected to start with: the tests that should succeed log in
// with both without setting them first.
const QString kDefaultKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
const QString kPin = QString::fromLatin1(buildsettings::kDefaultPivPin);
// Eight characters, so it is within the PIN length limit and really reaches the card: it costs a
// try, which the tests see as 2 left.
const QString kWrongPin = QStringLiteral("00000000");

// Names a slot's data object as the simulated key's state does: 0x9A gives "5FC105". The tag is
// dereferenced unchecked, so the slot must be one that has an object. Six hex digits and the
// closing zero fit in the 8 bytes.
std::string tagOf(int slot) {
    const auto tag = piv::slotObjectTag(slot);
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", (*tag)[0], (*tag)[1], (*tag)[2]);
    return text;
}

// The certificate inside the slot's object on the key, parsed.
ossl::X509Ptr certificateOnKey(const SimKeyFixture& k, int slot) {
    // The state holds the object as hex text. A slot without an object gives an empty text, which
    // ends as nullptr just below.
    const Bytes object = hx(QString::fromStdString(k.state("piv.object." + tagOf(slot))));
    // 53 L 70 L cert ...
    if (object.size() < 8) return nullptr;
    // Starts behind the 53 tag. For 53 82 hi lo 70 82 hi lo 30 ..., `at` goes 1, 4, 5, 8 and stops
    // on the certificate's own 30. It can't pass 8, so the size check above keeps the subtraction
    // below from wrapping.
    std::size_t at = 1;
    // Steps over a BER length without using its value: one byte for the short form, one more after
    // 81, two more after 82.
    auto skip = [&object](std::size_t& i) {
        const std::uint8_t b = object[i++];
        if (b == 0x81) i += 1;
        if (b == 0x82) i += 2;
    };
    skip(at);
    ++at;  // 70
    skip(at);
    const unsigned char* in = object.data() + at;
    // Everything left in the object is offered, but d2i_X509 stops at the end the certificate's
    // own DER length gives, so fields after it do no harm. Bytes that don't parse give a null
    // pointer.
    return ossl::X509Ptr(d2i_X509(nullptr, &in, static_cast<long>(object.size() - at)));
}

// The instruction bytes (INS) of the commands the key received, in order.
QString instructions(const SimKeyFixture& k) {
    // Only the first of each instruction is kept, so A4 20 87 20 87 reads "A4 20 87". A repeated
    // step can't be seen here and has to be counted in received() itself.
    QStringList ins;
    for (const auto& c : k.received()) ins << QString::asprintf("%02X", c.size() > 1 ? c[1] : 0);
    ins.removeDuplicates();
    return ins.join(' ');
}

// A 7F49 template around `items`.
Bytes publicTemplate(const Bytes& items) {
    // The length takes the shortest BER form: 67 bytes of P-256 point item give 7F 49 43, while
    // 265 bytes of RSA items (256-byte modulus, 3-byte exponent) give 7F 49 82 01 09.
    Bytes out = hx("7F 49");
    if (items.size() >= 0x100) out = out + Bytes{0x82, std::uint8_t(items.size() >> 8), std::uint8_t(items.size())};
    else if (items.size() >= 0x80) out = out + Bytes{0x81, std::uint8_t(items.size())};
    else out.push_back(std::uint8_t(items.size()));
    return out + items;
}

// Modulus under tag 81, exponent under 82. The modulus length is written in the two-byte form, 82
// 01 00 for 256 bytes; the exponent length is a single byte, so it must stay under 128.
Bytes rsaItems(const Bytes& n, const Bytes& e) {
    return hx("81 82") + Bytes{std::uint8_t(n.size() >> 8), std::uint8_t(n.size())} + n + Bytes{0x82, std::uint8_t(e.size())} + e;
}

// Big-endian and without leading zeros, so a 2048-bit modulus comes out as exactly 256 bytes with
// the top bit set. OpenSSL allocates the number because `bn` starts as null, and it is freed here.
Bytes bnBytes(EVP_PKEY* key, const char* name) {
    BIGNUM* bn = nullptr;
    EVP_PKEY_get_bn_param(key, name, &bn);
    Bytes out(static_cast<std::size_t>(BN_num_bytes(bn)));
    BN_bn2bin(bn, out.data());
    BN_free(bn);
    return out;
}

// Room for the largest point used, an uncompressed P-384 one: 1 + 2 * 48 = 97 bytes. A P-256 point
// is cut down to its 65.
Bytes pointOf(EVP_PKEY* key) {
    Bytes point(97);
    std::size_t length = 0;
    EVP_PKEY_get_octet_string_param(key, "encoded-pub-key", point.data(), point.size(), &length);
    point.resize(length);
    return point;
}

// Text of the first entry of that kind, empty if there is none. It is converted to UTF-8 because a
// name entry may be stored in one of several ASN.1 string types; the converted copy belongs to the
// caller and is freed here.
QString entryText(X509_NAME* name, int nid) {
    const int index = X509_NAME_get_index_by_NID(name, nid, -1);
    if (index < 0) return {};
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index)));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), length);
    OPENSSL_free(utf8);
    return text;
}

}  // namespace

// Each test that needs a card builds its own simulated one, so no state passes between tests.
// Results are judged from outside the code under test where possible: by the commands the key
// received, the objects left in its state, OpenSSL's parsing and verifying, and ssh-keygen.
class TestOnCardKeys : public QObject {
    Q_OBJECT

    certs::OnCardResult generate(SimKeyFixture& k, SlotCertificates& cells, int slot, piv::KeyAlgorithm alg,
                                 const QString& pin = kPin, int* changed = nullptr) {
        // Generates with the default management key. `changed`, if given, counts how often the
        // change callback runs, so a test can require exactly one call on success.
        return certs::generateOnCard(k.card.get(), cells, kDefaultKey, pin, slot, alg, [changed] {
            if (changed != nullptr) ++*changed;
        });
    }

private slots:
    void generatesOnTheCardAndTheCardSignsTheCertificate_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("alg");
        QTest::addColumn<QString>("sent");  // the instructions, in the order first sent
        QTest::addColumn<int>("signatureNid");
        // Only RSA needs C0 (GET RESPONSE): a 256-byte modulus with its tags doesn't fit in one
        // short reply, while an EC point does.
        QTest::newRow("RSA-2048 in 9A") << 0x9A << 0x07 << "A4 20 87 47 C0 DB" << NID_sha256WithRSAEncryption;
        QTest::newRow("P-256 in 9C") << 0x9C << 0x11 << "A4 20 87 47 DB" << NID_ecdsa_with_SHA256;
        QTest::newRow("P-384 in 9D") << 0x9D << 0x14 << "A4 20 87 47 DB" << NID_ecdsa_with_SHA384;
        // 9E's key signs without a PIN, so 20 (VERIFY) must not appear at all.
        QTest::newRow("P-256 in 9E, no PIN") << 0x9E << 0x11 << "A4 87 47 DB" << NID_ecdsa_with_SHA256;
    }
    void generatesOnTheCardAndTheCardSignsTheCertificate() {
        QFETCH(int, slot);
        QFETCH(int, alg);
        QFETCH(QString, sent);
        QFETCH(int, signatureNid);
        SimKeyFixture k;
        SlotCertificates cells;
        int changed = 0;
        const auto result = generate(k, cells, slot, piv::KeyAlgorithm(alg), slot == 0x9E ? QString() : kPin, &changed);
        QCOMPARE(int(result.kind), int(certs::OnCardResult::Kind::Done));
        QCOMPARE(changed, 1);
        QCOMPARE(instructions(k), sent);
        // 9C's PIN is verified a second time, right before the signature.
        int verifies = 0;
        // Counted over all commands, since instructions() hides repeats: 2 for 9C, 0 for 9E, 1 for
        // the other slots.
        for (const auto& c : k.received()) verifies += c[1] == 0x20 ? 1 : 0;
        QCOMPARE(verifies, slot == 0x9C ? 2 : slot == 0x9E ? 0 : 1);
        QCOMPARE(k.received().front(), hx("00 A4 04 00 0B A0 00 00 03 08 00 00 10 00 01 00"));
        // The command must name both slot and algorithm. P-256 in 9C is 00 47 00 9C 05 AC 03 80 01
        // 11 00: P2 is the slot, and the AC template holds the algorithm under tag 80.
        bool generateSent = false;
        for (const auto& c : k.received())
            generateSent |= c == hx("00 47 00") + Bytes{std::uint8_t(slot)} + hx("05 AC 03 80 01") + Bytes{std::uint8_t(alg)} + hx("00");
        QVERIFY(generateSent);
        // No private key left the card: nothing imported.
        for (const auto& c : k.received()) QVERIFY(c[1] != 0xF3);

        // Read back from the key's own object, then compared with the copy in `cells`: the two
        // must be the same certificate, or the program would show something the card doesn't hold.
        const ossl::X509Ptr onKey = certificateOnKey(k, slot);
        QVERIFY(onKey);
        QVERIFY(cells.get(slot) != nullptr);
        QCOMPARE(X509_cmp(onKey.get(), cells.get(slot)->certificate()), 0);
        // Borrowed from the certificate, so it is valid only as long as `onKey` lives. The request
        // further down is checked against it too.
        EVP_PKEY* publicKey = X509_get0_pubkey(onKey.get());
        QCOMPARE(X509_verify(onKey.get(), publicKey), 1);  // signed by the card with the new key
        QCOMPARE(X509_get_signature_nid(onKey.get()), signatureNid);
        QCOMPARE(certs::keyTypeText(onKey.get()), QString::fromLatin1(piv::keyAlgorithmText(piv::KeyAlgorithm(alg))));
        QCOMPARE(entryText(X509_get_subject_name(onKey.get()), NID_commonName), QStringLiteral("Admin"));
        // Subject equal to issuer, together with the signature check above, makes the certificate
        // self-signed.
        QCOMPARE(X509_NAME_cmp(X509_get_subject_name(onKey.get()), X509_get_issuer_name(onKey.get())), 0);
        const ossl::BignumPtr serial(ASN1_INTEGER_to_BN(X509_get0_serialNumber(onKey.get()), nullptr));
        // Exactly 128 bits means that the top bit of the serial number is set; a shorter number
        // would fail here.
        QCOMPARE(BN_num_bits(serial.get()), 128);
        int days = 0, seconds = 0;
        QCOMPARE(ASN1_TIME_diff(&days, &seconds, X509_get0_notBefore(onKey.get()), X509_get0_notAfter(onKey.get())), 1);
        // ASN1_TIME_diff splits the span into whole days and leftover seconds. Only the days are
        // compared.
        QCOMPARE(days, 365);

        // The key stays in the slot: a request for it verifies with the certificate's key.
        certs::RequestSubject subject;
        subject.commonName = QStringLiteral("Jane Doe");
        const auto request = certs::makeRequest(k.card.get(), slot, slot == 0x9E ? QString() : kPin, subject);
        QCOMPARE(int(request.kind), int(certs::RequestResult::Kind::Done));
        const ossl::BioPtr bio(BIO_new_mem_buf(request.pem.constData(), request.pem.size()));
        const ossl::X509ReqPtr parsed(PEM_read_bio_X509_REQ(bio.get(), nullptr, nullptr, nullptr));
        QVERIFY(parsed);
        // First the signature is checked with the key from the certificate, then the key inside
        // the request is compared with it: a request that is only consistent with itself would not
        // be enough.
        QCOMPARE(X509_REQ_verify(parsed.get(), publicKey), 1);
        QCOMPARE(EVP_PKEY_eq(X509_REQ_get0_pubkey(parsed.get()), publicKey), 1);
    }

    // `triesLeft` is -1 wherever the card gave no verdict on the PIN. A wrong PIN takes the fresh
    // counter to 2.
    void nothingChangesWhenAStepIsRefused_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("triesLeft");
        QTest::newRow("wrong PIN") << "pin" << int(certs::OnCardResult::Kind::WrongPin) << 2;
        QTest::newRow("PIN over 8 characters") << "long pin" << int(certs::OnCardResult::Kind::BadPin) << -1;
        QTest::newRow("wrong management key") << "key" << int(certs::OnCardResult::Kind::WrongManagementKey) << -1;
        QTest::newRow("card without GENERATE") << "6D00" << int(certs::OnCardResult::Kind::NotSupported) << -1;
        QTest::newRow("GENERATE refused") << "6A80" << int(certs::OnCardResult::Kind::Failed) << -1;
    }
    void nothingChangesWhenAStepIsRefused() {
        QFETCH(QString, fault);
        QFETCH(int, kind);
        QFETCH(int, triesLeft);
        SimKeyFixture k;
        SlotCertificates cells;
        auto* applet = k.key->applet<sim::SimPivApplet>();
        // The simulated applet answers GENERATE (47) with this status. 6D00 says the instruction
        // is unknown and must be told apart from other refusals such as 6A80, which count as a
        // plain failure.
        if (fault == "6D00") applet->forceStatus(0x47, 0x6D00);
        if (fault == "6A80") applet->forceStatus(0x47, 0x6A80);
        const QString pin = fault == "pin" ? kWrongPin : fault == "long pin" ? QStringLiteral("123456789") : kPin;
        const QString key = fault == "key" ? QString("0123456789abcdef").repeated(3) : kDefaultKey;
        int changed = 0;
        const auto result = certs::generateOnCard(k.card.get(), cells, key, pin, 0x9A, piv::KeyAlgorithm::EccP256,
                                                  [&changed] { ++changed; });
        QCOMPARE(int(result.kind), kind);
        QCOMPARE(result.triesLeft, triesLeft);
        // A refused step must leave all four places untouched: no callback, no certificate in
        // memory, no object on the key and no key in the slot.
        QCOMPARE(changed, 0);
        QVERIFY(cells.get(0x9A) == nullptr);
        QCOMPARE(k.state("piv.object.5FC105"), std::string());
        QCOMPARE(k.state("piv.key.9A.ecP256"), std::string());
        // The length is judged before anything but the SELECT is sent, so a PIN of 9 characters
        // costs no try.
        if (fault == "long pin") QCOMPARE(k.received().size(), std::size_t(1));  // the SELECT alone
    }

    // What the card hands back is checked before anything is made of it.
    void publicKeyTemplatesAreChecked_data() {
        QTest::addColumn<int>("alg");
        QTest::addColumn<QByteArray>("templateBytes");
        QTest::addColumn<bool>("accepted");
        // Not freed here: the keys from testcerts are shared, and further calls hand out the same
        // one.
        EVP_PKEY* rsa = testcerts::rsaKey();
        const Bytes n = bnBytes(rsa, "n");
        const Bytes e = bnBytes(rsa, "e");
        // Stores the template as a QByteArray, a type Qt Test can keep in a data column; the test
        // turns it back into bytes.
        auto row = [](const char* name, int alg, const Bytes& t, bool ok) {
            QTest::newRow(name) << alg << QByteArray(reinterpret_cast<const char*>(t.data()), int(t.size())) << ok;
        };
        row("RSA-2048", 0x07, publicTemplate(rsaItems(n, e)), true);
        // The top byte 01 adds one bit to the 255 * 8 = 2040 below it. The modulus is still 256
        // bytes long, so counting bytes alone would let it through.
        Bytes shortN = n;
        shortN[0] = 0x01;  // 2041 bits
        row("RSA modulus under 2048 bits", 0x07, publicTemplate(rsaItems(shortN, e)), false);
        // 01 00 00 is 65536. An RSA exponent must be odd, and 1, in the next row, would leave a
        // message unchanged.
        row("RSA even exponent", 0x07, publicTemplate(rsaItems(n, hx("01 00 00"))), false);
        row("RSA exponent 1", 0x07, publicTemplate(rsaItems(n, hx("01"))), false);
        row("RSA without exponent", 0x07, publicTemplate(hx("81 82 01 00") + n), false);
        row("RSA with bytes after the template", 0x07, publicTemplate(rsaItems(n, e)) + hx("00"), false);
        row("RSA template for an EC key", 0x11, publicTemplate(rsaItems(n, e)), false);
        const Bytes p256 = pointOf(testcerts::ecKey());
        row("P-256 point", 0x11, publicTemplate(Bytes{0x86, std::uint8_t(p256.size())} + p256), true);
        Bytes offCurve = p256;
        // Flips the lowest bit of y. The leading 04 and the length stay right, so only checking
        // the curve equation can find it.
        offCurve.back() ^= 0x01;
        row("P-256 point off the curve", 0x11, publicTemplate(Bytes{0x86, std::uint8_t(offCurve.size())} + offCurve), false);
        row("P-256 point as P-384", 0x14, publicTemplate(Bytes{0x86, std::uint8_t(p256.size())} + p256), false);
        // The leading byte and the 32 bytes of x. Since x comes from a real point, 02 with it
        // names a point on the curve: it is refused for its form, not its value.
        Bytes compressed(p256.begin(), p256.begin() + 33);
        compressed[0] = 0x02;
        row("compressed point", 0x11, publicTemplate(Bytes{0x86, 33} + compressed), false);
        // Announces 0x43 = 67 bytes and a point of 0x41 = 65, but only three bytes follow the
        // outer length.
        row("template cut short", 0x11, hx("7F 49 43 86 41 04"), false);
        row("other tag", 0x11, hx("7F 48 02 86 00"), false);
    }
    void publicKeyTemplatesAreChecked() {
        QFETCH(int, alg);
        QFETCH(QByteArray, templateBytes);
        QFETCH(bool, accepted);
        const auto key = piv::publicKeyFromTemplate(piv::KeyAlgorithm(alg),
                                                    reinterpret_cast<const std::uint8_t*>(templateBytes.constData()),
                                                    std::size_t(templateBytes.size()));
        // A refused template gives a null key.
        QCOMPARE(key != nullptr, accepted);
    }

    void requestNamesGoThroughOpenSslsNameApi() {
        SimKeyFixture k;
        SlotCertificates cells;
        QCOMPARE(int(generate(k, cells, 0x9D, piv::KeyAlgorithm::EccP384).kind), int(certs::OnCardResult::Kind::Done));
        QString problem;
        // Unescaped, the text has "\," for a comma inside the name and "\\" for one backslash.
        // "/CN=x" and "+O=y" are ordinary characters of the common name and must not start fields
        // of their own.
        auto subject = certs::parseSubject(QStringLiteral("CN=Jürgen \\, Ltd/CN=x+O=y,O=Ex\\\\ample,OU=Staff,C=de,E=j@example.com"),
                                           &problem);
        QVERIFY2(subject.has_value(), qPrintable(problem));
        QVERIFY(certs::parseAltNames(QStringLiteral("email:j@example.com,dns:host.example.com"), *subject, &problem));
        // Forgets the commands of the generation, so the list at the end shows those of the
        // request alone.
        k.key->clearReceived();
        const auto request = certs::makeRequest(k.card.get(), 0x9D, kPin, *subject);
        QCOMPARE(int(request.kind), int(certs::RequestResult::Kind::Done));
        QVERIFY(request.pem.startsWith("-----BEGIN CERTIFICATE REQUEST-----\n"));
        const ossl::BioPtr bio(BIO_new_mem_buf(request.pem.constData(), request.pem.size()));
        const ossl::X509ReqPtr parsed(PEM_read_bio_X509_REQ(bio.get(), nullptr, nullptr, nullptr));
        QVERIFY(parsed);
        X509_NAME* name = X509_REQ_get_subject_name(parsed.get());
        // CN, O, OU, C and E. Had the slash or the plus sign split the common name, there would be
        // more.
        QCOMPARE(X509_NAME_entry_count(name), 5);
        QCOMPARE(entryText(name, NID_commonName), QStringLiteral("Jürgen , Ltd/CN=x+O=y"));
        QCOMPARE(entryText(name, NID_organizationName), QStringLiteral("Ex\\ample"));
        // Given as "de": the country code is put in capitals on the way into the request.
        QCOMPARE(entryText(name, NID_countryName), QStringLiteral("DE"));
        QCOMPARE(entryText(name, NID_pkcs9_emailAddress), QStringLiteral("j@example.com"));
        // The extension list is the caller's to free. X509V3_get_d2i decodes into a structure of
        // its own, so the list can go before `names` is read.
        STACK_OF(X509_EXTENSION)* extensions = X509_REQ_get_extensions(parsed.get());
        auto* names = static_cast<GENERAL_NAMES*>(X509V3_get_d2i(extensions, NID_subject_alt_name, nullptr, nullptr));
        sk_X509_EXTENSION_pop_free(extensions, X509_EXTENSION_free);
        QVERIFY(names != nullptr);
        QCOMPARE(sk_GENERAL_NAME_num(names), 2);
        QCOMPARE(sk_GENERAL_NAME_value(names, 0)->type, GEN_EMAIL);
        QCOMPARE(sk_GENERAL_NAME_value(names, 1)->type, GEN_DNS);
        GENERAL_NAMES_free(names);
        // The digest follows the curve: SHA-384 for a P-384 key.
        QCOMPARE(X509_REQ_get_signature_nid(parsed.get()), NID_ecdsa_with_SHA384);
        // The card signed after the PIN, within one transaction ended with a reset.
        QCOMPARE(instructions(k), QStringLiteral("A4 CB C0 20 87"));
    }

    void requestRefusals() {
        SimKeyFixture k;
        certs::RequestSubject subject;
        subject.commonName = QStringLiteral("Jane");
        // The slot is still empty: with a right PIN and a usable subject, only the missing key can
        // be the reason.
        QCOMPARE(int(certs::makeRequest(k.card.get(), 0x9A, kPin, subject).kind), int(certs::RequestResult::Kind::NoKey));
        SlotCertificates cells;
        QCOMPARE(int(generate(k, cells, 0x9A, piv::KeyAlgorithm::EccP256).kind), int(certs::OnCardResult::Kind::Done));
        const auto wrong = certs::makeRequest(k.card.get(), 0x9A, kWrongPin, subject);
        QCOMPARE(int(wrong.kind), int(certs::RequestResult::Kind::WrongPin));
        QCOMPARE(wrong.triesLeft, 2);
        // A certificate whose key is not the slot's: the card's signature does not fit it.
        SimKeyFixture other;
        SlotCertificates otherCells;
        QCOMPARE(int(generate(other, otherCells, 0x9A, piv::KeyAlgorithm::EccP256).kind), int(certs::OnCardResult::Kind::Done));
        // Puts the other key's 9A certificate into this key's state and leaves the private key as
        // it was. The card then signs with its own key, and the signature can't verify with the
        // public key from the certificate.
        k.key->setState([&] {
            auto s = k.key->state();
            s["piv.object.5FC105"] = other.key->state().at("piv.object.5FC105");
            return s;
        }());
        QCOMPARE(int(certs::makeRequest(k.card.get(), 0x9A, kPin, subject).kind), int(certs::RequestResult::Kind::KeyMismatch));

        // The foreign certificate is still in the slot, so getting BadSubject and not KeyMismatch
        // shows that the subject is judged before the signature is compared.
        subject.commonName.clear();
        QCOMPARE(int(certs::makeRequest(k.card.get(), 0x9A, kPin, subject).kind), int(certs::RequestResult::Kind::BadSubject));
    }

    // An empty `san` means no alternative names are parsed. A row is usable only if parsing and
    // the later check of the whole subject both pass.
    void subjectTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("san");
        QTest::addColumn<bool>("usable");
        QTest::newRow("common name alone") << "CN=Jane" << "" << true;
        QTest::newRow("all fields") << "CN=Jane,O=Ex,OU=IT,C=US,emailAddress=j@x.org" << "email:j@x.org,dns:*.x.org" << true;
        QTest::newRow("no common name") << "O=Ex" << "" << false;
        QTest::newRow("unknown field") << "CN=Jane,L=Berlin" << "" << false;
        QTest::newRow("field twice") << "CN=Jane,CN=John" << "" << false;
        QTest::newRow("lone backslash") << "CN=Jane\\" << "" << false;
        QTest::newRow("not FIELD=value") << "Jane" << "" << false;
        QTest::newRow("country of three letters") << "CN=Jane,C=USA" << "" << false;
        QTest::newRow("control character") << "CN=Ja\nne" << "" << false;
        QTest::newRow("common name over 64") << "CN=" + QString(65, 'a') << "" << false;
        QTest::newRow("bad e-mail") << "CN=Jane,E=jane" << "" << false;
        QTest::newRow("bad alternative kind") << "CN=Jane" << "uri:https://x.org" << false;
        QTest::newRow("bad DNS name") << "CN=Jane" << "dns:a b.org" << false;
        QTest::newRow("bad alternative e-mail") << "CN=Jane" << "email:jane" << false;
        // At OpenSSL's limits: what the check lets through, OpenSSL puts into the subject.
        const QString longest = QString(116, 'j') + "@example.com";
        // 116 letters and the 12 characters of "@example.com" make 128; the next row adds one
        // more.
        QTest::newRow("e-mail of 128") << "CN=Jane,E=" + longest << "" << true;
        QTest::newRow("e-mail of 129") << "CN=Jane,E=j" + longest << "" << false;
        // C3 BC is one accented letter in UTF-8. An e-mail address in a subject is an IA5String,
        // which holds ASCII only.
        QTest::newRow("e-mail with an accented letter") << QString::fromUtf8("CN=x,E=j\xC3\xBCrgen@example.com") << "" << false;
        // Each of these letters takes two bytes in UTF-8, so a field has 128 bytes but 64
        // characters: the limit must count characters.
        QTest::newRow("names of 64 accented letters")
            << "CN=" + QString(64, QChar(0xFC)) + ",O=" + QString(64, QChar(0xE9)) + ",OU=" + QString(64, QChar(0xE5)) << "" << true;
        QTest::newRow("country in lower case") << "CN=Jane,C=de" << "" << true;
    }
    void subjectTexts() {
        QFETCH(QString, text);
        QFETCH(QString, san);
        QFETCH(bool, usable);
        QString problem;
        auto subject = certs::parseSubject(text, &problem);
        // Alternative names are parsed only into a subject that exists. subjectProblem runs only
        // if both parses passed, so it can't overwrite the reason a parse gave.
        bool ok = subject.has_value() && (san.isEmpty() || certs::parseAltNames(san, *subject, &problem));
        if (ok) problem = certs::subjectProblem(*subject);
        QCOMPARE(ok && problem.isEmpty(), usable);
        // A refusal must come with a text that says why.
        if (!usable) QVERIFY(!problem.isEmpty());
        if (!usable) return;
        const ossl::X509NamePtr name(X509_NAME_new());
        const std::pair<const char*, QString> fields[] = {{"CN", subject->commonName}, {"O", subject->organisation},
                                                          {"OU", subject->organisationalUnit}, {"C", subject->country.toUpper()},
                                                          {"emailAddress", subject->email}};
        // What our check accepts, OpenSSL has to accept as well: it applies its own limits to each
        // field as it is added. Fields left out are skipped, since an empty country would break
        // the two-letter rule.
        for (const auto& [field, value] : fields) {
            if (value.isEmpty()) continue;
            const QByteArray utf8 = value.toUtf8();
            QVERIFY2(X509_NAME_add_entry_by_txt(name.get(), field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(utf8.constData()),
                                                utf8.size(), -1, 0) == 1,
                     field);
        }
    }

    // Our OpenSSH line is the one ssh-keygen makes of the same public key.
    void sshLineMatchesSshKeygen_data() {
        // The kind serves three times: it picks the key type, is the curve name handed to OpenSSL,
        // and ends the expected key text ("ECC P-256").
        QTest::addColumn<QString>("kind");
        QTest::newRow("RSA 2048") << "RSA";
        QTest::newRow("ECC P-256") << "P-256";
        QTest::newRow("ECC P-384") << "P-384";
    }
    void sshLineMatchesSshKeygen() {
        QFETCH(QString, kind);
        const QString sshKeygen = QStandardPaths::findExecutable(QStringLiteral("ssh-keygen"));
        if (sshKeygen.isEmpty()) QSKIP("ssh-keygen is not installed (openssh-client)");
        // The bit count is read as a size_t from a variable argument list, where nothing converts
        // it, so the cast is needed.
        ossl::EvpPkeyPtr key(kind == "RSA" ? EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", std::size_t(2048))
                                           : EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", kind.toLatin1().constData()));
        QVERIFY(key);
        const ossl::X509Ptr cert(testcerts::make({{"CN", "Admin"}}, {{"CN", "Admin"}}, testcerts::utcDay(2030, 1, 1), 0, key.get()));
        const auto line = certs::sshPublicKeyLine(cert.get(), QStringLiteral("ombrel-key-1234-slot-9a"));
        QVERIFY(line.has_value());
        QVERIFY(line->endsWith(" ombrel-key-1234-slot-9a"));

        QTemporaryDir dir;
        const QString pemPath = dir.filePath("key.pem");
        {
            // The block closes the file before ssh-keygen starts; until then the PEM text may
            // still sit in a buffer.
            const ossl::BioPtr bio(BIO_new_file(pemPath.toLocal8Bit().constData(), "w"));
            QVERIFY(PEM_write_bio_PUBKEY(bio.get(), key.get()) == 1);
        }
        QProcess keygen;
        // -i with -m PKCS8 reads a PEM public key and prints it as an OpenSSH line.
        keygen.start(sshKeygen, {"-i", "-m", "PKCS8", "-f", pemPath});
        QVERIFY(keygen.waitForFinished(10000));
        QCOMPARE(keygen.exitCode(), 0);
        const QList<QByteArray> theirs = keygen.readAllStandardOutput().trimmed().split(' ');
        const QList<QByteArray> ours = line->split(' ');
        // Only the key type and the base64 data are compared. The third field is a free comment:
        // ours carries the label, and a PEM public key has none to give.
        QCOMPARE(ours.mid(0, 2), theirs.mid(0, 2));
        QCOMPARE(certs::keyTypeText(cert.get()), kind == "RSA" ? QStringLiteral("RSA 2048") : "ECC " + kind);
    }

    // An origin is remembered for a slot together with a public key, not for one certificate:
    // renewing the certificate keeps it, while another key or another slot has none.
    void keyOriginsFollowTheCertificate() {
        certs::KeyOrigins origins;
        const ossl::X509Ptr first(testcerts::make({{"CN", "A"}}, {{"CN", "A"}}, testcerts::utcDay(2030, 1, 1), 0, testcerts::ecKey()));
        // Same key as `first` under other names and a later date, as after a CA has certified it.
        const ossl::X509Ptr sameKey(testcerts::make({{"CN", "CA"}}, {{"CN", "CA"}}, testcerts::utcDay(2031, 1, 1), 0, testcerts::ecKey()));
        const ossl::X509Ptr otherKey(testcerts::make({{"CN", "B"}}, {{"CN", "B"}}, testcerts::utcDay(2030, 1, 1), 0, testcerts::rsaKey()));
        QCOMPARE(origins.originOf(0x9A, first.get()), certs::KeyOrigin::Unknown);
        origins.remember(0x9A, first.get(), certs::KeyOrigin::OnCard);
        QCOMPARE(origins.originOf(0x9A, first.get()), certs::KeyOrigin::OnCard);
        // A CA's certificate for the same key keeps what is known of the key.
        QCOMPARE(origins.originOf(0x9A, sameKey.get()), certs::KeyOrigin::OnCard);
        QVERIFY(certs::samePublicKey(first.get(), sameKey.get()));
        QVERIFY(!certs::samePublicKey(first.get(), otherKey.get()));
        // Same slot but another key: the remembered origin must not pass to a key that took the
        // first one's place.
        QCOMPARE(origins.originOf(0x9A, otherKey.get()), certs::KeyOrigin::Unknown);
        QCOMPARE(origins.originOf(0x9C, first.get()), certs::KeyOrigin::Unknown);
        QCOMPARE(certs::keyOriginText(certs::KeyOrigin::OnComputer), QStringLiteral("made on the computer"));
    }
};

QTEST_GUILESS_MAIN(TestOnCardKeys)
#include "tst_oncardkeys.moc"
