// The manager's bridge on the platform's smart-card service: the real pcscd hosting a
// simulated key. What the manager wrote is read back from the key's state file.
#include "AuthenticationHook.h"
#include "BuildSettings.h"
#include "PaddedPin.h"
#include "WindowPoll.h"
#include "PcscdRunner.h"
#include "QmlCppBridge.h"
#include "SystemPcsc.h"
#include "TestCertificates.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <thread>

namespace {
const QString kDefaultPin = QString::fromLatin1(buildsettings::kDefaultPivPin);
const QString kDefaultPuk = QString::fromLatin1(buildsettings::kDefaultPivPuk);
const QString kDefaultKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);


// Another program on the same reader, with a context and a card handle of its own (pcscd
// lets no one connect while another program holds a transaction, so it connects first).
// It selects the PIV application and asks for slot 9A's certificate object to be deleted,
// which needs the management key's authority.
class OtherProgram {
public:
    ~OtherProgram() {
        if (card_ != 0) pcsc_.disconnect(card_, SCARD_LEAVE_CARD);
        if (context_ != 0) pcsc_.releaseContext(context_);
    }
    bool connect(const std::string& reader) {
        return pcsc_.establishContext(SCARD_SCOPE_SYSTEM, &context_) == SCARD_S_SUCCESS &&
               pcsc_.connect(context_, reader, SCARD_SHARE_SHARED, SCARD_PROTOCOL_T1, &card_, &protocol_) ==
                   SCARD_S_SUCCESS;
    }
    // The results land in selectResult, deleteResult (PC/SC results) and deleteStatus (the
    // status word, 0 when there is none).
    void tryDelete() {
        static const std::uint8_t select[] = {0x00, 0xA4, 0x04, 0x00, 0x0B, 0xA0, 0x00, 0x00,
                                              0x03, 0x08, 0x00, 0x00, 0x10, 0x00, 0x01, 0x00};
        static const std::uint8_t delete9A[] = {0x00, 0xF4, 0x3F, 0xFF, 0x05, 0x5C, 0x03, 0x5F, 0xC1, 0x05};
        std::uint8_t answer[258];
        DWORD length = sizeof answer;
        selectResult = pcsc_.transmit(card_, protocol_, select, sizeof select, answer, &length);
        length = sizeof answer;
        deleteResult = selectResult == SCARD_S_SUCCESS
                           ? pcsc_.transmit(card_, protocol_, delete9A, sizeof delete9A, answer, &length)
                           : selectResult;
        if (deleteResult == SCARD_S_SUCCESS && length >= 2)
            deleteStatus = static_cast<std::uint16_t>(answer[length - 2] << 8 | answer[length - 1]);
    }

    LONG selectResult = SCARD_S_SUCCESS;
    LONG deleteResult = SCARD_S_SUCCESS;
    std::uint16_t deleteStatus = 0;

private:
    SystemPcsc pcsc_;
    SCARDCONTEXT context_ = 0;
    SCARDHANDLE card_ = 0;
    DWORD protocol_ = 0;
};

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

    // The management key's authority ends with the operation that used it: another program
    // that tries to use it while the card is unlocked is held off by the transaction, and
    // once the card is reset nobody holds it.
    void managementKeyAuthorityEndsWithTheOperation() {
        PcscdRunner pcscd;
        QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
        SystemPcsc system;
        AuthenticationHook pcsc(system);
        QmlCppBridge bridge(pcsc);
        QCOMPARE(poll(bridge), 1);
        QCOMPARE(bridge.generatePivCert(kDefaultKey, 0x9A), 0);
        const std::string reader = PcscdRunner::readerName(0).toStdString();

        OtherProgram during;
        QVERIFY(during.connect(reader));
        std::thread other;
        pcsc.afterAuthentication = [&] {
            if (!other.joinable()) other = std::thread([&] { during.tryDelete(); });
        };
        QCOMPARE(bridge.changePivAdminKey(kDefaultKey, kDefaultKey), 0);
        pcsc.afterAuthentication = {};
        QVERIFY(other.joinable());
        other.join();
        // Held off until the card was reset, or sent after it: either way the other program's
        // handle learns of the reset (SCARD_W_RESET_CARD) and nothing was carried out.
        QCOMPARE(during.selectResult, LONG(SCARD_W_RESET_CARD));
        QVERIFY2(during.deleteStatus != 0x9000, "another program used the manager's authority");
        QVERIFY(pcscd.readState(0).value("piv.object.5FC105").startsWith("53"));

        OtherProgram after;
        QVERIFY(after.connect(reader));
        after.tryDelete();
        QCOMPARE(after.selectResult, LONG(SCARD_S_SUCCESS));
        QCOMPARE(after.deleteResult, LONG(SCARD_S_SUCCESS));
        QCOMPARE(after.deleteStatus, std::uint16_t(0x6982));  // security status not satisfied
        QVERIFY(pcscd.readState(0).value("piv.object.5FC105").startsWith("53"));

        // The reset does not disturb the manager's own next operations.
        QCOMPARE(bridge.checkAndLoadCert(0x9A), 0);
        QCOMPARE(bridge.getCertSubjectName(0x9A), QStringLiteral("Admin"));
    }
};

QTEST_GUILESS_MAIN(ManagerOnPcscd)
#include "tst_ManagerOnPcscd.moc"
