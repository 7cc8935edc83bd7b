/*
 * Pins down the command bytes the PIV applet code sends to a card and the values it returns for
 * good, refused, cut-off and endless answers. Two set-ups alternate: SimKeyFixture drives a
 * simulated key that keeps state, so writes can be read back, while ScriptedPcsc plays a fixed
 * queue of answers and records the commands. Both need a shared connection first; writes that must
 * succeed on the simulated key also need the applet selected and the management key proven.
 * Clearing the received list after that makes index 0 the first command under test.
 */
#include "BuildSettings.h"
#include "Hex.h"
#include "PivApplet.h"
#include "ScriptedPcsc.h"
#include "SimKeyFixture.h"
#include "sim/piv/SimPivApplet.h"

#include <QtTest>

using Bytes = std::vector<std::uint8_t>;
Q_DECLARE_METATYPE(Bytes)

namespace {
const Bytes kSelect = hexBytes("00 A4 04 00 0B A0 00 00 03 08 00 00 10 00 01 00");

std::array<std::uint8_t, 24> defaultKey() {
    std::array<std::uint8_t, 24> k{};
    hexToBytes(k.data(), k.size(), buildsettings::kDefaultManagementKey);
    return k;
}

// Byte i is i * 7 + 3 modulo 256, so 03, 0A, 11 and so on. As 7 is odd, 256 neighbouring bytes all
// differ, and a piece shifted by a few bytes shows up in a comparison.
Bytes pattern(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return b;
}

QList<Bytes> repeated(const Bytes& answer, int times) {
    QList<Bytes> list;
    for (int i = 0; i < times; ++i) list << answer;
    return list;
}

// Nothing checks the range here: from + count must not exceed the size of b.
Bytes slice(const Bytes& b, std::size_t from, std::size_t count) {
    return Bytes(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + count));
}
}  // namespace

class TestPivApplet : public QObject {
    Q_OBJECT

private slots:
    // Authentication takes two commands after SELECT: the first 87 asks for a challenge with an
    // empty 81 item, the second returns the result in an 82 item.
    void selectAndAuthenticateBytes() {
        SimKeyFixture f;
        f.card->connectShared();
        piv::PivApplet applet(*f.card);
        f.key->clearReceived();
        QCOMPARE(applet.pivSelectApplet(), 0);
        QCOMPARE(applet.pivAuthenticate(defaultKey().data()), 0);
        const auto& r = f.received();
        QCOMPARE(int(r.size()), 3);
        QCOMPARE(r[0], kSelect);
        QCOMPARE(r[1], hexBytes("00 87 00 9B 04 7C 02 81 00"));
        // 18 bytes are 5 header bytes, 12 (0C) data bytes and a closing Le of 00. Of the data only
        // 7C 0A 82 08 is compared, because the 8-byte cryptogram after it depends on the card's
        // challenge.
        QCOMPARE(int(r[2].size()), 18);
        QCOMPARE(slice(r[2], 0, 9), hexBytes("00 87 03 9B 0C 7C 0A 82 08"));
        QCOMPARE(r[2].back(), std::uint8_t(0x00));

        auto wrong = defaultKey();
        wrong[0] ^= 0x02;  // bit 0 of each byte is DES parity, ignored by the cipher
        QCOMPARE(applet.pivAuthenticate(wrong.data()), 1);
    }

    void unexpectedChallengeTemplateStopsAuthentication() {
        ScriptedPcsc pcsc;
        CardConnection card(pcsc, 1, "r");
        card.connectShared();
        piv::PivApplet applet(card);
        // The card answers with an item tagged 80 where 81 was asked for. The first call uses up
        // this only answer, so the second call meets an empty queue, which acts as a transport
        // failure.
        pcsc.answers = {hexBytes("7C 0A 80 08 01 02 03 04 05 06 07 08 90 00")};
        QCOMPARE(applet.pivAuthenticate(defaultKey().data()), 1);
        QCOMPARE(int(pcsc.commands.size()), 1);
        QCOMPARE(applet.pivAuthenticate(defaultKey().data()), -1);  // transport failure
    }

