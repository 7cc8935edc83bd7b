/*
 * Checks what the bridge reports about a connected key (serial number, version text, model name
 * and picture) and which card commands it sends to learn it. The table-driven tests put raw card
 * answers, status word included, into a scripted PC/SC layer, call a fetch method, then compare
 * the result with the recorded commands and disconnects. Two tests cover a failed or absent
 * connection, and the last one runs all the reads against a simulated key. Apart from the test
 * without a connection, each test goes through startBridge before it reads.
 */
#include "QmlCppBridge.h"
#include "ScriptedPcsc.h"
#include "sim/SimulatedPcsc.h"

#include <QtTest>

using Bytes = std::vector<std::uint8_t>;
// Lets Bytes be a test data column: addColumn and QFETCH carry values in QVariant, which needs the
// type declared.
Q_DECLARE_METATYPE(Bytes)

namespace {
const Bytes kSelectDefault{0x00, 0xA4, 0x04, 0x00};
const Bytes kGetCplc{0x80, 0xCA, 0x9F, 0x7F, 0x00};
const Bytes kGetVersion{0xB1, 0x05, 0x42, 0x00, 0x00};
// The fifth byte is the length of the identifier after it, here 7, so the two must change
// together.
const Bytes kSelectDeviceInfo{0x00, 0xA4, 0x04, 0x00, 0x07, 0xF1, 0xD0, 0x44, 0x65, 0x76, 0x00, 0x01};
const Bytes kOk{0x90, 0x00};

// Builds tag, length, filler data and status word. The serial goes to index 15 of the whole
// answer, which is data offset 12 after the three header bytes. Serial bytes that do not fit in
// dataLength are dropped before the status word is appended.
Bytes cplcAnswer(std::size_t dataLength, Bytes serial, Bytes sw = kOk) {
    Bytes a{0x9F, 0x7F, static_cast<std::uint8_t>(dataLength)};
    a.resize(3 + dataLength, 0x11);
    for (std::size_t i = 0; i < serial.size() && 15 + i < a.size(); ++i) a[15 + i] = serial[i];
    a.insert(a.end(), sw.begin(), sw.end());
    return a;
}

// The count check has to come first, because initializeDevice returns -1 while the bridge has no
// reader list.
void startBridge(QmlCppBridge& bridge) {
    QCOMPARE(bridge.checkFidoTokenCount(), 1);
    QCOMPARE(bridge.initializeDevice(bridge.getFidoTokenDeviceName()), 0);
}
}  // namespace

class TestTokenIdentity : public QObject {
    Q_OBJECT

private slots:
    void serialNumber_data() {
        QTest::addColumn<QList<Bytes>>("answers");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("commandsSent");
        QTest::newRow("serial with leading zero")
            << QList<Bytes>{kOk, cplcAnswer(42, {0x01, 0xAB, 0x00, 0xFF})} << "01AB00FF" << 2;
        // The refused SELECT does not stop the read: the second command is still sent and its
        // answer gives the serial.
        QTest::newRow("SELECT refused is not judged")
            << QList<Bytes>{{0x6A, 0x82}, cplcAnswer(42, {0xDE, 0xAD, 0xBE, 0xEF})} << "DEADBEEF" << 2;
        // With 16 data bytes the answer is 19 bytes before the status word, so the serial fills
        // indices 15 to 18, the last ones.
        QTest::newRow("data ends exactly after the serial")
            << QList<Bytes>{kOk, cplcAnswer(16, {0x12, 0x34, 0x56, 0x78})} << "12345678" << 2;
        // Status bytes are never shown as serial digits.
        QTest::newRow("data too short for the serial")
            << QList<Bytes>{kOk, cplcAnswer(14, {0x12, 0x34})} << "" << 2;
        QTest::newRow("life-cycle data refused")
            << QList<Bytes>{kOk, cplcAnswer(42, {1, 2, 3, 4}, {0x6A, 0x88})} << "" << 2;
        // With no scripted answer the first exchange fails, so the second command is not sent.
        QTest::newRow("transport failure on SELECT") << QList<Bytes>{} << "" << 1;
        QTest::newRow("answer of one byte") << QList<Bytes>{kOk, {0x90}} << "" << 2;
    }
    void serialNumber() {
        QFETCH(QList<Bytes>, answers);
        QFETCH(QString, serial);
        QFETCH(int, commandsSent);
        // Declared before the bridge so that it is destroyed after it: the bridge still releases
        // its context through this object when it goes.
        ScriptedPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        startBridge(bridge);
        pcsc.answers.assign(answers.begin(), answers.end());
        QCOMPARE(bridge.fetchTokenSerialNumberString(), serial);
        // The recording starts with the object, so these counts also show that startBridge itself
        // sent no command and made no disconnect.
        QCOMPARE(int(pcsc.commands.size()), commandsSent);
        QCOMPARE(pcsc.commands.at(0), kSelectDefault);
        if (commandsSent > 1) QCOMPARE(pcsc.commands.at(1), kGetCplc);
        QCOMPARE(pcsc.disconnects, 1);
    }

