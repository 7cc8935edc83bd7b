/*
 * Exercises the PIN, PUK and management key operations as the bridge offers them, from text
 * arguments down to command bytes and the state left on the simulated key. A change selects the
 * applet, sends its commands and closes the card again, which the open-handle counts check.
 * Scripted answers replace the simulated key where a particular status word is needed. The last
 * test checks the limits of the hex decoder on its own.
 */
#include "BuildSettings.h"
#include "PaddedPin.h"
#include "Hex.h"
#include "BridgeOnKey.h"
#include "ScriptedPcsc.h"
#include "sim/piv/SimPivApplet.h"
#include "SimKeyFixture.h"

#include <QRegularExpression>
#include <cstring>
#include <QtTest>

using Bytes = std::vector<std::uint8_t>;
Q_DECLARE_METATYPE(Bytes)

namespace {
const QString kDefaultPin = QString::fromLatin1(buildsettings::kDefaultPivPin);
const QString kDefaultPuk = QString::fromLatin1(buildsettings::kDefaultPivPuk);
const QString kDefaultKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
const Bytes kSelect = hexBytes("00 A4 04 00 0B A0 00 00 03 08 00 00 10 00 01 00");

}  // namespace

class TestPivCredentials : public QObject {
    Q_OBJECT

private slots:
    void changePinAndPuk() {
        BridgeOnKey k;
        QCOMPARE(k.bridge.changePivPin(kDefaultPin, "123456"), 0);
        QCOMPARE(k.received().at(0), kSelect);
        // Length 10 is 16: the old and the new PIN, each filled with FF to 8 bytes, so 123456
        // becomes 31 32 33 34 35 36 FF FF. SELECT goes first, hence index 1.
        QCOMPARE(k.received().at(1),
                 hexBytes(qPrintable("00 24 00 80 10" + paddedHex(kDefaultPin) + "313233343536FFFF")));
        QCOMPARE(k.stateUpper("piv.pin"), paddedHex("123456"));
        QCOMPARE(k.pcsc.openHandleCount(), 0);  // one transaction, the card closed at its end

        QCOMPARE(k.bridge.changePivPuk(kDefaultPuk, "87654321"), 0);
        QCOMPARE(k.stateUpper("piv.puk"), paddedHex("87654321"));
        QCOMPARE(k.pcsc.openHandleCount(), 0);
    }

    void emptyAndOverlongPins() {
        BridgeOnKey k;
        QCOMPARE(k.bridge.changePivPin("", "1234"), -1);  // an empty PIN is eight FF bytes
        QCOMPARE(k.received().at(1), hexBytes("00 24 00 80 10 FFFFFFFFFFFFFFFF 31323334FFFFFFFF"));
        k.key->clearReceived();
        QCOMPARE(k.bridge.changePivPin(kDefaultPin, "123456789"), -1);
        QCOMPARE(k.bridge.changePivPuk("123456789", "1234"), -1);
        QVERIFY(k.received().empty());  // refused before anything is sent
    }

