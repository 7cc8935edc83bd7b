// Every bridge method that talks to the card, with each of its exchanges cut in turn: the
// exchange fails in transport, the card is pulled out before it, or the smart-card service
// stops before it. Each time the method gives its failure value, nothing after the cut is
// sent, at most one card handle is open (none once the method has disconnected), and the next
// operation works again.
#include "BuildSettings.h"
#include "DebugChannel.h"
#include "sim/KeyFactory.h"
#include "QmlCppBridge.h"
#include "sim/SimulatedPcsc.h"
#include "TestCertificates.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr char kReader[] = "Halvorn Ombrel FIDO2 Security Key 00 00";

const QString kDefaultPin = QString::fromLatin1(buildsettings::kDefaultPivPin);
const QString kDefaultPuk = QString::fromLatin1(buildsettings::kDefaultPivPuk);
const QString kDefaultKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
const QString kNewPin = QStringLiteral("246810");
const QString kNewPuk = QStringLiteral("13579135");
const QString kNewKey = QStringLiteral("0f1e2d3c4b5a6978").repeated(3);
const QString kOtpSecret = QStringLiteral("00112233445566778899aabbccddeeff");

constexpr std::uint8_t kInsSelect = 0xA4;
constexpr std::uint8_t kInsImportKey = 0xF3;
constexpr std::uint8_t kInsDeleteObject = 0xF4;
constexpr std::uint8_t kAlgRsa2048 = 0x07;

// Every PC/SC call the manager makes, as letters: C connect, T transmit, D disconnect. Also
// the most card handles the service held at once.
class CallLog final : public PcscApi {
public:
    explicit CallLog(sim::SimulatedPcsc& pcsc) : pcsc_(pcsc) {}

    QString calls;
    int mostHandles = 0;

    void restart() {
        calls.clear();
        mostHandles = pcsc_.openHandleCount();
    }

    LONG establishContext(DWORD scope, SCARDCONTEXT* context) override {
        return pcsc_.establishContext(scope, context);
    }
    LONG releaseContext(SCARDCONTEXT context) override { return pcsc_.releaseContext(context); }
    LONG listReaders(SCARDCONTEXT context, std::vector<std::string>& names) override {
        return pcsc_.listReaders(context, names);
    }
    LONG connect(SCARDCONTEXT context, const std::string& reader, DWORD shareMode, DWORD protocols,
                 SCARDHANDLE* card, DWORD* active) override {
        return note('C', pcsc_.connect(context, reader, shareMode, protocols, card, active));
    }
    LONG transmit(SCARDHANDLE card, DWORD protocol, const std::uint8_t* command, DWORD commandLength,
                  std::uint8_t* response, DWORD* responseLength) override {
        return note('T', pcsc_.transmit(card, protocol, command, commandLength, response, responseLength));
    }
    LONG disconnect(SCARDHANDLE card, DWORD disposition) override {
        return note('D', pcsc_.disconnect(card, disposition));
    }
    // Transactions are passed on without a note: the calls compared are the connects,
    // exchanges and disconnects.
    LONG beginTransaction(SCARDHANDLE card) override { return pcsc_.beginTransaction(card); }
    LONG endTransaction(SCARDHANDLE card, DWORD disposition) override {
        return pcsc_.endTransaction(card, disposition);
    }

private:
    LONG note(char call, LONG result) {
        calls += QLatin1Char(call);
        mostHandles = std::max(mostHandles, pcsc_.openHandleCount());
        return result;
    }
    sim::SimulatedPcsc& pcsc_;
};

// One simulated key in its reader, and the bridge on it, polled as the main window does.
struct Rig {
    sim::SimulatedPcsc pcsc;
    CallLog log{pcsc};
    std::shared_ptr<sim::SimulatedKey> key{sim::makeSimulatedKey()};
    QmlCppBridge bridge{log};

    Rig() {
        pcsc.addReader(kReader, key);
        bridge.checkFidoTokenCount();
        bridge.initializeDevice(bridge.getFidoTokenDeviceName());
    }
    QString state(const char* name) const {
        const auto s = key->state();
        const auto it = s.find(name);
        return it == s.end() ? QString() : QString::fromStdString(it->second).toUpper();
    }
};