    void setManagementKeyBytes() {
        SimKeyFixture f;
        f.card->connectShared();
        piv::PivApplet applet(*f.card);
        applet.pivSelectApplet();
        applet.pivAuthenticate(defaultKey().data());
        std::array<std::uint8_t, 24> next{};
        next.fill(0x42);
        f.key->clearReceived();
        QCOMPARE(applet.pivSetManagementKey(next.data()), 0);
        Bytes expected = hexBytes("00 F3 9B 00 18");
        expected.insert(expected.end(), next.begin(), next.end());
        QCOMPARE(f.received().at(0), expected);
        QCOMPARE(f.stateUpper("piv.mgmtKey"), QString("42").repeated(24));
    }

    // The expected sizes follow from the nesting. For 100 bytes the 70 item takes 2 + 100, its
    // trailer 5, the 53 header 2 and the leading tag list 5, which makes 114. At 200 bytes both
    // lengths need the form 81 xx, adding 2 for 216; at 1000 they need 82 xx xx, giving 1018 = 244
    // + 3 * 249 + 27.
    void writeSegments_data() {
        QTest::addColumn<int>("certLength");
        QTest::addColumn<QList<int>>("segments");  // data bytes per PUT DATA
        QTest::addColumn<bool>("readsBack");
        QTest::newRow("100 bytes in one command") << 100 << QList<int>{114} << true;
        QTest::newRow("1000 bytes in five") << 1000 << QList<int>{244, 249, 249, 249, 27} << true;
        QTest::newRow("200 bytes, one-byte-long length") << 200 << QList<int>{216} << true;
        // 4087 certificate bytes plus 4 + 5 + 4 make the 4100-byte object, and the 5-byte tag list
        // brings the data to 4105 = 244 + 15 * 249 + 126, sent in 17 commands.
        QList<int> largest{244};
        for (int i = 0; i < 15; ++i) largest << 249;
        largest << 126;  // 4105 bytes of data field in all
        // The object of 4100 bytes and its status word fill the read buffer: whatever is
        // written can be read back.
        QTest::newRow("largest that fits") << 4087 << largest << true;
    }
    void writeSegments() {
        QFETCH(int, certLength);
        QFETCH(QList<int>, segments);
        QFETCH(bool, readsBack);
        SimKeyFixture f;
        f.card->connectShared();
        piv::PivApplet applet(*f.card);
        applet.pivSelectApplet();
        QCOMPARE(applet.pivAuthenticate(defaultKey().data()), 0);
        const Bytes cert = pattern(static_cast<std::size_t>(certLength));
        f.key->clearReceived();
        QCOMPARE(applet.pivWriteCert(0x9C, cert.data(), cert.size()), 0);

        QCOMPARE(int(f.received().size()), segments.size());
        Bytes data;
        for (int i = 0; i < segments.size(); ++i) {
            const Bytes& c = f.received()[static_cast<std::size_t>(i)];
            const bool last = i == segments.size() - 1;
            QCOMPARE(int(c.size()), 5 + segments[i]);
            // Class byte 10 says that more follows, 00 marks the last command of the chain. The
            // length byte is the segment's own size, not the total.
            QCOMPARE(slice(c, 0, 5), (Bytes{std::uint8_t(last ? 0x00 : 0x10), 0xDB, 0x3F, 0xFF,
                                            std::uint8_t(segments[i])}));
            data.insert(data.end(), c.begin() + 5, c.end());
        }
        // 5C 03 5F C1 0A 53 L { 70 L cert 71 01 00 FE 00 }
        QCOMPARE(slice(data, 0, 6), hexBytes("5C 03 5F C1 0A 53"));
        const Bytes tail = slice(data, data.size() - 5, 5);
        QCOMPARE(tail, hexBytes("71 01 00 FE 00"));

        // Read back whole through GET DATA and, beyond 256 bytes, GET RESPONSE.
        std::vector<std::uint8_t> out(4096, 0xEE);
        QCOMPARE(applet.pivReadCert(0x9C, out.data(), out.size()), readsBack ? certLength : 0);
        if (readsBack) QCOMPARE(slice(out, 0, cert.size()), cert);
        // The EE fill proves that the zeros behind the certificate come from the read itself; for
        // 4087 bytes they are the last 9 of 4096.
        QVERIFY(std::all_of(out.begin() + (readsBack ? certLength : 0), out.end(),
                            [](std::uint8_t b) { return b == 0; }));
    }

