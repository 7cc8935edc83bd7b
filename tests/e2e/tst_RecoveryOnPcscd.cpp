// Recovery, diagnosis and health on the platform's smart-card service: the real pcscd
// hosting a simulated key. What the manager wrote is read back from the key's state file.
#include "BuildSettings.h"
#include "ConnectionDoctor.h"
#include "FidoDevice.h"
#include "LinuxHidDiscovery.h"
#include "PcscdRunner.h"
#include "QmlCppBridge.h"
#include "SystemPcsc.h"
#include "TestCertificates.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <unistd.h>

#include <QtTest>

namespace {
const QString kDefaultPuk = QString::fromLatin1(buildsettings::kDefaultPivPuk);
const QString kDefaultKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);

// Works out how the state file shows a PIN: ASCII bytes in upper-case hex, filled with FF to eight
// bytes and cut at 16 digits. "123456" gives 313233343536FFFF; "24681357" already fills all eight
// bytes and gives 3234363831333537.
QString paddedHex(const QString& text) {
    return (QString::fromLatin1(text.toLatin1().toHex()).toUpper() + QString("FF").repeated(8)).left(16);
}

// Selects the key only when exactly one is present; with none or several the bridge stays
// uninitialised. The count is returned so that each test can stop at once if its key is not there.
int poll(QmlCppBridge& bridge) {
    const int count = bridge.checkFidoTokenCount();
    if (count == 1) bridge.initializeDevice(bridge.getFidoTokenDeviceName());
    return count;
}
}  // namespace

// The tests share no members: each builds its own PcscdRunner and bridge, because they block PINs,
// replace the management key and stop the service.
class RecoveryOnPcscd : public QObject {
    Q_OBJECT

private slots:
    void blockedPinUnblockedWithThePuk() {
        // Locals are destroyed in reverse order, so the service declared here outlives the bridge
        // and the connection that use it.
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
        SystemPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        QCOMPARE(poll(bridge), 1);

        // Three wrong current PINs use up the whole try counter. The call that blocks the PIN
        // returns the same -1 as the two before it, so the block shows only in the status read
        // next.
        for (int i = 0; i < 3; ++i) QCOMPARE(bridge.changePivPin("000000", "111111"), -1);
        QCOMPARE(bridge.getPivPinStatus().value("state").toString(), QStringLiteral("blocked"));
        QCOMPARE(bridge.getPivPukRetriesKnown(), -1);  // the card keeps the PUK count to itself

        // A wrong PUK returns 1 and costs one of three tries. Only after this failure does the
        // bridge know a count, 2 in place of -1, and the state file confirms it.
        QCOMPARE(bridge.unblockPivPin("11111111", "24681357"), 1);
        QCOMPARE(bridge.getPivPukRetriesKnown(), 2);
        QCOMPARE(pcscd.readState(0).value("piv.pukTries"), QStringLiteral("2"));

        // The right PUK sets the new PIN and puts both counters back to 3, including the PUK try
        // lost above.
        QCOMPARE(bridge.unblockPivPin(kDefaultPuk, "24681357"), 0);
        const auto state = pcscd.readState(0);
        QCOMPARE(state.value("piv.pin").toUpper(), paddedHex("24681357"));
        QCOMPARE(state.value("piv.pinTries"), QStringLiteral("3"));
        QCOMPARE(state.value("piv.pukTries"), QStringLiteral("3"));
        QCOMPARE(bridge.getPivPinStatus().value("tries").toInt(), 3);
        // Using the new PIN as the current one proves that the card accepts it, beyond what the
        // state file shows.
        QCOMPARE(bridge.changePivPin("24681357", "13572468"), 0);
    }

    // A certificate near its end, written to the key and read back from it: its mark and
    // its details.
    void certificateDetailsAndExpiry() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
        SystemPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        QCOMPARE(poll(bridge), 1);

        QTemporaryDir dir;
        // One UTC value serves both the certificate and the expected validTo text. Slightly less
        // than 12 full days remain when the notes are read, yet 12 is expected, so the bridge's
        // count must not round down.
        const auto end = QDateTime::currentDateTimeUtc().addDays(12);
        X509* cert = testcerts::make({{"O", "Example"}, {"CN", "Near Its End"}}, {{"CN", "Example CA"}},
                                     static_cast<std::time_t>(end.toSecsSinceEpoch()));
        QFile file(dir.filePath("soon.pem"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testcerts::pem(cert));
        file.close();
        X509_free(cert);
        const QString url = QUrl::fromLocalFile(file.fileName()).toString();
        // Loading comes first: the import call names only the management key and the slot, so it
        // depends on the file loaded here for 0x9C.
        QCOMPARE(bridge.loadX509CertFile(url, 0x9C), 0);
        QCOMPARE(bridge.authenticateAndImportX509Cert(kDefaultKey, 0x9C), 0);
        QCOMPARE(bridge.generatePivCert(kDefaultKey, 0x9A), 0);  // a year ahead: no mark

        QCOMPARE(bridge.getPivCertExpiryNotes(), QStringList{"Digital Signature: expires in 12 days"});
        QCOMPARE(bridge.checkAndLoadCert(0x9C), 0);
        QCOMPARE(bridge.getCertExpiryMark(0x9C), QStringLiteral("expires in 12 days"));
        const QVariantMap details = bridge.getCertDetails(0x9C);
        // The name was built with O before CN and is expected in the opposite order.
        QCOMPARE(details.value("subject").toString(), QStringLiteral("CN=Near Its End,O=Example"));
        QCOMPARE(details.value("issuer").toString(), QStringLiteral("CN=Example CA"));
        QCOMPARE(details.value("validTo").toString(), end.toString("yyyy-MM-dd HH:mm:ss") + " UTC");
        QCOMPARE(bridge.getCertExpiryMark(0x9A), QString());
    }

