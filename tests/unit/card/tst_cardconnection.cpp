/*
 * Runs connections and transactions to a card against an in-process smart card service, and checks
 * their trace lines, handles, result codes and the key check, as well as the splitting of a reader
 * list. Each test builds its own CardConnection on the service and context that init() has just
 * made, so a scripted failure or a stopped service doesn't reach the next test. Trace lines go
 * through the debug channel's sink into one list, which the trace tests compare whole, so their
 * order counts too. The key check test adds a second connection to the same reader, to see what a
 * transaction does to another program's handle.
 */
#include "CardConnection.h"
#include "CardTransaction.h"
#include "DebugChannel.h"
#include "ReaderNames.h"
#include "sim/SimulatedPcsc.h"

#include <QtTest>

namespace {
const std::string kReader = "Halvorn Ombrel FIDO2 Security Key 00 00";
}

class TestCardConnection : public QObject {
    Q_OBJECT

    sim::SimulatedPcsc pcsc;
    SCARDCONTEXT context = 0;
    QStringList channel;

private slots:
    // Qt Test calls this before each test function and again for each data row. The service is
    // replaced before the context is established, because a context belongs to the service that
    // gave it.
    void init() {
        pcsc = sim::SimulatedPcsc();
        pcsc.addReader(kReader, std::make_shared<sim::SimulatedKey>());
        QCOMPARE(pcsc.establishContext(SCARD_SCOPE_SYSTEM, &context), SCARD_S_SUCCESS);
        channel.clear();
        setDebugChannelSink([this](const QString& line) { channel << line; });
    }
    // The sink holds a pointer to this object, so it is taken out after each test.
    void cleanup() { setDebugChannelSink({}); }