QString pinField(const QString& text) {
    return (QString::fromLatin1(text.toLatin1().toHex()).toUpper() + QStringLiteral("FF").repeated(8)).left(16);
}

// PEM files of certificates with a DER size that makes the writes and reads chain.
QString pemUrl(int derSize) {
    static QTemporaryDir dir;
    static QMap<int, QString> made;
    if (!made.contains(derSize)) {
        X509* cert = testcerts::ofDerSize(derSize);
        const QString path = dir.filePath(QStringLiteral("cert%1.pem").arg(derSize));
        QFile file(path);
        if (cert == nullptr || !file.open(QIODevice::WriteOnly)) return QString();
        file.write(testcerts::pem(cert));
        X509_free(cert);
        made.insert(derSize, QUrl::fromLocalFile(path).toString());
    }
    return made.value(derSize);
}

// A certificate on the key in `slot`, and in the slot's cache cell.
bool putCertificate(Rig& rig, int slot, int derSize) {
    return rig.bridge.loadX509CertFile(pemUrl(derSize), slot) == 0 &&
           rig.bridge.authenticateAndImportX509Cert(kDefaultKey, slot) == 0;
}

enum class Cut { TransportFails, CardRemoved, ServiceStopped };

const char* cutName(Cut cut) {
    switch (cut) {
    case Cut::TransportFails: return "transport fails";
    case Cut::CardRemoved: return "card removed";
    case Cut::ServiceStopped: return "service stopped";
    }
    return "";
}

// Where an operation was cut, as the failure values depend on it.
struct Failure {
    int exchange = 0;        // the exchange that did not reach the key, from 1; 0: the card was gone at the first connect
    bool atConnect = false;  // the cut met a connect (the exchange opened a new connection)
    Bytes command;           // the command of that exchange, as the fault-free run sent it
    LONG code = SCARD_S_SUCCESS;  // what the failed PC/SC call answered

    bool is(std::uint8_t ins) const { return !atConnect && command.size() > 3 && command[1] == ins; }
};

struct Operation {
    const char* name;
    std::function<bool(Rig&)> prepare;    // the key and cache before the call
    std::function<QVariant(Rig&)> run;    // the call, and what it leaves behind
    QVariant success;
    std::function<QVariant(const Failure&)> failed;
    std::function<bool(const Failure&)> disconnectsAfter;  // the card is closed after that failure
    bool leavesCardOnSuccess;
};

std::function<QVariant(const Failure&)> always(const QVariant& value) {
    return [value](const Failure&) { return value; };
}
std::function<bool(const Failure&)> always(bool closes) {
    return [closes](const Failure&) { return closes; };
}
bool nothing(Rig&) { return true; }
// The card is closed after any failure once it was connected.
bool closedOnceConnected(const Failure& f) { return !f.atConnect; }

