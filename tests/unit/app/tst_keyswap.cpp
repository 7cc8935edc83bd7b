#include "BridgeOnKey.h"
#include "BuildSettings.h"
#include "TestCertificates.h"
#include "sim/KeyFactory.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// A change asked of the bridge, and whether it reported success.
using Change = std::function<bool(BridgeOnKey&)>;
Q_DECLARE_METATYPE(Change)

// The window changes the key whose page is showing, not whatever key is in its reader
// by the time the change is asked: a key swapped into the same port keeps the reader's
// name. The other key hears the serial number read and nothing more, the change fails,
// and the screens are told (cardWork.keyNotChosen).
class TestKeySwap : public QObject {
    Q_OBJECT

    static constexpr int kWait = 60000;
    const QString adminKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
    const QString pin = QString::fromLatin1(buildsettings::kDefaultPivPin);
    const QString puk = QString::fromLatin1(buildsettings::kDefaultPivPuk);
    QTemporaryDir dir_;

    QString certificateFile() {
        const QString path = dir_.filePath(QStringLiteral("import.pem"));
        if (QFile::exists(path)) return path;
        const ossl::X509Ptr cert(testcerts::make({{"CN", "Import"}}, {}, std::time(nullptr) + 86400 * 10));
        X509_sign(cert.get(), testcerts::ecKey(), EVP_sha256());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(testcerts::pem(cert.get()));
        return path;
    }

private slots:
    void changes_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("OTP secret") << Change([](BridgeOnKey& f) {
            return f.bridge.writeOtpKey(QStringLiteral("00112233445566778899aabbccddeeff")) == 0;
        });
        QTest::newRow("PIN") << Change([this](BridgeOnKey& f) { return f.bridge.changePivPin(pin, "24681357") == 0; });
        QTest::newRow("PUK") << Change([this](BridgeOnKey& f) { return f.bridge.changePivPuk(puk, "24681357") == 0; });
        QTest::newRow("PIN unblocked") << Change([this](BridgeOnKey& f) { return f.bridge.unblockPivPin(puk, "24681357") == 0; });
        QTest::newRow("management key") << Change([this](BridgeOnKey& f) {
            return f.bridge.changePivAdminKey(adminKey, QStringLiteral("0123456789abcdef").repeated(3)) == 0;
        });
        QTest::newRow("import") << Change([this](BridgeOnKey& f) {
            return f.bridge.loadX509CertFile(certificateFile(), 0x9A) == 0 &&
                   f.bridge.authenticateAndImportX509Cert(adminKey, 0x9A) == 0;
        });
        QTest::newRow("delete") << Change([this](BridgeOnKey& f) { return f.bridge.deletePivCert(adminKey, 0x9D) == 0; });
        QTest::newRow("generate on the computer")
            << Change([this](BridgeOnKey& f) { return f.bridge.generatePivCert(adminKey, 0x9C) == 0; });
        QTest::newRow("generate on the key") << Change([this](BridgeOnKey& f) {
            QSignalSpy done(f.bridge.cardWork(), &CardWork::pivKeyGenerated);
            return f.bridge.generatePivKeyAsync(adminKey, pin, 0x9A, 0x11) && done.wait(kWait) &&
                   done.at(0).at(1).toInt() == 0;
        });
    }
    void changes() {
        QFETCH(Change, change);
        BridgeOnKey f;
        // Both keys hold a certificate in 9D, for the delete.
        sim::KeyIdentity identity;
        identity.icSerial = 0x0B0B0B0Bu;
        const std::shared_ptr<sim::SimulatedKey> other(sim::makeSimulatedKey(identity));
        const std::string reader = SimKeyFixture::kReader;
        f.pcsc.insertCard(reader, other);
        f.bridge.initializeDevice(QString::fromStdString(reader));
        QVERIFY(f.bridge.loadX509CertFile(certificateFile(), 0x9D) == 0 &&
                f.bridge.authenticateAndImportX509Cert(adminKey, 0x9D) == 0);
        f.pcsc.insertCard(reader, f.key);
        f.bridge.initializeDevice(QString::fromStdString(reader));
        QVERIFY(f.bridge.loadX509CertFile(certificateFile(), 0x9D) == 0 &&
                f.bridge.authenticateAndImportX509Cert(adminKey, 0x9D) == 0);

        // The key's page shows its serial number; then another key takes its port.
        QCOMPARE(f.bridge.fetchTokenSerialNumberString(), QStringLiteral("01AB00FF"));
        const auto shownBefore = f.key->state();
        const auto otherBefore = other->state();
        f.pcsc.insertCard(reader, other);
        other->clearReceived();
        QSignalSpy told(f.bridge.cardWork(), &CardWork::keyNotChosen);
        QVERIFY(!change(f));
        QCOMPARE(told.count(), 1);
        QCOMPARE(other->received(), (std::vector<std::vector<std::uint8_t>>{{0x00, 0xA4, 0x04, 0x00}, {0x80, 0xCA, 0x9F, 0x7F, 0x00}}));
        QVERIFY(other->state() == otherBefore);
        QVERIFY(f.key->state() == shownBefore);

        // The key shown back in its port: the same change goes through, telling nothing.
        f.pcsc.insertCard(reader, f.key);
        QVERIFY(change(f));
        QCOMPARE(told.count(), 1);
        QVERIFY(f.key->state() != shownBefore);
    }
};

QTEST_MAIN(TestKeySwap)
#include "tst_keyswap.moc"