    void version_data() {
        QTest::addColumn<Bytes>("answer");
        QTest::addColumn<QString>("version");
        QTest::newRow("zero ends the text") << Bytes{0x31, 0x2E, 0x30, 0x00, 0x90, 0x00} << "1.0";
        // The text is 5.7.1, and the fifth character is cut off.
        QTest::newRow("four characters at most") << Bytes{'5', '.', '7', '.', '1', 0x90, 0x00} << "5.7.";
        // Status bytes are never shown as version characters.
        QTest::newRow("short answer") << Bytes{'2', 0x90, 0x00} << "2";
        // Success without text gives an empty string, unlike a refusal, which gives "Unknown".
        QTest::newRow("only the status word") << Bytes{0x90, 0x00} << "";
        QTest::newRow("refused") << Bytes{0x6D, 0x00} << "Unknown";
    }
    void version() {
        QFETCH(Bytes, answer);
        QFETCH(QString, version);
        ScriptedPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        startBridge(bridge);
        pcsc.answers = {answer};
        // Must precede the fetch. It also makes the log line part of the test, which fails if the
        // message does not come.
        QTest::ignoreMessage(QtDebugMsg, qPrintable("tokenVersionString: " + version));
        QCOMPARE(bridge.fetchTokenVersionString(), version);
        QCOMPARE(pcsc.commands, std::vector<Bytes>{kGetVersion});
        QCOMPARE(pcsc.disconnects, 1);
    }