const std::vector<Operation>& operations() {
    static const QVariantList civic = {QStringLiteral("Ombrel FIDO2 Civic"), QStringLiteral("pics/civickeyTypeA.png")};
    static const QVariantList tapPlus = {QStringLiteral("Ombrel FIDO2 Tap+"), QStringLiteral("pics/Tap+typeA.png")};
    static const std::vector<Operation> table = {
        {"fetchTokenSerialNumberString", nothing,
         [](Rig& r) { return QVariant(r.bridge.fetchTokenSerialNumberString()); },
         QStringLiteral("01AB00FF"), always(QVariant(QString())), always(true), false},

        {"fetchTokenVersionString", nothing, [](Rig& r) { return QVariant(r.bridge.fetchTokenVersionString()); },
         QStringLiteral("5.7"), always(QVariant(QString())), always(true), false},

        // A Civic key, identified once: a connect that fails keeps its type, a failed exchange forgets it.
        {"fetchTokenDeviceName",
         [](Rig& r) {
             r.key->identity().modelType = 2;
             return r.bridge.fetchTokenDeviceName() == civic.at(0).toString();
         },
         [](Rig& r) { return QVariant(QVariantList{r.bridge.fetchTokenDeviceName(), r.bridge.fetchTokenImageName()}); },
         civic, [](const Failure& f) { return QVariant(f.atConnect ? civic : tapPlus); }, always(true), false},

        // The changes run in one transaction and close the card whatever happened after the connect.
        {"writeOtpKey", nothing,
         [](Rig& r) {
             const int result = r.bridge.writeOtpKey(kOtpSecret);
             return QVariant(QVariantList{result, r.state("otp.secret") == kOtpSecret.toUpper()});
         },
         QVariantList{0, true}, always(QVariantList{-1, false}), closedOnceConnected, false},

        {"getPivPinRetriesLeft", nothing, [](Rig& r) { return QVariant(r.bridge.getPivPinRetriesLeft()); }, 3,
         always(QVariant(0)), always(false), true},

        {"changePivPin", nothing,
         [](Rig& r) {
             const int result = r.bridge.changePivPin(kDefaultPin, kNewPin);
             return QVariant(QVariantList{result, r.state("piv.pin") == pinField(kNewPin)});
         },
         QVariantList{0, true}, always(QVariantList{-1, false}), closedOnceConnected, false},

        {"changePivPuk", nothing,
         [](Rig& r) {
             const int result = r.bridge.changePivPuk(kDefaultPuk, kNewPuk);
             return QVariant(QVariantList{result, r.state("piv.puk") == pinField(kNewPuk)});
         },
         QVariantList{0, true}, always(QVariantList{-1, false}), closedOnceConnected, false},

        // The operations that authenticate with the management key run in one transaction that
        // ends with a reset, and close the card whatever happened after the connect.
        {"changePivAdminKey", nothing,
         [](Rig& r) {
             const int result = r.bridge.changePivAdminKey(kDefaultKey, kNewKey);
             return QVariant(QVariantList{result, r.state("piv.mgmtKey") == kNewKey.toUpper()});
         },
         QVariantList{0, true}, always(QVariantList{-1, false}), closedOnceConnected, false},

        // Certificates in 9A and 9D; the slots are asked in the order 9A 9C 9D 9E (exchanges 2 to 5).
        // A cut count gives the slots found before it, after the card was closed.
        {"getNumPivCertsOnToken", [](Rig& r) { return putCertificate(r, 0x9A, 1000) && putCertificate(r, 0x9D, 1000); },
         [](Rig& r) { return QVariant(r.bridge.getNumPivCertsOnToken()); }, 2,
         [](const Failure& f) {
             static const int foundBefore[] = {0, 0, 0, 1, 1, 2};
             return QVariant(foundBefore[std::min(f.exchange, 5)]);
         },
         [](const Failure& f) { return f.exchange >= 2; }, false},

        // A 2000-byte certificate comes in GET RESPONSE parts. A cut in them leaves a certificate
        // that runs past what came, which is no certificate: nothing read, and the cell keeps
        // what it held (a certificate cut at its signature would still parse).
        {"checkAndLoadCert", [](Rig& r) { return putCertificate(r, 0x9C, 2000); },
         [](Rig& r) {
             const int result = r.bridge.checkAndLoadCert(0x9C);
             return QVariant(QVariantList{result, r.bridge.isCertValid(0x9C)});
         },
         QVariantList{0, true}, always(QVariantList{-1, true}), always(false), false},

        // A 1000-byte certificate goes in five chained PUT DATA commands.
        {"authenticateAndImportX509Cert", [](Rig& r) { return r.bridge.loadX509CertFile(pemUrl(1000), 0x9E) == 0; },
         [](Rig& r) {
             const int result = r.bridge.authenticateAndImportX509Cert(kDefaultKey, 0x9E);
             return QVariant(QVariantList{result, !r.state("piv.object.5FC101").isEmpty(), r.bridge.isCertValid(0x9E)});
         },
         QVariantList{0, true, true}, always(QVariantList{-1, false, true}), closedOnceConnected, false},

        // The delete command itself passes on the PC/SC code of its failed transmission.
        {"deletePivCert", [](Rig& r) { return putCertificate(r, 0x9A, 1000); },
         [](Rig& r) {
             const int result = r.bridge.deletePivCert(kDefaultKey, 0x9A);
             return QVariant(QVariantList{result, !r.state("piv.object.5FC105").isEmpty(), r.bridge.isCertValid(0x9A)});
         },
         QVariantList{0, false, false},
         [](const Failure& f) {
             return QVariant(QVariantList{f.is(kInsDeleteObject) ? static_cast<int>(f.code) : -1, true, true});
         },
         closedOnceConnected, false},

        // Certificate write, then the key import in the same transaction, whose commands pass on
        // the PC/SC code of a failed transmission.
        {"generatePivCert", nothing,
         [](Rig& r) {
             const int result = r.bridge.generatePivCert(kDefaultKey, 0x9D);
             return QVariant(QVariantList{result, !r.state("piv.key.9D.exponent").isEmpty()});
         },
         QVariantList{0, true},
         [](const Failure& f) {
             const bool import = f.is(kInsImportKey) && f.command[3] == kAlgRsa2048;
             return QVariant(QVariantList{import ? static_cast<int>(f.code) : -1, false});
         },
         closedOnceConnected, false},
    };
    return table;
}