    void writeRefusedBeforeSending_data() {
        QTest::addColumn<int>("keyRef");
        QTest::addColumn<int>("certLength");
        QTest::newRow("4088 bytes") << 0x9A << 4088;
        QTest::newRow("empty") << 0x9A << 0;
        QTest::newRow("management key reference") << 0x9B << 100;
    }
    void writeRefusedBeforeSending() {
        QFETCH(int, keyRef);
        QFETCH(int, certLength);
        SimKeyFixture f;
        f.card->connectShared();
        piv::PivApplet applet(*f.card);
        // The extra byte keeps data() pointing at real storage when the length is 0, so the
        // refusal comes from the length and not from a null pointer.
        const Bytes cert = pattern(static_cast<std::size_t>(certLength) + 1);
        QCOMPARE(applet.pivWriteCert(keyRef, cert.data(), static_cast<std::size_t>(certLength)), -1);
        QCOMPARE(applet.pivDeleteCert(keyRef == 0x9B ? 0x9B : 0x42), -1);
        std::uint8_t out[16];
        QCOMPARE(applet.pivReadCert(0x9B, out, sizeof out), -1);
        QCOMPARE(applet.pivReadCert(0x9A, nullptr, 16), -1);
        QCOMPARE(applet.pivReadCert(0x9A, out, 0), -1);
        QVERIFY(f.received().empty());
    }

    void refusedSegmentStopsTheRest() {
        ScriptedPcsc pcsc;
        CardConnection card(pcsc, 1, "r");
        card.connectShared();
        piv::PivApplet applet(card);
        // 1000 bytes need five commands and the second is refused. Success answers stand ready for
        // the other three, so a writer that carried on would be caught by the command count rather
        // than stopped by an empty queue.
        pcsc.answers = {hexBytes("90 00"), hexBytes("6A 80"), hexBytes("90 00"), hexBytes("90 00"), hexBytes("90 00")};
        const Bytes cert = pattern(1000);
        QCOMPARE(applet.pivWriteCert(0x9A, cert.data(), cert.size()), -1);
        QCOMPARE(int(pcsc.commands.size()), 2);
    }

    // Result -1 stands for a refused or unusable answer, 0 for an answer without a certificate
    // that can be handed over whole, and a positive number for its length. The last command shows
    // whether GET RESPONSE was sent and with which Le.
    void readAnswers_data() {
        QTest::addColumn<QList<Bytes>>("answers");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("result");
        QTest::addColumn<Bytes>("lastCommand");
        const Bytes getData = hexBytes("00 CB 3F FF 05 5C 03 5F C1 05 00");
        QTest::newRow("only 90 00") << QList<Bytes>{hexBytes("90 00")} << 16 << 0 << getData;
        QTest::newRow("object missing") << QList<Bytes>{hexBytes("6A 82")} << 16 << -1 << getData;
        QTest::newRow("71 before 70") << QList<Bytes>{hexBytes("53 05 71 01 00 FE 00 90 00")} << 16 << 0 << getData;
        QTest::newRow("longer than capacity")
            << QList<Bytes>{hexBytes("53 08 70 04 01 02 03 04 FE 00 90 00")} << 3 << 0 << getData;
        QTest::newRow("declared length past the answer")
            << QList<Bytes>{hexBytes("53 08 70 20 01 02 03 04 90 00")} << 64 << 0 << getData;
        QTest::newRow("length field cut") << QList<Bytes>{hexBytes("53 82 01 90 00")} << 64 << 0 << getData;
        // AA ends the first answer and BB opens the second, so the certificate AA BB exists only
        // after joining. 61 00 stands for 256 bytes or more, and its 00 is passed on as Le.
        QTest::newRow("61 00 asks GET RESPONSE with Le 00")
            << QList<Bytes>{hexBytes("53 06 70 02 AA 61 00"), hexBytes("BB 71 01 00 FE 00 90 00")} << 16 << 2
            << hexBytes("00 C0 00 00 00");
        QTest::newRow("GET RESPONSE refused")
            << QList<Bytes>{hexBytes("53 06 70 02 AA 61 05"), hexBytes("6F 00")} << 16 << -1
            << hexBytes("00 C0 00 00 05");
        // The queue is empty when GET RESPONSE goes out. Both certificate bytes, AA BB, are
        // already in, so the result is 2 despite the missing rest.
        QTest::newRow("transport failure mid-way keeps what came")
            << QList<Bytes>{hexBytes("53 06 70 02 AA BB 61 05")} << 16 << 2 << hexBytes("00 C0 00 00 05");
        QTest::newRow("answer of one byte") << QList<Bytes>{hexBytes("90")} << 16 << -1 << getData;
    }
    void readAnswers() {
        QFETCH(QList<Bytes>, answers);
        QFETCH(int, capacity);
        QFETCH(int, result);
        QFETCH(Bytes, lastCommand);
        ScriptedPcsc pcsc;
        CardConnection card(pcsc, 1, "r");
        card.connectShared();
        piv::PivApplet applet(card);
        pcsc.answers.assign(answers.begin(), answers.end());
        std::vector<std::uint8_t> out(static_cast<std::size_t>(capacity), 0xEE);
        QCOMPARE(applet.pivReadCert(0x9A, out.data(), out.size()), result);
        QCOMPARE(pcsc.commands.back(), lastCommand);
        if (result <= 0 && result != -1)
            QVERIFY(std::all_of(out.begin(), out.end(), [](std::uint8_t b) { return b == 0; }));
    }