    // The doctor on the real service: stopped (no pcscd at all), no reader, the key.
    void doctorOnTheRealService() {
        QTemporaryDir sysfs;   // no hidraw node: the key's FIDO2 side is not there
        LinuxHidDiscovery hid(sysfs.filePath("class/hidraw").toStdString(), sysfs.filePath("dev").toStdString());
        SystemPcsc pcsc;
        const KeyUsbIds ids = keyUsbIds();
        doctor::Environment env{pcsc, hid, ids.vendor, ids.product, "/proc", static_cast<int>(getpid()),
                                [] { return true; }};
        // Diagnoses afresh on each call, so one environment follows the service through its
        // changes. The whole list is compared, so an additional finding fails the test too.
        const auto kindsNow = [&env] {
            QList<doctor::Finding::Kind> kinds;
            for (const auto& f : doctor::diagnose(env)) kinds << f.kind;
            return kinds;
        };
        using Kind = doctor::Finding::Kind;
        QCOMPARE(kindsNow(), QList<Kind>{Kind::ServiceNotRunning});   // no pcscd runs under the lock

        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(0), qPrintable(pcscd.errorString()));
        QCOMPARE(kindsNow(), QList<Kind>{Kind::NoReader});
        // With a reader and key present the service findings go, leaving the one caused by the
        // empty device directories.
        QVERIFY2(pcscd.restart(1), qPrintable(pcscd.errorString()));
        QCOMPARE(kindsNow(), QList<Kind>{Kind::FidoMissing});
        QVERIFY(pcscd.stop());
        QCOMPARE(kindsNow(), QList<Kind>{Kind::ServiceNotRunning});
    }

    void healthThroughPcscd() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
        SystemPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        QCOMPARE(poll(bridge), 1);
        const auto kinds = [&bridge] {
            QStringList out;
            for (const QVariant& item : bridge.getKeyHealth()) out << item.toMap().value("kind").toString();
            return out;
        };
        QCOMPARE(kinds(), QStringList{"factoryManagementKey"});
        for (int i = 0; i < 3; ++i) QCOMPARE(bridge.changePivPin("000000", "111111"), -1);
        // Order counts here: the blocked PIN must come before the factory key. The outer
        // parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(kinds(), (QStringList{"pinBlocked", "factoryManagementKey"}));
        // Kept for the rest of the test, since the import and the generation below must
        // authenticate with the new key once the default is replaced.
        const QString adminKey = bridge.generatePivAdminKey();
        QCOMPARE(bridge.changePivAdminKey(kDefaultKey, adminKey), 0);
        QCOMPARE(bridge.unblockPivPin(kDefaultPuk, "123456"), 0);
        QCOMPARE(kinds(), QStringList{});
        QCOMPARE(pcscd.readState(0).value("piv.pukTries"), QStringLiteral("3"));

        // A card authentication certificate imported without its private key, then one
        // generated here with its key.
        QTemporaryDir dir;
        // This certificate belongs to a test RSA key that is never put on the card, which is what
        // makes slot 0x9E report a certificate without a key.
        X509* cert = testcerts::make({{"CN", "Door"}}, {{"CN", "Example CA"}},
                                     static_cast<std::time_t>(QDateTime::currentDateTimeUtc().addYears(1).toSecsSinceEpoch()),
                                     0, testcerts::rsaKey());
        QFile file(dir.filePath("door.pem"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testcerts::pem(cert));
        file.close();
        X509_free(cert);
        QCOMPARE(bridge.loadX509CertFile(QUrl::fromLocalFile(file.fileName()).toString(), 0x9E), 0);
        QCOMPARE(bridge.authenticateAndImportX509Cert(adminKey, 0x9E), 0);
        QCOMPARE(kinds(), QStringList{"certificateWithoutKey"});
        QCOMPARE(bridge.generatePivCert(adminKey, 0x9E), 0);
        QCOMPARE(kinds(), QStringList{});
        // The unblocking left this counter at 3, so the health checks and certificate work since
        // then have cost no PIN try.
        QCOMPARE(pcscd.readState(0).value("piv.pinTries"), QStringLiteral("3"));
    }
};

QTEST_GUILESS_MAIN(RecoveryOnPcscd)
#include "tst_RecoveryOnPcscd.moc"