    // A full line is the six characters of the prefix plus 16 groups of three, 6 + 48 = 54. The
    // break follows the sixteenth byte even when no byte is left, so 16 bytes give a second line
    // holding only the indent, while 22 bytes put the remaining six there.
    void traceLayout_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("lines");
        const QString group = QStringLiteral("00 ");
        QTest::newRow("empty") << 0 << QStringList{"APDU: "};
        QTest::newRow("13 bytes") << 13 << QStringList{"APDU: " + group.repeated(13)};
        QTest::newRow("16 bytes") << 16 << QStringList{"APDU: " + group.repeated(16), "      "};
        QTest::newRow("22 bytes")
            << 22 << QStringList{"APDU: " + group.repeated(16), "      " + group.repeated(6)};
    }
    void traceLayout() {
        QFETCH(int, length);
        QFETCH(QStringList, lines);
        CardConnection card(pcsc, context, kReader);
        card.setTraceApdus(true);
        QCOMPARE(card.connectShared(), SCARD_S_SUCCESS);
        pcsc.failTransmitAt(1);  // a failed exchange traces the command and no answer
        std::vector<std::uint8_t> command(static_cast<std::size_t>(length), 0x00);
        std::uint8_t response[16];
        // Goes in as the room in the buffer and comes back as the length of the answer.
        DWORD responseLength = sizeof response;
        QVERIFY(card.transmit(command.data(), command.size(), response, &responseLength) != SCARD_S_SUCCESS);
        QCOMPARE(channel, lines);
        for (const QString& line : channel) QVERIFY(line.size() <= 54);
    }

    void traceOfAnswerAndResults() {
        CardConnection card(pcsc, context, kReader);
        card.setTraceApdus(true);
        card.setTraceResults(true);
        card.connectShared();
        const std::uint8_t select[] = {0x00, 0xA4, 0x04, 0x00};
        std::uint8_t response[16];
        DWORD responseLength = sizeof response;
        card.transmit(select, sizeof select, response, &responseLength);
        card.disconnectLeave();
        card.disconnectLeave();  // no handle: an error result, traced
        // The result of the exchange is traced between the command and its answer. 0x80100003 is
        // SCARD_E_INVALID_HANDLE, from the second disconnect.
        QCOMPARE(channel, (QStringList{"SCardConnect = 0x00000000", "APDU: 00 A4 04 00 ",
                                       "SCardTransmit = 0x00000000", "RESP: 90 00 ",
                                       "SCardDisconnect = 0x00000000", "SCardDisconnect = 0x80100003"}));
    }

    void nothingTracedWhenSwitchesOff() {
        CardConnection card(pcsc, context, kReader);
        card.connectShared();
        const std::uint8_t select[] = {0x00, 0xA4, 0x04, 0x00};
        std::uint8_t response[16];
        DWORD responseLength = sizeof response;
        card.transmit(select, sizeof select, response, &responseLength);
        card.disconnectLeave();
        QVERIFY(channel.isEmpty());
    }

    void handleLifecycle() {
        CardConnection card(pcsc, context, kReader);
        // Disconnect with no handle: an error replaces lastResult and the handle stays 0.
        QVERIFY(card.disconnectLeave() != SCARD_S_SUCCESS);
        // The repeated disconnect fails with the same code, so the comparison holds whichever
        // argument is evaluated first.
        QCOMPARE(card.lastResult(), card.disconnectLeave());
        QCOMPARE(card.cardHandle(), SCARDHANDLE(0));
        // releaseCard with no handle does nothing.
        const int disconnects = pcsc.disconnectCount();
        card.releaseCard();
        QCOMPARE(pcsc.disconnectCount(), disconnects);
        // A connect over a handle left open releases the old one: no handle leaks.
        QCOMPARE(card.connectShared(), SCARD_S_SUCCESS);
        QCOMPARE(card.connectShared(), SCARD_S_SUCCESS);
        QCOMPARE(pcsc.openHandleCount(), 1);
        QCOMPARE(card.activeProtocol(), DWORD(SCARD_PROTOCOL_T1));
        // releaseCard drops the result and keeps lastResult.
        pcsc.stopService();
        // With the service stopped, the release has no working service to disconnect from; the
        // success still read below is that of the second connect.
        card.releaseCard();
        QCOMPARE(card.lastResult(), SCARD_S_SUCCESS);
        QCOMPARE(card.cardHandle(), SCARDHANDLE(0));
    }

    // A transaction on a connection that carries a key check asks it right after it began:
    // another key is refused and left as it was for other programs (no reset); a check
    // that got no answer is the key not answering, not another key.
    void keyCheckInsideTheTransaction_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("otherKey");
        QTest::newRow("the key chosen") << "chosen" << true << false;
        QTest::newRow("another key") << "other" << false << true;
        QTest::newRow("no answer") << "silent" << false << false;
    }
    void keyCheckInsideTheTransaction() {
        QFETCH(QString, key);
        QFETCH(bool, started);
        QFETCH(bool, otherKey);
        CardConnection card(pcsc, context, kReader);
        // Returns false both for another key and for a failed exchange, so the connection itself
        // has to tell the two apart. It captures key by reference: changing key later changes what
        // this check answers.
        card.setKeyCheck([&key](CardConnection& held) {
            const std::uint8_t select[] = {0x00, 0xA4, 0x04, 0x00};
            std::uint8_t answer[16];
            DWORD length = sizeof answer;
            return held.transmit(select, sizeof select, answer, &length) == SCARD_S_SUCCESS && key == "chosen";
        });
        CardConnection bystander(pcsc, context, kReader);
        QCOMPARE(bystander.connectShared(), SCARD_S_SUCCESS);
        // Set after the bystander has connected, so the exchange that fails is the one made by the
        // key check. Only that one fails: the bystander's own exchange below succeeds.
        if (key == "silent") pcsc.failTransmitAt(1);
        {
            CardTransaction transaction(card);
            QCOMPARE(transaction.started(), started);
            QCOMPARE(card.otherKey(), otherKey);
            // A refused transaction has already given up its handle here, before its scope ends.
            QCOMPARE(card.cardHandle() != 0, started);
        }
        // Only what was unlocked is reset: the other program's handle goes on as it was.
        const std::uint8_t select[] = {0x00, 0xA4, 0x04, 0x00};
        std::uint8_t answer[16];
        DWORD length = sizeof answer;
        // In the "chosen" row the end of the transaction reset the card, which the bystander
        // learns at its next exchange.
        QCOMPARE(bystander.transmit(select, sizeof select, answer, &length),
                 started ? SCARD_W_RESET_CARD : SCARD_S_SUCCESS);
        // The next transaction asks again.
        key = QStringLiteral("chosen");
        CardTransaction again(card);
        QVERIFY(again.started());
        QVERIFY(!card.otherKey());
    }

    void connectToEmptyReaderFails() {
        // The reader stays listed but holds no card.
        pcsc.insertCard(kReader, nullptr);
        CardConnection card(pcsc, context, kReader);
        QCOMPARE(card.connectShared(), SCARD_E_NO_SMARTCARD);
        QCOMPARE(card.cardHandle(), SCARDHANDLE(0));
    }

    void readerNamesOfAnyLength() {
        // 240 characters, well past the 128 that pcsc-lite sets as MAX_READERNAME.
        const std::string longName = std::string(200, 'x') + " Halvorn Ombrel FIDO2 Security Key 00 00";
        pcsc.addReader(longName, std::make_shared<sim::SimulatedKey>());
        CardConnection card(pcsc, context, longName);
        QCOMPARE(card.connectShared(), SCARD_S_SUCCESS);
    }

    void splitReaderList_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("names");
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end.
        QTest::newRow("two names") << QByteArray("A\0B\0\0", 5) << QStringList{"A", "B"};
        QTest::newRow("empty list") << QByteArray("\0", 1) << QStringList{};
        QTest::newRow("no final empty name") << QByteArray("A\0B\0", 4) << QStringList{"A", "B"};
        // Four bytes with no zero after "BC": the given length has to end the last name.
        QTest::newRow("last name cut short") << QByteArray("A\0BC", 4) << QStringList{"A", "BC"};
        QTest::newRow("nothing") << QByteArray() << QStringList{};
    }
    void splitReaderList() {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, names);
        QStringList got;
        // The leading :: reaches the free function, which this test's own name hides.
        for (const auto& n : ::splitReaderList(list.constData(), static_cast<std::size_t>(list.size())))
            got << QString::fromStdString(n);
        QCOMPARE(got, names);
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCardConnection)
#include "tst_cardconnection.moc"
