// CTAPHID framing of the simulated authenticator, driven report by report.
#include "HidFrames.h"

#include <QtTest>

using namespace hidframes;
namespace hid = sim::ctap::hid;
namespace hiderr = sim::ctap::hiderr;
using sim::ctap::kBroadcastCid;

namespace {

// Stand-ins in the tables for the two channels each test allocates.
constexpr qint64 kChanA = -1;
// Both markers are negative, so they cannot equal a real channel id, which is an unsigned 32-bit
// number held in a qint64. They must be resolved before any cast: -1 cast to 32 bits is
// 0xFFFFFFFF, the broadcast channel.
constexpr qint64 kChanB = -2;

// One report to send in a framing test, described loosely enough to be wrong on purpose: the
// declared length need not match the bytes carried.
struct Packet {
    qint64 channel;   // kChanA, kChanB or a raw channel id
    bool init;
    // The command when init is true, otherwise the sequence number of a continuation.
    int commandOrSeq;
    // Not used for a continuation, which has no length field; the rows put 0 there.
    int length;       // BCNT of an init packet
};
using Packets = QVector<Packet>;

// Gives 3, 10, 17 and so on, wrapping at 256. As 7 is odd, the values repeat only after 256 bytes,
// so neighbouring 59-byte fragments differ and a swapped or repeated one shows in the comparison.
QByteArray pattern(int size) {
    QByteArray data(size, 0);
    for (int i = 0; i < size; ++i) data[i] = static_cast<char>(i * 7 + 3);
    return data;
}

}  // namespace

// Lets Packets travel through a QTest data column and QFETCH. It has to stand at global scope and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(Packets)

class TestSoftAuthenticatorHid : public QObject {
    Q_OBJECT

private slots:
    void initAllocatesChannels();
    void initResynchronisesChannel();
    void framingErrors_data();
    void framingErrors();
    void pingFragmentsBothWays_data();
    void pingFragmentsBothWays();
    void waitingForTouch_data();
    void waitingForTouch();
    void processingKeepalives();
    void faultSilent();
    void faultGarbage();
    void faultDropMidMessage();
};

void TestSoftAuthenticatorHid::initAllocatesChannels() {
    SoftAuthenticator a;
    a.writeReport(initPacket(kBroadcastCid, hid::kInit, 8, nonce()).data());
    const auto answer = readAll(a);
    QCOMPARE(answer.size(), std::size_t{1});
    const Message m = joinAnswer(answer);
    QCOMPARE(m.cid, kBroadcastCid);
    QCOMPARE(m.command, hid::kInit);
    // The INIT answer is the 8-byte nonce, the 4-byte channel id, the protocol version, 3 bytes of
    // device version and the capabilities: 8 + 4 + 1 + 3 + 1 = 17. The offsets 8, 12 and 16 used
    // below follow from this.
    QCOMPARE(m.data.size(), 17);
    QCOMPARE(m.data.left(8), nonce());
    const std::uint32_t cid = openChannel(a);
    QVERIFY(cid != 0 && cid != kBroadcastCid);
    QCOMPARE(static_cast<int>(m.data[12]), 2);   // CTAPHID protocol version
    const auto capabilities = static_cast<std::uint8_t>(m.data[16]);
    QVERIFY(capabilities & sim::ctap::kCapabilityCbor);
    // This flag says that U2F messages are not supported, and the missing wink flag says the same
    // of wink. Both match the rows in framingErrors_data where those commands are refused.
    QVERIFY(capabilities & sim::ctap::kCapabilityNmsg);
    QVERIFY(!(capabilities & sim::ctap::kCapabilityWink));

    // The id is sent high byte first. Each char goes through uint8_t because char may be signed:
    // 0x80 would otherwise widen to 0xFFFFFF80 and spoil the higher bytes.
    const std::uint32_t first = (std::uint32_t{static_cast<std::uint8_t>(m.data[8])} << 24)
                                | (std::uint32_t{static_cast<std::uint8_t>(m.data[9])} << 16)
                                | (std::uint32_t{static_cast<std::uint8_t>(m.data[10])} << 8)
                                | static_cast<std::uint8_t>(m.data[11]);
    QVERIFY(first != cid);   // every INIT on the broadcast channel gives a channel of its own
    // Both channels work.
    for (std::uint32_t c : {first, cid}) {
        sendMessage(a, c, hid::kPing, "hi");
        const Message echo = joinAnswer(readAll(a));
        QCOMPARE(echo.cid, c);
        QCOMPARE(echo.data, QByteArray("hi"));
    }
}

