// The manager's bridge on the platform's smart-card service: the real pcscd hosting a
// simulated key. What the manager wrote is read back from the key's state file.
#include "BuildSettings.h"
#include "PcscdRunner.h"
#include "QmlCppBridge.h"
#include "SystemPcsc.h"
#include "TestCertificates.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {
const QString kDefaultPin = QString::fromLatin1(buildsettings::kDefaultPivPin);
const QString kDefaultPuk = QString::fromLatin1(buildsettings::kDefaultPivPuk);
const QString kDefaultKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);

QString paddedHex(const QString& text) {
    return (QString::fromLatin1(text.toLatin1().toHex()).toUpper() + QString("FF").repeated(8)).left(16);
}

// Polls as the main window does, and initialises the device once one key is seen.
int poll(QmlCppBridge& bridge) {
    const int count = bridge.checkFidoTokenCount();
    if (count == 1) bridge.initializeDevice(bridge.getFidoTokenDeviceName());
    return count;
}
}  // namespace

class ManagerOnPcscd : public QObject {
    Q_OBJECT

private slots:
    void countSignalsWhilePlugging() {
        SystemPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        QSignalSpy spy(&bridge, &QmlCppBridge::fidoTokenCountChanged);
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(0), qPrintable(pcscd.errorString()));
        QCOMPARE(poll(bridge), 0);
        for (int keys : {1, 2, 1, 0}) {
            const QStringList serials = QStringList{"0000AAAA", "0000BBBB"}.mid(0, keys);
            QVERIFY2(pcscd.restart(keys, serials), qPrintable(pcscd.errorString()));
            poll(bridge);  // a restart ends the old context: this poll finds the service gone
            QCOMPARE(poll(bridge), keys);
            QCOMPARE(poll(bridge), keys);
            if (keys == 1) QCOMPARE(bridge.fetchTokenSerialNumberString(), QStringLiteral("0000AAAA"));
        }
        QList<int> counts;
        for (const auto& args : spy) counts << args.at(0).toInt();
        // Each restart shows as the service going away (0) before the new readers.
        QCOMPARE(counts, (QList<int>{1, 0, 2, 0, 1, 0}));
    }

    void credentialsAndOtpReachTheKey() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
        SystemPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        QCOMPARE(poll(bridge), 1);

        QCOMPARE(bridge.getPivPinRetriesLeft(), 3);
        QCOMPARE(bridge.changePivPin(kDefaultPin, "123456"), 0);
        QCOMPARE(pcscd.readState(0).value("piv.pin").toUpper(), paddedHex("123456"));
        QCOMPARE(bridge.changePivPin(kDefaultPin, "654321"), -1);  // the old default no longer works
        QCOMPARE(bridge.getPivPinRetriesLeft(), 2);

        QCOMPARE(bridge.changePivPuk(kDefaultPuk, "11223344"), 0);
        QCOMPARE(pcscd.readState(0).value("piv.puk").toUpper(), paddedHex("11223344"));

        const QString newKey = bridge.generatePivAdminKey();
        QCOMPARE(bridge.changePivAdminKey(kDefaultKey, newKey), 0);
        QCOMPARE(pcscd.readState(0).value("piv.mgmtKey").toUpper(), newKey.toUpper());
        QCOMPARE(bridge.changePivAdminKey(kDefaultKey, kDefaultKey), 1);

        const QString secret = "00112233445566778899aabbccddeeff";
        QCOMPARE(bridge.writeOtpKey(secret), 0);
        QCOMPARE(pcscd.readState(0).value("otp.secret").toUpper(), secret.toUpper());

        // Three wrong PINs block it, and the state survives a restart of the service.
        for (int i = 0; i < 2; ++i) QCOMPARE(bridge.changePivPin("000000", "111111"), -1);
        QCOMPARE(bridge.getPivPinRetriesLeft(), 0);
        QCOMPARE(pcscd.readState(0).value("piv.pinTries"), QStringLiteral("0"));
        QVERIFY2(pcscd.restart(1), qPrintable(pcscd.errorString()));
        poll(bridge);
        QCOMPARE(poll(bridge), 1);
        QCOMPARE(bridge.changePivPin("123456", "111111"), -1);  // blocked, even with the right PIN
    }

    void certificatesReachTheKey() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
        SystemPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        QCOMPARE(poll(bridge), 1);

        QSignalSpy changed9a(&bridge, &QmlCppBridge::certChanged9a);
        QCOMPARE(bridge.generatePivCert(kDefaultKey, 0x9A), 0);
        QCOMPARE(changed9a.count(), 1);
        auto state = pcscd.readState(0);
        QVERIFY(state.value("piv.object.5FC105").startsWith("53"));
        QCOMPARE(state.value("piv.key.9A.modulus").size(), 512);
        QCOMPARE(state.value("piv.key.9A.exponent").size(), 512);
        QCOMPARE(bridge.getCertSubjectName(0x9A), QStringLiteral("Admin"));

        QTemporaryDir dir;
        X509* cert = testcerts::make({{"CN", "Imported Through pcscd"}}, {}, testcerts::utcDay(2030, 1, 1));
        QFile file(dir.filePath("import me.pem"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testcerts::pem(cert));
        file.close();
        const QByteArray der = testcerts::der(cert);
        X509_free(cert);
        const QString url = QUrl::fromLocalFile(file.fileName()).toString();
        QCOMPARE(bridge.loadX509CertFile(url, 0x9C), 0);
        QCOMPARE(bridge.authenticateAndImportX509Cert(kDefaultKey, 0x9C), 0);
        QVERIFY(pcscd.readState(0).value("piv.object.5FC10A").toUpper().contains(QString::fromLatin1(der.toHex()).toUpper()));
        QCOMPARE(bridge.getNumPivCertsOnToken(), 2);
        QCOMPARE(bridge.checkAndLoadCert(0x9C), 0);  // read back through GET RESPONSE chaining
        QCOMPARE(bridge.getCertSubjectName(0x9C), QStringLiteral("Imported Through pcscd"));

        QCOMPARE(bridge.deletePivCert(kDefaultKey, 0x9C), 0);
        QVERIFY(!pcscd.readState(0).contains("piv.object.5FC10A"));
        QCOMPARE(bridge.getNumPivCertsOnToken(), 1);
    }
};

QTEST_GUILESS_MAIN(ManagerOnPcscd)
#include "tst_ManagerOnPcscd.moc"
