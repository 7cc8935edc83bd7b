#include "BuildSettings.h"
#include "Hex.h"
#include "BridgeOnKey.h"
#include "SimKeyFixture.h"
#include "sim/piv/SimPivApplet.h"
#include "TestCertificates.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using Bytes = std::vector<std::uint8_t>;

namespace {
const QString kDefaultKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
const QString kOtherKey = QString("0123456789abcdef").repeated(3);

// The slot key signs a block raw (GENERAL AUTHENTICATE, RSA-2048); the result is the
// 256-byte signature, or nothing.
Bytes signWithSlot(sim::SimulatedKey& key, std::uint8_t slot, const Bytes& block) {
    auto send = [&](const Bytes& c) { return key.transmit(c); };
    send(hexBytes("00 A4 04 00 0B A0 00 00 03 08 00 00 10 00 01 00"));
    QByteArray pin = QByteArray(buildsettings::kDefaultPivPin).leftJustified(8, '\xFF');
    Bytes verify = hexBytes("00 20 00 80 08");
    verify.insert(verify.end(), pin.begin(), pin.end());
    send(verify);
    Bytes data = hexBytes("7C 82 01 06 82 00 81 82 01 00");
    data.insert(data.end(), block.begin(), block.end());
    Bytes first = {0x10, 0x87, 0x07, slot, 0xFF};
    first.insert(first.end(), data.begin(), data.begin() + 255);
    if (send(first) != hexBytes("90 00")) return {};
    Bytes last = {0x00, 0x87, 0x07, slot, static_cast<std::uint8_t>(data.size() - 255)};
    last.insert(last.end(), data.begin() + 255, data.end());
    last.push_back(0x00);
    Bytes answer = send(last), whole;
    while (answer.size() >= 2) {
        const std::uint8_t sw1 = answer[answer.size() - 2], sw2 = answer.back();
        whole.insert(whole.end(), answer.begin(), answer.end() - 2);
        if (sw1 != 0x61) break;
        answer = send({0x00, 0xC0, 0x00, 0x00, sw2});
    }
    return whole.size() >= 256 ? Bytes(whole.end() - 256, whole.end()) : Bytes{};
}
}  // namespace

class TestCertificateOnKey : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir scratch;

    QString pemFile(const char* commonName, int derSize = 0) {
        X509* cert = derSize > 0 ? testcerts::ofDerSize(derSize)
                                 : testcerts::make({{"CN", commonName}}, {{"CN", "Issuer CA"}}, testcerts::utcDay(2030, 1, 1));
        const QString path = dir.filePath(QString::fromLatin1(commonName) + QString::number(derSize) + ".pem");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(testcerts::pem(cert));
        X509_free(cert);
        return QUrl::fromLocalFile(path).toString();
    }