void TestSoftAuthenticatorHid::initResynchronisesChannel() {
    SoftAuthenticator a;
    const std::uint32_t cid = openChannel(a);
    // Declares 100 bytes but carries 57, so the key is left waiting for 43 more.
    a.writeReport(initPacket(cid, hid::kPing, 100, pattern(57)).data());   // a message left half sent
    a.writeReport(initPacket(cid, hid::kInit, 8, nonce()).data());
    Message m = joinAnswer(readAll(a));
    QCOMPARE(m.cid, cid);
    QCOMPARE(m.command, hid::kInit);
    // INIT on an existing channel keeps its id, and bytes 8 to 11 must repeat it. The padding to 8
    // digits matters for small ids: 0x1A becomes 0000001a and so 4 bytes, where the bare "1a"
    // would give only one.
    QCOMPARE(m.data.mid(8, 4), QByteArray::fromHex(QByteArray::number(cid, 16).rightJustified(8, '0')));
    // The rest of the abandoned message is a spurious continuation now: ignored.
    a.writeReport(contPacket(cid, 0, pattern(43)).data());
    QVERIFY(readAll(a).empty());
    sendMessage(a, cid, hid::kPing, "ok");
    QCOMPARE(joinAnswer(readAll(a)).data, QByteArray("ok"));
}

void TestSoftAuthenticatorHid::framingErrors_data() {
    QTest::addColumn<Packets>("packets");
    QTest::addColumn<qint64>("errorChannel");
    QTest::addColumn<int>("error");
    // Both constants are qint64 because a value streamed into a row must have exactly its column's
    // type. The int(...) casts and qint64{0} below are there for the same reason.
    const qint64 stranger = 0x12345678;
    const qint64 broadcast = kBroadcastCid;

    QTest::newRow("unknown channel") << Packets{{stranger, true, hid::kPing, 4}} << stranger << int(hiderr::kInvalidChannel);
    QTest::newRow("INIT on unknown channel") << Packets{{stranger, true, hid::kInit, 8}} << stranger << int(hiderr::kInvalidChannel);
    QTest::newRow("broadcast, not INIT") << Packets{{broadcast, true, hid::kPing, 4}} << broadcast << int(hiderr::kInvalidChannel);
    QTest::newRow("reserved channel 0") << Packets{{0, true, hid::kInit, 8}} << qint64{0} << int(hiderr::kInvalidChannel);
    QTest::newRow("INIT nonce of 7 bytes") << Packets{{broadcast, true, hid::kInit, 7}} << broadcast << int(hiderr::kInvalidLen);
    QTest::newRow("unknown command") << Packets{{kChanA, true, 0x2A, 0}} << kChanA << int(hiderr::kInvalidCmd);
    QTest::newRow("U2F message") << Packets{{kChanA, true, hid::kMsg, 4}} << kChanA << int(hiderr::kInvalidCmd);
    QTest::newRow("wink") << Packets{{kChanA, true, hid::kWink, 0}} << kChanA << int(hiderr::kInvalidCmd);
    QTest::newRow("lock") << Packets{{kChanA, true, hid::kLock, 1}} << kChanA << int(hiderr::kInvalidCmd);
    QTest::newRow("empty CBOR") << Packets{{kChanA, true, hid::kCbor, 0}} << kChanA << int(hiderr::kInvalidLen);
    // The longest message is one init packet and 128 continuations: 57 + 128 * 59 = 7609. One byte
    // more would need a 129th continuation, but sequence numbers end at 127. The key refuses on
    // the declared length, without waiting for the data.
    QTest::newRow("longer than 7609") << Packets{{kChanA, true, hid::kPing, 7610}} << kChanA << int(hiderr::kInvalidLen);
    QTest::newRow("continuation skips 0") << Packets{{kChanA, true, hid::kPing, 100}, {kChanA, false, 1, 0}}
                                          << kChanA << int(hiderr::kInvalidSeq);
    // 200 bytes are declared so that the message is still open at the repeat: 57 + 59 = 116 have
    // arrived, and the key expects sequence number 1 but gets 0 again.
    QTest::newRow("continuation repeated")
        << Packets{{kChanA, true, hid::kPing, 200}, {kChanA, false, 0, 0}, {kChanA, false, 0, 0}} << kChanA
        << int(hiderr::kInvalidSeq);
    QTest::newRow("new message before the last ends") << Packets{{kChanA, true, hid::kPing, 100}, {kChanA, true, hid::kPing, 4}}
                                                      << kChanA << int(hiderr::kInvalidSeq);
    // The error goes to the channel that interrupted, B, and not to A, whose message is still
    // open.
    QTest::newRow("other channel mid-message") << Packets{{kChanA, true, hid::kPing, 100}, {kChanB, true, hid::kPing, 4}}
                                               << kChanB << int(hiderr::kChannelBusy);
}