    void model_data() {
        QTest::addColumn<Bytes>("answer");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        QTest::newRow("type 1") << Bytes{0x61, 0x03, 0x01, 0x01, 0x90, 0x00} << 1 << "Ombrel FIDO2 Tap+" << "pics/Tap_typeC.png";
        QTest::newRow("type 2") << Bytes{0x61, 0x03, 0x01, 0x02, 0x90, 0x00} << 2 << "Ombrel FIDO2 Civic" << "pics/civickeyTypeA.png";
        QTest::newRow("type 3") << Bytes{0x61, 0x03, 0x01, 0x03, 0x90, 0x00} << 3 << "Ombrel FIDO2 Civic" << "pics/CivickeyTypeC.png";
        QTest::newRow("type 5") << Bytes{0x61, 0x03, 0x01, 0x05, 0x90, 0x00} << 5 << "Ombrel FIDO2 Civic" << "pics/Tap+typeA.png";
        // The type byte is read as unsigned: 0xFF gives 255, not -1. Types without a picture of
        // their own share one, as types 5 and 255 show.
        QTest::newRow("type 255") << Bytes{0x61, 0x03, 0x01, 0xFF, 0x90, 0x00} << 255 << "Ombrel FIDO2 Civic" << "pics/Tap+typeA.png";
        // An answer that yields no type leaves it at 0, which has the name of type 1 but the
        // shared picture.
        QTest::newRow("applet absent") << Bytes{0x6A, 0x82} << 0 << "Ombrel FIDO2 Tap+" << "pics/Tap+typeA.png";
        QTest::newRow("too short") << Bytes{0x61, 0x03, 0x90, 0x00} << 0 << "Ombrel FIDO2 Tap+" << "pics/Tap+typeA.png";
        QTest::newRow("other template") << Bytes{0x62, 0x03, 0x01, 0x02, 0x90, 0x00} << 0 << "Ombrel FIDO2 Tap+" << "pics/Tap+typeA.png";
    }
    void model() {
        QFETCH(Bytes, answer);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, picture);
        ScriptedPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        startBridge(bridge);
        pcsc.answers = {answer};
        // This fetch comes first because it reads the type from the card; the calls after it use
        // the stored type, so a single command is expected at the end.
        QCOMPARE(bridge.fetchTokenDeviceName(), name);
        QCOMPARE(bridge.getTokenType(), type);
        QCOMPARE(bridge.fetchTokenImageName(), picture);
        QVERIFY(bridge.isNfcPlus());
        QCOMPARE(pcsc.commands, std::vector<Bytes>{kSelectDeviceInfo});
    }

    // Serial and version come back empty when the connect fails, while name and picture still
    // follow the type 3 stored by the first read.
    void failedConnectKeepsThePreviousModel() {
        ScriptedPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        startBridge(bridge);
        pcsc.answers = {{0x61, 0x03, 0x01, 0x03, 0x90, 0x00}};
        bridge.fetchTokenDeviceName();
        pcsc.connectResult = SCARD_E_NO_SMARTCARD;
        QCOMPARE(bridge.fetchTokenSerialNumberString(), QString());
        QCOMPARE(bridge.fetchTokenVersionString(), QString());
        QCOMPARE(bridge.fetchTokenDeviceName(), QStringLiteral("Ombrel FIDO2 Civic"));
        QCOMPARE(bridge.fetchTokenImageName(), QStringLiteral("pics/CivickeyTypeC.png"));
        // One disconnect comes from the first read and three from the failed serial, version and
        // name reads; the picture needs no card access.
        QCOMPARE(pcsc.disconnects, 4);  // every read disconnects, even after a failed connect
    }

    // Leaves out startBridge on purpose: without a connection the reads fall back to an empty
    // serial and the name for type 0, and nothing is sent.
    void noConnectionYet() {
        ScriptedPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        QCOMPARE(bridge.fetchTokenSerialNumberString(), QString());
        QCOMPARE(bridge.fetchTokenDeviceName(), QStringLiteral("Ombrel FIDO2 Tap+"));
        QVERIFY(bridge.isNfcPlus());
        QVERIFY(pcsc.commands.empty());
    }

    void simulatedKeyTellsWhoItIs() {
        sim::KeyIdentity id;
        // The leading zero digit and four different bytes would reveal a dropped zero or a swapped
        // byte order in the expected "0A0B0C0D".
        id.icSerial = 0x0A0B0C0D;
        id.version = "1.0";
        id.modelType = 2;
        auto key = std::make_shared<sim::SimulatedKey>(id);
        sim::SimulatedPcsc pcsc;
        // The reader name has to be one the bridge counts as a key, since startBridge expects a
        // count of 1.
        pcsc.addReader("Halvorn Ombrel FIDO2 Security Key 00 00", key);
        QmlCppBridge bridge(pcsc);
        startBridge(bridge);
        QCOMPARE(bridge.fetchTokenSerialNumberString(), QStringLiteral("0A0B0C0D"));
        QCOMPARE(bridge.fetchTokenVersionString(), QStringLiteral("1.0"));
        QCOMPARE(bridge.fetchTokenDeviceName(), QStringLiteral("Ombrel FIDO2 Civic"));
        QCOMPARE(bridge.fetchTokenImageName(), QStringLiteral("pics/civickeyTypeA.png"));
        // The order follows the fetch calls above, with two commands for the serial and none for
        // the picture. The extra parentheses keep the commas in the braces from splitting the
        // macro's arguments.
        QCOMPARE(key->received(), (std::vector<Bytes>{kSelectDefault, kGetCplc, kGetVersion, kSelectDeviceInfo}));
        QCOMPARE(pcsc.openHandleCount(), 0);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestTokenIdentity)
#include "tst_tokenidentity.moc"