// A result as text, lists included, so that a mismatch shows both sides.
QString show(const QVariant& value) {
    if (value.userType() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant& v : value.toList()) parts << show(v);
        return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    if (value.userType() == QMetaType::QString) return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    return value.toString();
}

QString withoutDisconnects(QString calls) { return calls.remove(QLatin1Char('D')); }

// Index in `calls` of the n-th transmit (from 1).
int transmitPosition(const QString& calls, int n) {
    for (int i = 0, seen = 0; i < calls.size(); ++i)
        if (calls[i] == QLatin1Char('T') && ++seen == n) return i;
    return -1;
}

}  // namespace

Q_DECLARE_METATYPE(Cut)

class TestCardFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setDebugChannelSink([](const QString&) {});
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }
    void cleanupTestCase() { setDebugChannelSink({}); }

    void sweep_data();
    void sweep();
};

void TestCardFaults::sweep_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<Cut>("cut");
    QTest::addColumn<int>("exchange");
    QTest::addColumn<QString>("faultFreeCalls");
    QTest::addColumn<QList<QByteArray>>("faultFreeCommands");

    const auto& ops = operations();
    for (int op = 0; op < static_cast<int>(ops.size()); ++op) {
        const Operation& operation = ops[static_cast<std::size_t>(op)];
        // The fault-free run tells the exchanges there are to cut.
        Rig rig;
        if (!operation.prepare(rig)) qFatal("%s: the key could not be prepared", operation.name);
        rig.key->clearReceived();
        rig.log.restart();
        operation.run(rig);
        QList<QByteArray> commands;
        for (const Bytes& c : rig.key->received())
            commands << QByteArray(reinterpret_cast<const char*>(c.data()), static_cast<int>(c.size()));
        const int n = commands.size();

        for (Cut cut : {Cut::TransportFails, Cut::CardRemoved, Cut::ServiceStopped}) {
            // A card pulled or a service stopped falls between two exchanges, or before the first.
            QList<int> exchanges;
            for (int i = cut == Cut::TransportFails ? 1 : 2; i <= n; ++i) exchanges << i;
            if (cut != Cut::TransportFails) exchanges.prepend(0);
            for (int i : exchanges) {
                const QString row = i == 0 ? QStringLiteral("%1 / %2 before the first exchange").arg(operation.name, cutName(cut))
                                           : QStringLiteral("%1 / %2 at exchange %3 of %4")
                                                 .arg(operation.name, cutName(cut)).arg(i).arg(n);
                QTest::newRow(qPrintable(row)) << op << cut << i << rig.log.calls << commands;
            }
        }
    }
}

