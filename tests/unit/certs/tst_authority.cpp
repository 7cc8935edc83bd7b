// The management key unlocks the PIV application for one operation only: while the
// operation runs no other program on the reader gets a command to the card, and once it
// ends (success or failure) the card no longer holds the authority.
#include "AuthenticationHook.h"
#include "BuildSettings.h"
#include "sim/KeyFactory.h"
#include "QmlCppBridge.h"
#include "sim/piv/SimPivApplet.h"
#include "sim/SimulatedPcsc.h"
#include "TestCertificates.h"

#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>


namespace {

using Bytes = std::vector<std::uint8_t>;
const char kReader[] = "Halvorn Ombrel FIDO2 Security Key 00 00";
const QString kDefaultKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
const Bytes kSelectPiv = {0x00, 0xA4, 0x04, 0x00, 0x0B, 0xA0, 0x00, 0x00, 0x03, 0x08, 0x00, 0x00, 0x10, 0x00, 0x01, 0x00};
// Delete the 9A certificate object: needs the management key's authority.
const Bytes kDelete9A = {0x00, 0xF4, 0x3F, 0xFF, 0x05, 0x5C, 0x03, 0x5F, 0xC1, 0x05};
constexpr std::uint16_t kSecurityNotSatisfied = 0x6982;
constexpr std::uint8_t kInsPutData = 0xDB;

// Another program sharing the reader: a context and a card handle of its own.
class OtherProgram {
public:
    explicit OtherProgram(sim::SimulatedPcsc& pcsc) : pcsc_(pcsc) { pcsc_.establishContext(SCARD_SCOPE_SYSTEM, &context_); }
    ~OtherProgram() {
        if (card_ != 0) pcsc_.disconnect(card_, SCARD_LEAVE_CARD);
        pcsc_.releaseContext(context_);
    }
    // The PC/SC result of sending `command` on a fresh connection; `sw` gets the status word.
    LONG send(const Bytes& command, std::uint16_t& sw) {
        if (card_ == 0) {
            DWORD protocol = 0;
            if (const LONG rv = pcsc_.connect(context_, kReader, SCARD_SHARE_SHARED, SCARD_PROTOCOL_T1, &card_, &protocol);
                rv != SCARD_S_SUCCESS)
                return rv;
        }
        std::uint8_t answer[258] = {};
        DWORD length = sizeof answer;
        const LONG rv = pcsc_.transmit(card_, SCARD_PROTOCOL_T1, command.data(), static_cast<DWORD>(command.size()),
                                       answer, &length);
        sw = rv == SCARD_S_SUCCESS && length >= 2 ? static_cast<std::uint16_t>(answer[length - 2] << 8 | answer[length - 1]) : std::uint16_t{0};
        return rv;
    }

private:
    sim::SimulatedPcsc& pcsc_;
    SCARDCONTEXT context_ = 0;
    SCARDHANDLE card_ = 0;
};


QString certificateFile(const QTemporaryDir& dir) {
    X509* cert = testcerts::make({{"CN", "Authority"}}, {}, testcerts::utcDay(2030, 1, 1));
    const QString path = dir.filePath("authority.pem");
    QFile file(path);
    if (cert == nullptr || !file.open(QIODevice::WriteOnly)) return QString();
    file.write(testcerts::pem(cert));
    X509_free(cert);
    return QUrl::fromLocalFile(path).toString();
}

}  // namespace

class TestAuthority : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void endsWithTheOperation_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("writeRefused");   // the card refuses the write after the authentication
        QTest::addColumn<int>("result");
        QTest::newRow("management-key change") << "changePivAdminKey" << false << 0;
        QTest::newRow("certificate import") << "authenticateAndImportX509Cert" << false << 0;
        QTest::newRow("certificate import refused") << "authenticateAndImportX509Cert" << true << -1;
        QTest::newRow("certificate delete") << "deletePivCert" << false << 0;
        QTest::newRow("generation") << "generatePivCert" << false << 0;
        QTest::newRow("generation, certificate refused") << "generatePivCert" << true << -1;
    }
    void endsWithTheOperation() {
        QFETCH(QString, operation);
        QFETCH(bool, writeRefused);
        QFETCH(int, result);
        sim::SimulatedPcsc inner;
        const std::shared_ptr<sim::SimulatedKey> key = sim::makeSimulatedKey();
        inner.addReader(kReader, key);
        AuthenticationHook pcsc(inner);
        QmlCppBridge bridge(pcsc);
        QCOMPARE(bridge.checkFidoTokenCount(), 1);
        QCOMPARE(bridge.initializeDevice(bridge.getFidoTokenDeviceName()), 0);
        QCOMPARE(bridge.loadX509CertFile(certificateFile(dir), 0x9C), 0);
        if (operation == "deletePivCert") QCOMPARE(bridge.authenticateAndImportX509Cert(kDefaultKey, 0x9C), 0);
        if (writeRefused) key->applet<sim::SimPivApplet>()->forceStatus(kInsPutData, 0x6A80);

        OtherProgram other(inner);
        LONG during = SCARD_S_SUCCESS;
        int authentications = 0;
        pcsc.afterAuthentication = [&] {
            ++authentications;
            std::uint16_t sw = 0;
            during = other.send(kDelete9A, sw);
        };
        int got = 0;
        if (operation == "changePivAdminKey") got = bridge.changePivAdminKey(kDefaultKey, kDefaultKey);
        if (operation == "authenticateAndImportX509Cert") got = bridge.authenticateAndImportX509Cert(kDefaultKey, 0x9C);
        if (operation == "deletePivCert") got = bridge.deletePivCert(kDefaultKey, 0x9C);
        if (operation == "generatePivCert") got = bridge.generatePivCert(kDefaultKey, 0x9D);
        pcsc.afterAuthentication = {};
        QCOMPARE(got, result);
        QVERIFY(authentications > 0);

        // While the card was unlocked, the other program's command did not reach it.
        QVERIFY2(during != SCARD_S_SUCCESS, "another program's command reached the unlocked card");
        // Afterwards the card answers it as to anyone without the key (its first command
        // learns of the card's reset; a new connection goes on).
        QVERIFY(!key->applet<sim::SimPivApplet>()->managementKeyAuthenticated());
        OtherProgram later(inner);
        std::uint16_t sw = 0;
        QCOMPARE(later.send(kSelectPiv, sw), LONG(SCARD_S_SUCCESS));
        QCOMPARE(sw, std::uint16_t(0x9000));
        QCOMPARE(later.send(kDelete9A, sw), LONG(SCARD_S_SUCCESS));
        QCOMPARE(sw, kSecurityNotSatisfied);
        QCOMPARE(inner.openHandleCount(), 2);  // the other programs'; the manager's is closed
    }
};

QTEST_GUILESS_MAIN(TestAuthority)
#include "tst_authority.moc"