    // A card that keeps announcing more (61 xx) without sending it, or once there is no room
    // left, ends the read with its failure value at once: it never holds the window.
    void readChainThatGoesNowhere_data() {
        QTest::addColumn<QList<Bytes>>("answers");
        QTest::addColumn<int>("commandsSent");
        // A thousand more announcements keep the queue from running dry, so the read has to stop
        // by its own rule; otherwise the command count would be far above 2 or 3.
        const QList<Bytes> endless = repeated(hexBytes("61 00"), 1000);
        QTest::newRow("61 00 that brings no data") << QList<Bytes>{hexBytes("61 00")} + endless << 2;
        QTest::newRow("61 00 after data that brings no more")
            << QList<Bytes>{hexBytes("53 82 01 00 70 61 05"), hexBytes("01 02 61 00")} + endless << 3;
    }
    void readChainThatGoesNowhere() {
        QFETCH(QList<Bytes>, answers);
        QFETCH(int, commandsSent);
        ScriptedPcsc pcsc;
        CardConnection card(pcsc, 1, "r");
        card.connectShared();
        piv::PivApplet applet(card);
        pcsc.answers.assign(answers.begin(), answers.end());
        std::vector<std::uint8_t> out(4096, 0xEE);
        QCOMPARE(applet.pivReadCert(0x9A, out.data(), out.size()), -1);
        QCOMPARE(int(pcsc.commands.size()), commandsSent);
    }

    // An object larger than the read buffer (another program's, or the largest the key
    // stores) reads as none: no part is asked for that the buffer cannot take, so no
    // exchange fails and the key can still be asked what else it holds.
    void readOfAnObjectLargerThanTheBuffer() {
        Bytes full = pattern(256);
        full.insert(full.end(), {0x61, 0x00});
        ScriptedPcsc pcsc;
        CardConnection card(pcsc, 1, "r");
        card.connectShared();
        piv::PivApplet applet(card);
        const QList<Bytes> answers = repeated(full, 40);
        pcsc.answers.assign(answers.begin(), answers.end());
        std::vector<std::uint8_t> out(4096, 0xEE);
        QCOMPARE(applet.pivReadCert(0x9A, out.data(), out.size()), 0);
        // GET DATA and 15 GET RESPONSE: 4096 bytes; the 256 announced then do not fit.
        QCOMPARE(int(pcsc.commands.size()), 16);
        QCOMPARE(card.lastResult(), LONG(SCARD_S_SUCCESS));
        QVERIFY(std::all_of(out.begin(), out.end(), [](std::uint8_t b) { return b == 0; }));

        SimKeyFixture f;
        const std::size_t size = sim::SimPivApplet::kLargestObject;
        // Builds an object of the largest size the simulated key takes. 53 82 and two length bytes
        // use 4 bytes, so the big-endian length is size - 4.
        Bytes object = hexBytes("53 82");
        object.push_back(std::uint8_t((size - 4) >> 8));
        object.push_back(std::uint8_t((size - 4) & 0xFF));
        object.resize(size, 0xAB);
        // Placing the object in the key's state as hex text goes around pivWriteCert, which would
        // refuse this size.
        f.setState("piv.object.5FC105", hex::encode(object));
        f.card->connectShared();
        piv::PivApplet onKey(*f.card);
        QCOMPARE(onKey.pivSelectApplet(), 0);
        QCOMPARE(onKey.pivReadCert(0x9A, out.data(), out.size()), 0);
        QCOMPARE(f.card->lastResult(), LONG(SCARD_S_SUCCESS));
        QCOMPARE(onKey.pivObjectPresent(0x9A), 1);
    }