private slots:
    // The generation's scratch file goes to a temporary folder of this test's own, so what
    // other programs put in the system's one cannot blur what is checked there.
    void initTestCase() {
        QVERIFY(scratch.isValid());
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
        QCOMPARE(QDir::tempPath(), QDir(scratch.path()).canonicalPath());
    }

    void cacheFollowsTheKey() {
        BridgeOnKey k;
        QSignalSpy changed9c(&k.bridge, &QmlCppBridge::certChanged9c);
        QSignalSpy changed9a(&k.bridge, &QmlCppBridge::certChanged9a);

        // Empty slot on the key: nothing read, nothing told.
        QCOMPARE(k.bridge.checkAndLoadCert(0x9C), -1);
        QVERIFY(!k.bridge.isCertValid(0x9C));

        // A loaded file fills the cell without a signal; the import tells.
        QCOMPARE(k.bridge.loadX509CertFile(pemFile("Jane Doe"), 0x9C), 0);
        QVERIFY(k.bridge.isCertValid(0x9C));
        QCOMPARE(changed9c.count(), 0);
        QCOMPARE(k.bridge.authenticateAndImportX509Cert(kDefaultKey, 0x9C), 0);
        QCOMPARE(changed9c.count(), 1);
        QCOMPARE(k.bridge.getCertSubjectName(0x9C), QStringLiteral("Jane Doe"));
        QCOMPARE(k.bridge.getCertIssuerName(0x9C), QStringLiteral("Issuer CA"));
        QCOMPARE(k.bridge.getCertExpiryDate(0x9C), QStringLiteral("1-1-2030"));
        QVERIFY(!k.object("5FC10A").empty());
        QCOMPARE(k.pcsc.openHandleCount(), 0);

        // A failed file load empties the cell; reading the key fills it again and tells.
        QCOMPARE(k.bridge.loadX509CertFile(QUrl::fromLocalFile(dir.filePath("none.pem")).toString(), 0x9C), 1);
        QVERIFY(!k.bridge.isCertValid(0x9C));
        QCOMPARE(k.bridge.checkAndLoadCert(0x9C), 0);
        QCOMPARE(changed9c.count(), 2);
        QCOMPARE(k.bridge.getCertSubjectName(0x9C), QStringLiteral("Jane Doe"));

        // Another key without that certificate: the cached one stays.
        k.pcsc.insertCard(SimKeyFixture::kReader, std::shared_ptr<sim::SimulatedKey>(sim::makeSimulatedKey()));
        QCOMPARE(k.bridge.checkAndLoadCert(0x9C), -1);
        QVERIFY(k.bridge.isCertValid(0x9C));

        // Bytes that are no certificate: the cell is emptied, nothing told.
        QCOMPARE(k.bridge.loadX509CertFile(pemFile("Other"), 0x9A), 0);
        QCOMPARE(k.bridge.authenticateAndImportX509Cert(kDefaultKey, 0x9A), 0);
        QCOMPARE(changed9a.count(), 1);
        auto bad = k.pcsc.keyIn(SimKeyFixture::kReader)->state();
        bad["piv.object.5FC105"] = "530870023082FFFF0000";  // 70 02 30 82: DER cut short
        k.pcsc.keyIn(SimKeyFixture::kReader)->setState(bad);
        QCOMPARE(k.bridge.checkAndLoadCert(0x9A), 1);
        QVERIFY(!k.bridge.isCertValid(0x9A));
        QCOMPARE(changed9a.count(), 1);

        // Slots that do not exist.
        QCOMPARE(k.bridge.checkAndLoadCert(0x9B), -1);
        QCOMPARE(k.bridge.loadX509CertFile(pemFile("x"), 0x9B), 1);
        QVERIFY(!k.bridge.isCertValid(0x9B));
        QCOMPARE(k.bridge.getCertSubjectName(0x9B), QString());
    }

    void importNeedsTheRightKeyAndACertificate() {
        BridgeOnKey k;
        QCOMPARE(k.bridge.authenticateAndImportX509Cert(kDefaultKey, 0x9D), -1);  // nothing cached
        QVERIFY(k.received().empty());
        QCOMPARE(k.bridge.loadX509CertFile(pemFile("Wrong Key"), 0x9D), 0);
        QSignalSpy changed(&k.bridge, &QmlCppBridge::certChanged9d);
        QCOMPARE(k.bridge.authenticateAndImportX509Cert(kOtherKey, 0x9D), 1);
        for (const Bytes& c : k.received()) QVERIFY(c.at(1) != 0xDB);  // no PUT DATA
        QVERIFY(k.object("5FC10B").empty());
        QCOMPARE(changed.count(), 0);
        QVERIFY(k.bridge.isCertValid(0x9D));  // the cell keeps the certificate
    }

    void importSizeLimit_data() {
        QTest::addColumn<int>("derSize");
        QTest::addColumn<int>("result");
        QTest::newRow("4087 bytes") << 4087 << 0;
        QTest::newRow("4088 bytes") << 4088 << -1;
    }
    void importSizeLimit() {
        QFETCH(int, derSize);
        QFETCH(int, result);
        BridgeOnKey k;
        QCOMPARE(k.bridge.loadX509CertFile(pemFile("Sized", derSize), 0x9E), 0);
        QCOMPARE(k.bridge.authenticateAndImportX509Cert(kDefaultKey, 0x9E), result);
        int putData = 0;
        for (const Bytes& c : k.received()) putData += c.at(1) == 0xDB;
        QCOMPARE(putData > 0, result == 0);
    }

    void deleteEmptiesTheCellAndTellsOnce() {
        BridgeOnKey k;
        QCOMPARE(k.bridge.loadX509CertFile(pemFile("To Delete"), 0x9A), 0);
        QCOMPARE(k.bridge.authenticateAndImportX509Cert(kDefaultKey, 0x9A), 0);
        QSignalSpy changed(&k.bridge, &QmlCppBridge::certChanged9a);
        QCOMPARE(k.bridge.deletePivCert(kOtherKey, 0x9A), 1);
        QVERIFY(k.bridge.isCertValid(0x9A));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(k.bridge.deletePivCert(kDefaultKey, 0x9A), 0);
        QVERIFY(!k.bridge.isCertValid(0x9A));
        QCOMPARE(changed.count(), 1);
        QVERIFY(k.object("5FC105").empty());
        QCOMPARE(k.bridge.getNumPivCertsOnToken(), 0);
        QCOMPARE(k.bridge.deletePivCert(kDefaultKey, 0x9A), -1);  // nothing left on the key
    }

    void generatedKeyMatchesItsCertificate() {
        BridgeOnKey k;
        QSignalSpy changed(&k.bridge, &QmlCppBridge::certChanged9e);
        const QStringList before = QDir::temp().entryList({"certfile*"});
        QCOMPARE(k.bridge.generatePivCert(kDefaultKey, 0x9E), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(QDir::temp().entryList({"certfile*"}), before);  // the temporary file is gone
        QCOMPARE(k.bridge.getCertSubjectName(0x9E), QStringLiteral("Admin"));
        QCOMPARE(k.bridge.getCertIssuerName(0x9E), QStringLiteral("Admin"));
        const QDate expiry = QDateTime::currentDateTimeUtc().addSecs(31536000).date();
        QCOMPARE(k.bridge.getCertExpiryDate(0x9E),
                 QStringLiteral("%1-%2-%3").arg(expiry.month()).arg(expiry.day()).arg(expiry.year()));

        // The certificate on the key is the cached one...
        QCOMPARE(k.bridge.checkAndLoadCert(0x9E), 0);
        // ...and the slot's private key signs what its public key verifies.
        Bytes block(256, 0x00);
        block[1] = 0x01;
        for (std::size_t i = 2; i < 256; ++i) block[i] = static_cast<std::uint8_t>(i);
        const Bytes signature = signWithSlot(*k.pcsc.keyIn(SimKeyFixture::kReader), 0x9E, block);
        QCOMPARE(int(signature.size()), 256);

        QTemporaryDir out;
        const QString url = QUrl::fromLocalFile(out.filePath("gen.pem")).toString();
        QCOMPARE(k.bridge.saveX509CertFile(url, 0x9E), 0);
        FILE* f = std::fopen(qPrintable(out.filePath("gen.pem")), "r");
        X509* cert = PEM_read_X509(f, nullptr, nullptr, nullptr);
        std::fclose(f);
        QVERIFY(cert);
        QCOMPARE(X509_get_version(cert), 2L);
        QCOMPARE(X509_get_signature_nid(cert), NID_sha256WithRSAEncryption);
        EVP_PKEY* pub = X509_get0_pubkey(cert);
        BIGNUM *n = nullptr, *e = nullptr;
        EVP_PKEY_get_bn_param(pub, OSSL_PKEY_PARAM_RSA_N, &n);
        EVP_PKEY_get_bn_param(pub, OSSL_PKEY_PARAM_RSA_E, &e);
        QCOMPARE(BN_num_bits(n), 2048);
        QCOMPARE(BN_get_word(e), 65537UL);
        BIGNUM* s = BN_bin2bn(signature.data(), 256, nullptr);
        BIGNUM* m = BN_new();
        BN_CTX* ctx = BN_CTX_new();
        BN_mod_exp(m, s, e, n, ctx);
        Bytes recovered(256);
        BN_bn2binpad(m, recovered.data(), 256);
        QCOMPARE(recovered, block);
        BN_CTX_free(ctx);
        BN_free(m);
        BN_free(s);
        BN_free(n);
        BN_free(e);
        X509_free(cert);
    }

    void generationWithAWrongKey() {
        BridgeOnKey k;
        QSignalSpy changed(&k.bridge, &QmlCppBridge::certChanged9c);
        QCOMPARE(k.bridge.generatePivCert(kOtherKey, 0x9C), 1);
        QCOMPARE(changed.count(), 0);
        QVERIFY(k.bridge.isCertValid(0x9C));  // the new certificate never reached the key
        QVERIFY(k.object("5FC10A").empty());
        QVERIFY(k.state("piv.key.9C.modulus").empty());
    }

    // Reloading leaves the cell with exactly the key's certificate and says what the slot
    // holds, telling apart an empty slot and an object that is no readable certificate.
    void reloadFollowsTheKey_data() {
        QTest::addColumn<QString>("object");  // the slot's object on the key; "" none
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("cached");
        QTest::newRow("certificate") << "certificate" << 0 << true;
        QTest::newRow("no object") << "" << 1 << false;
        QTest::newRow("object that does not parse") << "530870023082FFFF0000" << 2 << false;
        QTest::newRow("largest certificate imported") << "large" << 0 << true;
        QTest::newRow("the largest object the key stores") << "oversized" << 2 << false;
    }
    void reloadFollowsTheKey() {
        QFETCH(QString, object);
        QFETCH(int, result);
        QFETCH(bool, cached);
        BridgeOnKey k;
        if (object == "certificate" || object == "large") {
            QCOMPARE(k.bridge.loadX509CertFile(pemFile("On Key", object == "large" ? 4087 : 0), 0x9D), 0);
            QCOMPARE(k.bridge.authenticateAndImportX509Cert(kDefaultKey, 0x9D), 0);
        } else if (!object.isEmpty()) {
            // Larger than any import: 53 82 LL LL, then filler.
            const std::size_t largest = sim::SimPivApplet::kLargestObject;
            const std::string oversized = "5382" + hex::encode({std::uint8_t((largest - 4) >> 8), std::uint8_t((largest - 4) & 0xFF)}) +
                                          std::string(2 * (largest - 4), 'A');
            auto state = k.pcsc.keyIn(SimKeyFixture::kReader)->state();
            state["piv.object.5FC10B"] = object == "oversized" ? oversized : object.toStdString();
            k.pcsc.keyIn(SimKeyFixture::kReader)->setState(state);
        }
        if (object == "large" || object == "oversized") {
            // What was imported is read back whole; a larger object is none that can be read.
            QCOMPARE(k.bridge.checkAndLoadCert(0x9D), object == "large" ? 0 : -1);
        }
        // An unimported file in the cell is what a reload must replace.
        QCOMPARE(k.bridge.loadX509CertFile(pemFile("Only A File"), 0x9D), 0);
        QSignalSpy changed(&k.bridge, &QmlCppBridge::certChanged9d);
        QCOMPARE(k.bridge.reloadPivCert(0x9D), result);
        QCOMPARE(k.bridge.isCertValid(0x9D), cached);
        QCOMPARE(changed.count(), cached ? 1 : 0);
        if (cached)
            QCOMPARE(k.bridge.getCertSubjectName(0x9D), object == "large" ? QStringLiteral("Sized") : QStringLiteral("On Key"));
        QCOMPARE(k.pcsc.openHandleCount(), 0);
    }

    void reloadWithoutTheKey() {
        BridgeOnKey k;
        QCOMPARE(k.bridge.loadX509CertFile(pemFile("Only A File"), 0x9A), 0);
        k.key->applet<sim::SimPivApplet>()->forceStatus(0xA4, 0x6A82, 0);
        k.key->applet<sim::SimPivApplet>()->forceStatus(0xA4, 0x6A82, 0);
        QCOMPARE(k.bridge.reloadPivCert(0x9A), -1);
        QVERIFY(!k.bridge.isCertValid(0x9A));
        sim::SimulatedPcsc none;
        QmlCppBridge bridge(none);
        QCOMPARE(bridge.reloadPivCert(0x9A), -1);
        QCOMPARE(bridge.reloadPivCert(0x9B), -1);
    }

    // A generation whose private key did not reach the key after its certificate did
    // says so, until the next generation for that slot succeeds.
    void generationThatLeavesACertificateWithoutItsKey() {
        BridgeOnKey k;
        QVERIFY(!k.bridge.isPivCertKeyMismatch(0x9C));
        k.key->applet<sim::SimPivApplet>()->forceStatus(0xF3, 0x6A80);
        QCOMPARE(k.bridge.generatePivCert(kDefaultKey, 0x9C), -1);
        QVERIFY(!k.object("5FC10A").empty());
        QVERIFY(k.bridge.isPivCertKeyMismatch(0x9C));
        QVERIFY(!k.bridge.isPivCertKeyMismatch(0x9A));
        QCOMPARE(k.bridge.generatePivCert(kOtherKey, 0x9C), 1);  // refused: the key is as it was
        QVERIFY(k.bridge.isPivCertKeyMismatch(0x9C));
        QCOMPARE(k.bridge.generatePivCert(kDefaultKey, 0x9C), 0);
        QVERIFY(!k.bridge.isPivCertKeyMismatch(0x9C));
    }

    // A management-key text too long for the key import's buffer is refused before anything
    // is made or sent: never a certificate on the key without its private key.
    void generationRefusesAnOverlongKeyFirst() {
        BridgeOnKey k;
        QSignalSpy changed(&k.bridge, &QmlCppBridge::certChanged9d);
        QCOMPARE(k.bridge.generatePivCert(kDefaultKey + "0011223344556677889900", 0x9D), -1);  // 70 characters
        QVERIFY(k.received().empty());
        QCOMPARE(changed.count(), 0);
        QVERIFY(!k.bridge.isCertValid(0x9D));
        QVERIFY(k.object("5FC10B").empty());
    }

    // Two certificates made within the same second get different serial numbers: positive,
    // of more than 64 bits, from the cryptographic random generator.
    void generatedSerialNumbersAreRandom() {
        BridgeOnKey k;
        QTemporaryDir out;
        QList<QByteArray> serials;
        for (int slot : {0x9A, 0x9C}) {
            QCOMPARE(k.bridge.generatePivCert(kDefaultKey, slot), 0);
            const QString path = out.filePath(QString::number(slot) + ".pem");
            QCOMPARE(k.bridge.saveX509CertFile(QUrl::fromLocalFile(path).toString(), slot), 0);
            FILE* f = std::fopen(qPrintable(path), "r");
            QVERIFY(f);
            X509* cert = PEM_read_X509(f, nullptr, nullptr, nullptr);
            std::fclose(f);
            QVERIFY(cert);
            BIGNUM* serial = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr);
            QVERIFY(serial);
            QVERIFY(!BN_is_negative(serial) && !BN_is_zero(serial));
            QVERIFY2(BN_num_bits(serial) > 64, qPrintable(QString::number(BN_num_bits(serial))));
            char* hex = BN_bn2hex(serial);
            serials << QByteArray(hex);
            OPENSSL_free(hex);
            BN_free(serial);
            X509_free(cert);
        }
        QVERIFY(serials.at(0) != serials.at(1));
    }

    void noKeyYet() {
        sim::SimulatedPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        QCOMPARE(bridge.checkAndLoadCert(0x9A), -1);
        QCOMPARE(bridge.deletePivCert(kDefaultKey, 0x9A), -1);
        QCOMPARE(bridge.loadX509CertFile(pemFile("No Key"), 0x9A), 0);
        QCOMPARE(bridge.authenticateAndImportX509Cert(kDefaultKey, 0x9A), -1);
        QCOMPARE(bridge.saveX509CertFile(QUrl::fromLocalFile(dir.filePath("saved.pem")).toString(), 0x9C), -1);
        QVERIFY(!QFile::exists(dir.filePath("saved.pem")));
    }
};

QTEST_GUILESS_MAIN(TestCertificateOnKey)
#include "tst_certificateonkey.moc"