void TestSoftAuthenticatorHid::framingErrors() {
    QFETCH(Packets, packets);
    QFETCH(qint64, errorChannel);
    QFETCH(int, error);
    SoftAuthenticator a;
    const std::uint32_t chanA = openChannel(a), chanB = openChannel(a);
    // Tests for the markers first and casts only what is left; stranger, broadcast and 0 pass
    // through unchanged.
    auto resolve = [&](qint64 c) {
        return c == kChanA ? chanA : c == kChanB ? chanB : static_cast<std::uint32_t>(c);
    };
    // Each packet is filled to its full payload, 57 or 59 bytes, whatever length the row declares.
    // Only the header fields decide the outcome.
    for (const Packet& p : packets) {
        const Report r = p.init ? initPacket(resolve(p.channel), static_cast<std::uint8_t>(p.commandOrSeq),
                                             static_cast<std::size_t>(p.length), pattern(57))
                                : contPacket(resolve(p.channel), static_cast<std::uint8_t>(p.commandOrSeq), pattern(59));
        a.writeReport(r.data());
    }
    const auto answer = readAll(a);
    // Exactly one report for the whole sequence: the packets before the faulty one are not
    // answered, and the fault is reported once.
    QCOMPARE(answer.size(), std::size_t{1});
    const Message m = joinAnswer(answer);
    QCOMPARE(m.cid, resolve(errorChannel));
    QCOMPARE(m.command, hid::kError);
    QCOMPARE(m.data, QByteArray(1, static_cast<char>(error)));

    // The channels recover: a fresh message on each is answered.
    a.writeReport(initPacket(chanA, hid::kInit, 8, nonce()).data());
    // The INIT before this clears a message still open on A, as in the row where B interrupts;
    // without it the ping on A would itself be out of sequence. Its answer is read away here so
    // that the loop sees only echoes.
    readAll(a);
    for (std::uint32_t c : {chanA, chanB}) {
        sendMessage(a, c, hid::kPing, "again");
        const Message echo = joinAnswer(readAll(a));
        QCOMPARE(echo.cid, c);
        QCOMPARE(echo.data, QByteArray("again"));
    }
}

void TestSoftAuthenticatorHid::pingFragmentsBothWays_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("reports");
    // A message without data still takes one report, because the init packet carries the command
    // and the length.
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("fills the init packet") << 57 << 1;
    QTest::newRow("one byte over") << 58 << 2;
    // 57 + 118 + 1 = 176 bytes: the init packet and two continuations are full, and the last byte
    // needs a third continuation, which makes 4 reports.
    QTest::newRow("three continuations") << 57 + 2 * 59 + 1 << 4;
    QTest::newRow("longest message") << 7609 << 129;
}

void TestSoftAuthenticatorHid::pingFragmentsBothWays() {
    QFETCH(int, size);
    QFETCH(int, reports);
    SoftAuthenticator a;
    const std::uint32_t cid = openChannel(a);
    const QByteArray data = pattern(size);
    sendMessage(a, cid, hid::kPing, data);
    const auto answer = readAll(a);
    QCOMPARE(static_cast<int>(answer.size()), reports);
    // Starts at 1 to skip the init packet. Bytes 0 to 3 of a report hold the channel id, so byte 4
    // is the sequence number; in the longest message it ends at 127.
    for (std::size_t i = 1; i < answer.size(); ++i) {
        QCOMPARE(cidOf(answer[i]), cid);
        QCOMPARE(static_cast<std::size_t>(answer[i][4]), i - 1);   // sequence numbers 0, 1, 2...
    }
    const Message m = joinAnswer(answer);
    QCOMPARE(m.command, hid::kPing);
    QCOMPARE(m.data, data);
}