    void countAndDelete() {
        SimKeyFixture f;
        f.card->connectShared();
        piv::PivApplet applet(*f.card);
        applet.pivSelectApplet();
        applet.pivAuthenticate(defaultKey().data());
        const Bytes cert = pattern(300);
        QCOMPARE(applet.pivWriteCert(0x9A, cert.data(), cert.size()), 0);
        QCOMPARE(applet.pivWriteCert(0x9E, cert.data(), cert.size()), 0);
        f.key->clearReceived();
        // The count asks for the four fixed slots in the order 9A, 9C, 9D, 9E, each by its own
        // object tag, and then for the Key History, 5F C1 0C. Slots 9C and 9D are empty and do not
        // count.
        QCOMPARE(applet.pivCountCerts(), 2);
        // A key without a Key History: one GET DATA for it, no retired slot read.
        QCOMPARE(f.received(), (std::vector<Bytes>{hexBytes("00 CB 3F FF 05 5C 03 5F C1 05 00"),
                                                   hexBytes("00 CB 3F FF 05 5C 03 5F C1 0A 00"),
                                                   hexBytes("00 CB 3F FF 05 5C 03 5F C1 0B 00"),
                                                   hexBytes("00 CB 3F FF 05 5C 03 5F C1 01 00"),
                                                   hexBytes("00 CB 3F FF 05 5C 03 5F C1 0C 00")}));
        f.key->clearReceived();
        QCOMPARE(applet.pivDeleteCert(0x9E), 0);
        QCOMPARE(f.received().at(0), hexBytes("00 F4 3F FF 05 5C 03 5F C1 01"));
        QCOMPARE(applet.pivCountCerts(), 1);
        QCOMPARE(applet.pivDeleteCert(0x9E), -1);  // nothing left to delete

        // A reader failure comes back as the reader's own error code, distinct from the -1 of a
        // card that refuses. The command never took effect, so 9A is still there for the next
        // count.
        f.pcsc.failTransmitAt(1, SCARD_E_COMM_DATA_LOST);
        QCOMPARE(applet.pivDeleteCert(0x9A), int(SCARD_E_COMM_DATA_LOST));
        f.pcsc.failTransmitAt(2);
        QCOMPARE(applet.pivCountCerts(), 1);  // the count reached before the failure
    }

    // C1 holds the number of on-card keys, C2 that of off-card ones and F3 the address text.
    // Missing items leave 0 or an empty text, whereas a count that is not one byte long, or a
    // length running past its container, makes the whole object unparsed.
    void keyHistoryParsing_data() {
        QTest::addColumn<Bytes>("object");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<int>("onCard");
        QTest::addColumn<int>("offCard");
        QTest::addColumn<QString>("url");
        QTest::newRow("counts") << hexBytes("53 08 C1 01 03 C2 01 02 FE 00") << true << 3 << 2 << QString();
        QTest::newRow("with url") << hexBytes("53 0D C1 01 01 C2 01 04 F3 03 61 2F 62 FE 00") << true << 1 << 4
                                  << QStringLiteral("a/b");
        QTest::newRow("counts missing") << hexBytes("53 02 FE 00") << true << 0 << 0 << QString();
        QTest::newRow("unknown item skipped") << hexBytes("53 09 C1 01 02 C9 01 07 C2 01 01") << true << 2 << 1 << QString();
        QTest::newRow("count of two bytes") << hexBytes("53 05 C1 02 00 01 FE") << false << 0 << 0 << QString();
        QTest::newRow("item past the object") << hexBytes("53 05 C1 01 02 C2 05") << false << 0 << 0 << QString();
        QTest::newRow("container past the answer") << hexBytes("53 10 C1 01 02") << false << 0 << 0 << QString();
        QTest::newRow("not a container") << hexBytes("70 03 C1 01 02") << false << 0 << 0 << QString();
        QTest::newRow("empty") << Bytes{} << false << 0 << 0 << QString();
    }