void TestCardFaults::sweep() {
    QFETCH(int, operation);
    QFETCH(Cut, cut);
    QFETCH(int, exchange);
    QFETCH(QString, faultFreeCalls);
    QFETCH(QList<QByteArray>, faultFreeCommands);
    const Operation& op = operations()[static_cast<std::size_t>(operation)];

    Rig rig;
    QVERIFY(op.prepare(rig));
    rig.key->clearReceived();

    // Where the cut meets the calls of the fault-free run.
    Failure failure;
    failure.exchange = exchange;
    int failingCall = exchange == 0 ? faultFreeCalls.indexOf(QLatin1Char('C')) : transmitPosition(faultFreeCalls, exchange);
    QVERIFY(failingCall >= 0);
    if (exchange > 0 && cut != Cut::TransportFails && faultFreeCalls.at(failingCall - 1) == QLatin1Char('C'))
        --failingCall;  // the exchange opens a new connection: its connect meets the cut
    failure.atConnect = faultFreeCalls.at(failingCall) == QLatin1Char('C');
    if (exchange > 0) {
        const QByteArray& c = faultFreeCommands.at(exchange - 1);
        failure.command.assign(c.begin(), c.end());
    }

    switch (cut) {
    case Cut::TransportFails:
        failure.code = SCARD_E_COMM_DATA_LOST;
        rig.pcsc.failTransmitAt(exchange, failure.code);
        break;
    case Cut::CardRemoved:
        failure.code = failure.atConnect ? SCARD_E_NO_SMARTCARD : SCARD_W_REMOVED_CARD;
        if (exchange == 0) rig.pcsc.insertCard(kReader, nullptr);
        else rig.pcsc.removeCardAfterTransmit(exchange - 1);
        break;
    case Cut::ServiceStopped:
        failure.code = SCARD_E_NO_SERVICE;
        if (exchange == 0) rig.pcsc.stopService();
        else rig.pcsc.stopServiceAfterTransmit(exchange - 1);
        break;
    }

    rig.log.restart();
    const int transmitsBefore = rig.pcsc.transmitCount();
    QCOMPARE(show(op.run(rig)), show(op.failed(failure)));

    // Nothing after the cut: the connects and exchanges of the fault-free run up to the failing
    // call, and then only a disconnect.
    QCOMPARE(withoutDisconnects(rig.log.calls), withoutDisconnects(faultFreeCalls.left(failingCall + 1)));
    QCOMPARE(rig.pcsc.transmitCount() - transmitsBefore, failure.atConnect ? std::max(exchange - 1, 0) : exchange);
    QCOMPARE(static_cast<int>(rig.key->received().size()), std::max(exchange - 1, 0));

    const bool closed = rig.log.calls.endsWith(QLatin1Char('D'));
    QCOMPARE(closed, op.disconnectsAfter(failure));
    QVERIFY(rig.log.mostHandles <= 1);
    if (closed) QCOMPARE(rig.pcsc.openHandleCount(), 0);

    // The next operation works: at once after a failed exchange, with the card back in its
    // reader, or, after the service stopped, once it runs again and a new poll made a new context.
    switch (cut) {
    case Cut::TransportFails: break;
    case Cut::CardRemoved: rig.pcsc.insertCard(kReader, rig.key); break;
    case Cut::ServiceStopped:
        rig.pcsc.startService();
        // The old context never recovers: the check drops it and counts on a new one.
        QCOMPARE(rig.bridge.checkFidoTokenCount(), 1);
        QCOMPARE(rig.bridge.initializeDevice(rig.bridge.getFidoTokenDeviceName()), 0);
        QCOMPARE(rig.pcsc.openContextCount(), 1);  // the dead one was released
        break;
    }
    const bool handleHeld = rig.pcsc.openHandleCount() == 1;
    rig.key->clearReceived();
    rig.log.restart();
    QCOMPARE(show(op.run(rig)), show(op.success));
    if (handleHeld) QVERIFY2(rig.log.calls.startsWith(QLatin1String("DC")), qPrintable(rig.log.calls));
    QVERIFY(rig.log.mostHandles <= 1);
    QCOMPARE(rig.pcsc.openHandleCount(), op.leavesCardOnSuccess ? 1 : 0);
    QCOMPARE(rig.pcsc.openContextCount(), 1);
}

QTEST_GUILESS_MAIN(TestCardFaults)
#include "tst_cardfaults.moc"