void TestSoftAuthenticatorHid::waitingForTouch_data() {
    // The user touches after this many keepalives (-1: never), or the host cancels after the
    // first; the key gives up after `timeoutMs`.
    QTest::addColumn<int>("touchAfter");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("status");
    QTest::newRow("touched at once") << 0 << false << 30000 << int(sim::ctap::status::kOk);
    QTest::newRow("touched after three keepalives") << 3 << false << 30000 << int(sim::ctap::status::kOk);
    QTest::newRow("never touched") << -1 << false << 300 << int(sim::ctap::status::kUserActionTimeout);
    QTest::newRow("cancelled") << -1 << true << 30000 << int(sim::ctap::status::kKeepaliveCancel);
}

void TestSoftAuthenticatorHid::waitingForTouch() {
    QFETCH(int, touchAfter);
    QFETCH(bool, cancel);
    QFETCH(int, timeoutMs);
    QFETCH(int, status);
    using Touch = SoftAuthenticator::Touch;
    SoftAuthenticator a;
    // A PIN and 5 tries left make the reset visible: it must clear the PIN and put the counter
    // back to 8, while a reset that timed out or was cancelled must leave both as they were.
    sim::SoftFidoState withPin;
    withPin.pinSet = true;
    withPin.retries = 5;
    a.setState(withPin);
    a.setTouch({touchAfter == 0 ? Touch::When::Instant : Touch::When::Never, {}});
    a.setUserActionTimeout(std::chrono::milliseconds(timeoutMs));
    // Both channels are opened before the reset is sent, because the key is busy from then on.
    const std::uint32_t cid = openChannel(a), other = openChannel(a);

    QElapsedTimer clock;
    clock.start();
    sendMessage(a, cid, hid::kCbor, QByteArray(1, static_cast<char>(sim::ctap::cmd::kReset)));
    int keepalivesSeen = 0;
    Message answer;
    Report r{};
    // Each read waits for the key's next report; the limit only keeps a fault from hanging.
    while (keepalivesSeen < 1000 && a.readReport(r.data(), 5000)) {
        // Reports are taken one at a time, which works because keepalives, errors and the one-byte
        // answer each fit in a single report.
        const Message m = joinAnswer({r});
        QCOMPARE(m.cid, cid);
        if (m.command != hid::kKeepalive) {
            answer = m;
            break;
        }
        QCOMPARE(m.data, QByteArray(1, static_cast<char>(sim::ctap::kKeepaliveUpNeeded)));
        // Done once, at the first keepalive, when the key is known to be waiting. The busy error
        // is read inside this branch, so it is neither counted as a keepalive nor taken for the
        // final answer.
        if (++keepalivesSeen == 1) {
            // While the key waits, another channel is told it is busy.
            sendMessage(a, other, hid::kPing, "x");
            QVERIFY(a.readReport(r.data()));
            const Message busy = joinAnswer({r});
            QCOMPARE(busy.cid, other);
            QCOMPARE(busy.command, hid::kError);
            QCOMPARE(busy.data, QByteArray(1, static_cast<char>(hiderr::kChannelBusy)));
            if (cancel) a.writeReport(initPacket(cid, hid::kCancel, 0).data());
        }
        // The touch comes after the third keepalive, so the next report has to be the answer and
        // the count stays at 3. With touchAfter at -1 or 0 this never matches, as the count is at
        // least 1 here.
        if (keepalivesSeen == touchAfter) a.setTouch({Touch::When::Instant, {}});
    }
    // If the loop ended without an answer, this is still the empty message and the comparison
    // fails.
    QCOMPARE(answer.command, hid::kCbor);
    QCOMPARE(answer.data, QByteArray(1, static_cast<char>(status)));
    if (touchAfter >= 0) QCOMPARE(keepalivesSeen, touchAfter);
    if (cancel) QCOMPARE(keepalivesSeen, 1);
    // The first keepalive goes out at once, the next ones 100 ms apart: no burst.
    if (keepalivesSeen > 1) QVERIFY(clock.elapsed() >= (keepalivesSeen - 1) * 100 - 5);
    if (status == sim::ctap::status::kUserActionTimeout) QVERIFY(clock.elapsed() >= timeoutMs);
    QCOMPARE(a.hasPin(), status != sim::ctap::status::kOk);
    QCOMPARE(a.pinRetries(), status == sim::ctap::status::kOk ? 8 : 5);
    QVERIFY(!a.readReport(r.data(), -1));   // nothing more, and nothing in progress: no wait
}