    void keyHistoryParsing() {
        QFETCH(Bytes, object);
        QFETCH(bool, parses);
        const auto history = piv::parseKeyHistory(object.data(), object.size());
        QCOMPARE(bool(history), parses);
        if (!history) return;
        QFETCH(int, onCard);
        QFETCH(int, offCard);
        QFETCH(QString, url);
        QCOMPARE(int(history->onCard), onCard);
        QCOMPARE(int(history->offCard), offCard);
        QCOMPARE(QString::fromStdString(history->offCardUrl), url);
    }

    void keyHistoryWrittenAndRead() {
        SimKeyFixture f;
        f.card->connectShared();
        piv::PivApplet applet(*f.card);
        applet.pivSelectApplet();
        // A fresh key has none: read as a history of empty retired slots.
        const auto none = applet.readKeyHistory();
        QVERIFY(none);
        QCOMPARE(int(none->onCard) + int(none->offCard), 0);

        QCOMPARE(applet.writeKeyHistory({2, 1, "http://example.org/old"}), -1);  // management key not proven
        applet.pivAuthenticate(defaultKey().data());
        f.key->clearReceived();
        QCOMPARE(applet.writeKeyHistory({2, 1, "http://example.org/old"}), 0);
        // Length 27 is 39: 5 for the tag list, 2 for the 53 header and 32 (20) for its content,
        // which is 3 + 3 for the counts, 2 + 22 for the text and 2 for FE 00.
        QCOMPARE(f.received().at(0), hexBytes("00 DB 3F FF 27 5C 03 5F C1 0C 53 20 C1 01 02 C2 01 01 F3 16"
                                              " 68 74 74 70 3A 2F 2F 65 78 61 6D 70 6C 65 2E 6F 72 67 2F 6F 6C 64"
                                              " FE 00"));
        const auto read = applet.readKeyHistory();
        QVERIFY(read);
        QCOMPARE(int(read->onCard), 2);
        QCOMPARE(int(read->offCard), 1);
        QCOMPARE(read->offCardUrl, std::string("http://example.org/old"));
        f.key->clearReceived();
        QCOMPARE(applet.writeKeyHistory({1, 0, std::string(piv::kMaxOffCardUrlLength + 1, 'u')}), -1);
        QVERIFY(f.received().empty());
        QCOMPARE(applet.writeKeyHistory({1, 0, std::string(piv::kMaxOffCardUrlLength, 'u')}), 0);
        QCOMPARE(applet.readKeyHistory()->offCardUrl, std::string(piv::kMaxOffCardUrlLength, 'u'));

        // The count reads the retired slots the history names, and only those.
        const Bytes cert = pattern(300);
        // The history now names two on-card retired slots, 82 and 83. A certificate is also stored
        // in 84, outside that number, so the count of 3 is 9A, 82 and 83.
        QCOMPARE(applet.writeKeyHistory({2, 1, {}}), 0);
        for (int ref : {0x9A, 0x82, 0x83, 0x84}) QCOMPARE(applet.pivWriteCert(ref, cert.data(), cert.size()), 0);
        f.key->clearReceived();
        QCOMPARE(applet.pivCountCerts(), 3);
        QCOMPARE(int(f.received().size()), 4 + 1 + 2);
        QCOMPARE(f.received().back(), hexBytes("00 CB 3F FF 05 5C 03 5F C1 0E 00"));
    }