    void wrongPinUsesTriesUntilBlocked() {
        BridgeOnKey k;
        QCOMPARE(k.bridge.getPivPinRetriesLeft(), 3);
        QList<int> left;
        // Asking for the count between attempts costs no try, so three wrong PINs give 2, 1, 0.
        // The fourth attempt meets a blocked PIN and the count stays at 0.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(k.bridge.changePivPin("000000", "111111"), -1);
            left << k.bridge.getPivPinRetriesLeft();
        }
        QCOMPARE(left, (QList<int>{2, 1, 0, 0}));
        QCOMPARE(k.bridge.changePivPin(kDefaultPin, "111111"), -1);  // blocked: even the right PIN fails
    }

    // Only 63 Cx carries a count, in its low four bits: CF gives 15. The other answers, success
    // and a blocked PIN included, give 0, so 0 alone does not tell blocked from verified.
    void retriesFromTheAnswer_data() {
        QTest::addColumn<Bytes>("answer");
        QTest::addColumn<int>("retries");
        QTest::newRow("63 C3") << hexBytes("63 C3") << 3;
        QTest::newRow("63 C0") << hexBytes("63 C0") << 0;
        QTest::newRow("63 CF") << hexBytes("63 CF") << 15;
        QTest::newRow("63 03 is no counter") << hexBytes("63 03") << 0;
        QTest::newRow("verified") << hexBytes("90 00") << 0;
        QTest::newRow("blocked") << hexBytes("69 83") << 0;
        QTest::newRow("one byte") << hexBytes("63") << 0;
    }
    void retriesFromTheAnswer() {
        QFETCH(Bytes, answer);
        QFETCH(int, retries);
        ScriptedPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        bridge.checkFidoTokenCount();
        bridge.initializeDevice(bridge.getFidoTokenDeviceName());
        // The queue is filled once the bridge has its device: the first answer goes to SELECT, the
        // second to VERIFY. That VERIFY has no PIN data, so it asks for the count without using a
        // try.
        pcsc.answers = {hexBytes("90 00"), answer};
        QCOMPARE(bridge.getPivPinRetriesLeft(), retries);
        QCOMPARE(pcsc.commands.at(1), hexBytes("00 20 00 80 00"));
    }

    void changeManagementKey() {
        BridgeOnKey k;
        const QString next = k.bridge.generatePivAdminKey();
        QCOMPARE(k.bridge.changePivAdminKey(kDefaultKey, next), 0);
        QCOMPARE(k.stateUpper("piv.mgmtKey"), next.toUpper());
        QCOMPARE(k.pcsc.openHandleCount(), 0);  // disconnected after success

        k.key->clearReceived();
        QCOMPARE(k.bridge.changePivAdminKey(kDefaultKey, kDefaultKey), 1);  // the old key no longer works
        // The second byte of a command is its instruction. Finding no F3 shows that the change
        // stopped at the refused authentication.
        for (const Bytes& c : k.received()) QVERIFY(c.at(1) != 0xF3);  // no replacement sent
        QCOMPARE(k.stateUpper("piv.mgmtKey"), next.toUpper());
        QCOMPARE(k.pcsc.openHandleCount(), 0);  // a refused step closes the card too: it was reset

        QCOMPARE(k.bridge.changePivAdminKey(next + "00112233445566778899", kDefaultKey), -1);  // over 32 bytes
    }

    void generatedKeys() {
        ScriptedPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        const QString a = bridge.generatePivAdminKey(), b = bridge.generatePivAdminKey();
        // 48 lower-case hex digits are the 24 bytes of a key. Two calls must differ, or the key
        // would not be random.
        QVERIFY(QRegularExpression("^[0-9a-f]{48}$").match(a).hasMatch());
        QVERIFY(QRegularExpression("^[0-9a-f]{48}$").match(b).hasMatch());
        QVERIFY(a != b);
    }

    void countCertificates() {
        BridgeOnKey k;
        QCOMPARE(k.bridge.getNumPivCertsOnToken(), 0);
        QCOMPARE(k.pcsc.openHandleCount(), 0);
        // Forcing 6A 82 on instruction A4 makes the selection fail. The result is 0 as with an
        // empty key, so only the handle count tells the two cases apart.
        k.key->applet<sim::SimPivApplet>()->forceStatus(0xA4, 0x6A82);
        QCOMPARE(k.bridge.getNumPivCertsOnToken(), 0);
        QCOMPARE(k.pcsc.openHandleCount(), 1);  // a refused selection leaves the card connected
    }

    // Without a device the count queries give 0 and the changes -1, and no command goes out.
    void noKeyYet() {
        ScriptedPcsc pcsc;
        QmlCppBridge bridge(pcsc);
        QCOMPARE(bridge.changePivPin("1", "2"), -1);
        QCOMPARE(bridge.changePivPuk("1", "2"), -1);
        QCOMPARE(bridge.getPivPinRetriesLeft(), 0);
        QCOMPARE(bridge.changePivAdminKey(kDefaultKey, kDefaultKey), -1);
        QCOMPARE(bridge.getNumPivCertsOnToken(), 0);
        QCOMPARE(bridge.writeOtpKey("00112233445566778899AABBCCDDEEFF"), -1);
        QVERIFY(pcsc.commands.empty());
    }

    void hexText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<Bytes>("bytes");
        QTest::newRow("odd last character ignored") << QByteArray("abc") << 1 << Bytes{0xAB};
        QTest::newRow("other characters count as 0") << QByteArray("0g") << 1 << Bytes{0x00};
        QTest::newRow("cases alike") << QByteArray("0aFf") << 2 << Bytes{0x0A, 0xFF};
        QTest::newRow("empty") << QByteArray("") << 0 << Bytes{};
        QTest::newRow("47 characters") << QByteArray(47, '1') << 23 << Bytes(23, 0x11);
        QTest::newRow("more than fits") << QByteArray(66, '1') << -1 << Bytes{};
        // Half of 65, rounded down, is 32 and would fit, yet the text is refused: the odd last
        // character still counts against the limit.
        QTest::newRow("one character more than fits") << QByteArray(65, '1') << -1 << Bytes{};
        QTest::newRow("exactly fits") << QByteArray(64, '2') << 32 << Bytes(32, 0x22);
    }
    void hexText() {
        QFETCH(QByteArray, text);
        QFETCH(int, result);
        QFETCH(Bytes, bytes);
        // The limit passed is 32 and the byte behind it is a guard. On -1 the expected bytes are
        // empty, so the last check looks at out[0] and shows that a refused text writes nothing.
        std::uint8_t out[32 + 1];
        std::memset(out, 0xEE, sizeof out);
        QCOMPARE(hexToBytes(out, 32, text.constData()), result);
        QCOMPARE(Bytes(out, out + bytes.size()), bytes);
        QCOMPARE(out[bytes.size()], std::uint8_t(0xEE));  // nothing else written
    }
};

QTEST_GUILESS_MAIN(TestPivCredentials)
#include "tst_pivcredentials.moc"