void TestSoftAuthenticatorHid::processingKeepalives() {
    SoftAuthenticator a;
    a.setProcessingKeepalives(2);
    const std::uint32_t cid = openChannel(a);
    sendMessage(a, cid, hid::kCbor, QByteArray(1, static_cast<char>(sim::ctap::cmd::kGetInfo)));
    const auto reports = readAll(a);
    // At least 3, not exactly 3: two keepalives come first, and the info that follows may need
    // several reports.
    QVERIFY(reports.size() >= 3);
    for (std::size_t i = 0; i < 2; ++i) {
        const Message k = joinAnswer(reports, i);
        QCOMPARE(k.command, hid::kKeepalive);
        QCOMPARE(k.data, QByteArray(1, static_cast<char>(sim::ctap::kKeepaliveProcessing)));
    }
    // Joins from index 2, just past the two keepalives. The first byte of the joined data is the
    // status; the info itself comes after it.
    const Message info = joinAnswer(reports, 2);
    QCOMPARE(info.command, hid::kCbor);
    QCOMPARE(static_cast<int>(info.data[0]), int(sim::ctap::status::kOk));
}

void TestSoftAuthenticatorHid::faultSilent() {
    SoftAuthenticator a;
    // Opened before the fault is set, since a silent key would not answer the INIT. The last ping
    // shows that the channel outlives the silence.
    const std::uint32_t cid = openChannel(a);
    a.setFault(SoftAuthenticator::Fault::Silent);
    a.writeReport(initPacket(kBroadcastCid, hid::kInit, 8, nonce()).data());
    sendMessage(a, cid, hid::kPing, "x");
    QVERIFY(readAll(a).empty());
    a.setFault(SoftAuthenticator::Fault::None);   // what arrived meanwhile was never taken in
    QVERIFY(readAll(a).empty());
    sendMessage(a, cid, hid::kPing, "x");
    QCOMPARE(joinAnswer(readAll(a)).data, QByteArray("x"));
}

void TestSoftAuthenticatorHid::faultGarbage() {
    SoftAuthenticator a;
    a.setFault(SoftAuthenticator::Fault::Garbage);
    // Sent on the broadcast channel, so the fault can be in place before any channel exists.
    // Command and length come back right but the nonce does not, and the nonce is how a host
    // recognises the answer to its own INIT.
    a.writeReport(initPacket(kBroadcastCid, hid::kInit, 8, nonce()).data());
    const Message m = joinAnswer(readAll(a));
    QCOMPARE(m.command, hid::kInit);   // the framing holds, the content does not
    QCOMPARE(m.data.size(), 17);
    QVERIFY(m.data.left(8) != nonce());
}

void TestSoftAuthenticatorHid::faultDropMidMessage() {
    SoftAuthenticator a;
    const std::uint32_t cid = openChannel(a);
    a.setFault(SoftAuthenticator::Fault::DropMidMessage);
    // 100 bytes take two reports each way, 57 + 43. The request is taken in whole; only the echo
    // breaks off.
    sendMessage(a, cid, hid::kPing, pattern(100));
    const auto answer = readAll(a);
    QCOMPARE(answer.size(), std::size_t{1});
    // The one report that arrives still announces 100 bytes, so a host would go on waiting for a
    // continuation that never comes.
    QCOMPARE(lengthOf(answer[0]), std::size_t{100});
    sendMessage(a, cid, hid::kPing, "x");   // the channel is gone
    const Message m = joinAnswer(readAll(a));
    QCOMPARE(m.command, hid::kError);
    QCOMPARE(m.data, QByteArray(1, static_cast<char>(hiderr::kInvalidChannel)));
}

QTEST_APPLESS_MAIN(TestSoftAuthenticatorHid)
#include "tst_softauthenticator_hid.moc"