    void keyHistoryUnreadable() {
        ScriptedPcsc pcsc;
        CardConnection card(pcsc, 1, "r");
        card.connectShared();
        piv::PivApplet applet(card);
        // Each read takes one answer from the queue, so the order of the calls matters. In the
        // third answer the last two bytes, C1 01, stand where a status word belongs, and the
        // fourth call finds the queue empty.
        pcsc.answers = {hexBytes("69 82"), hexBytes("6A 82"), hexBytes("53 03 C1 01")};
        QVERIFY(!applet.readKeyHistory());         // refused
        QCOMPARE(int(applet.readKeyHistory()->onCard), 0);  // none on the key
        const auto broken = applet.readKeyHistory();        // an answer without a status word
        QVERIFY(!broken);
        QVERIFY(!applet.readKeyHistory());         // transport failure
        // An object that does not parse names no retired slot.
        pcsc.answers = {hexBytes("53 03 C1 02 01 90 00")};
        const auto unparsed = applet.readKeyHistory();
        QVERIFY(unparsed);
        QCOMPARE(int(unparsed->onCard), 0);
        // The four counted, then a key whose history cannot be read: no retired slot read.
        pcsc.commands.clear();
        // A bare 90 00 counts as a present object, which gives the 1; the next three slots are
        // missing and the history is refused.
        pcsc.answers = {hexBytes("90 00"), hexBytes("6A 82"), hexBytes("6A 82"), hexBytes("6A 82"), hexBytes("69 82")};
        QCOMPARE(applet.pivCountCerts(), 1);
        QCOMPARE(int(pcsc.commands.size()), 5);
    }

    // Retired slots run from 82 to 95, twenty in all. A count of 200 is cut to 20, so an odd
    // history cannot lead to references beyond 95; off-card keys, 5 in the first case, add none.
    void onCardRetiredSlotsAreBounded() {
        QCOMPARE(piv::onCardRetiredSlots({0, 5, {}}), std::vector<int>{});
        QCOMPARE(piv::onCardRetiredSlots({3, 0, {}}), (std::vector<int>{0x82, 0x83, 0x84}));
        QCOMPARE(int(piv::onCardRetiredSlots({200, 0, {}}).size()), 20);
        QCOMPARE(piv::onCardRetiredSlots({200, 0, {}}).back(), 0x95);
    }

    void importComponentBytes() {
        SimKeyFixture f;
        f.card->connectShared();
        piv::PivApplet applet(*f.card);
        applet.pivSelectApplet();
        applet.pivAuthenticate(defaultKey().data());
        // The modulus has a leading 00 before its 256 bytes, the exponent has none. Neither call
        // takes a length, so the buffers must hold 257 and 256 bytes. The top bit set in byte 1
        // makes the number a full 2048 bits long.
        Bytes modulus = pattern(257);
        modulus[0] = 0x00;
        modulus[1] |= 0x80;
        const Bytes exponent = pattern(256);
        f.key->clearReceived();
        QCOMPARE(applet.pivImportModulus(0x9D, modulus.data()), 0);
        QCOMPARE(applet.pivImportPrivateExponent(0x9D, exponent.data()), 0);
        const auto& r = f.received();
        QCOMPARE(int(r.size()), 4);
        QCOMPARE(int(r[0].size()), 261);
        // FF counts the component number, 01 for the modulus, and 254 value bytes; with the header
        // and Le that is 261. The slice starts at modulus[1] because the leading 00 is dropped,
        // and the last two of the 256 bytes go in a second command without the chaining bit.
        QCOMPARE(slice(r[0], 0, 6), hexBytes("10 F3 9D 07 FF 01"));
        QCOMPARE(slice(r[0], 6, 254), slice(modulus, 1, 254));
        QCOMPARE(r[0].back(), std::uint8_t(0x00));
        QCOMPARE(r[1], (Bytes{0x00, 0xF3, 0x9D, 0x07, 0x02, modulus[255], modulus[256], 0x00}));
        QCOMPARE(slice(r[2], 0, 6), hexBytes("10 F3 9D 07 FF 02"));
        QCOMPARE(r[3], (Bytes{0x00, 0xF3, 0x9D, 0x07, 0x02, exponent[254], exponent[255], 0x00}));
    }

    void tripleDesIsOneEcbBlock() {
        // FIPS 81-style check: with K1 = K2 = K3 Triple-DES is single DES.
        const Bytes key = hexBytes("0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF");
        const std::uint8_t in[8] = {0x4E, 0x6F, 0x77, 0x20, 0x69, 0x73, 0x20, 0x74};
        std::uint8_t out[8];
        QVERIFY(piv::tripleDesEncryptBlock(in, key.data(), out));
        QCOMPARE(Bytes(out, out + 8), hexBytes("3FA40E8A984D4815"));
    }
};

// Runs under QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPivApplet)
#include "tst_pivapplet.moc"
