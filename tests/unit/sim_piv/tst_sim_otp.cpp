// The simulated key's OTP application: the access code gate and the secret store.
#include "ApduText.h"
#include "BuildSettings.h"
#include "sim/KeyFactory.h"
#include "sim/otp/SimOtpApplet.h"

#include <QtTest>

using namespace apdutext;

namespace {
// Sends raw APDUs to a simulated key and checks that its OTP application stores a secret only
// after the right access code was accepted in the current selection. Each test starts from a fresh
// key with OTP already selected, so it sends the access command (22) and then the store command
// (10). Results are read three ways: the status word, the application's own secret and write
// count, and the key's saved state.
const char* const kSelectOtp = "00 A4 04 00 06 11 22 33 44 77 01 00";
const char* const kSelectPiv = "00 A4 04 00 0B A0 00 00 03 08 00 00 10 00 01 00";

Bytes accessCommand(const Bytes& code) { return command(0x00, 0x22, 0x00, 0x00, code); }
Bytes rightCode() { return hx(buildsettings::kOtpAccessCodeHex); }
Bytes wrongCode() {
    Bytes c = rightCode();
    // Flips one bit of the fourth byte, so the length stays right and the code is refused for its
    // value (6982), not for its form (6700).
    c[3] ^= 0x80;
    return c;
}
Bytes secretOf(int length) {
    Bytes s(std::size_t(length > 0 ? length : 0));
    // Counts up from A0, so the 64-byte secret ends in DF and no byte value repeats; a cut or
    // shifted secret would not compare equal.
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = std::uint8_t(0xA0 + i);
    return s;
}
}  // namespace

class TestSimOtp : public QObject {
    Q_OBJECT

    std::unique_ptr<sim::SimulatedKey> key_;
    std::uint16_t sendSw(const Bytes& c) { return swOf(key_->transmit(c)); }
    sim::SimOtpApplet* otp() { return key_->applet<sim::SimOtpApplet>(); }

private slots:
    // Qt Test runs this before each test function and each data row, so an access code accepted in
    // one row cannot open the gate for the next.
    void init() {
        key_ = sim::makeSimulatedKey();
        QVERIFY(otp() != nullptr);
        QCOMPARE(int(sendSw(hx(kSelectOtp))), 0x9000);
    }

    void gate_data() {
        QTest::addColumn<int>("code");  // 0 none sent, 1 right, 2 wrong
        QTest::addColumn<int>("secretLength");
        QTest::addColumn<int>("accessSw");
        QTest::addColumn<int>("storeSw");
        QTest::newRow("right code, 16-byte secret") << 1 << 16 << 0x9000 << 0x9000;
        // The accepted lengths run from 1 to 64 bytes; 65 and 0 are refused with 6700 although the
        // gate is open.
        QTest::newRow("right code, 1-byte secret") << 1 << 1 << 0x9000 << 0x9000;
        QTest::newRow("right code, 64-byte secret") << 1 << 64 << 0x9000 << 0x9000;
        QTest::newRow("right code, 65-byte secret") << 1 << 65 << 0x9000 << 0x6700;
        QTest::newRow("right code, no secret") << 1 << 0 << 0x9000 << 0x6700;
        QTest::newRow("wrong code") << 2 << 16 << 0x6982 << 0x6982;
        QTest::newRow("no access command") << 0 << 16 << 0 << 0x6982;
    }
    void gate() {
        QFETCH(int, code);
        QFETCH(int, secretLength);
        QFETCH(int, accessSw);
        QFETCH(int, storeSw);
        // With code 0 no access command is sent, and the row's accessSw is not compared.
        if (code != 0) QCOMPARE(int(sendSw(accessCommand(code == 1 ? rightCode() : wrongCode()))), accessSw);
        const Bytes secret = secretOf(secretLength);
        QCOMPARE(int(sendSw(command(0x00, 0x10, 0x00, 0x00, secret))), storeSw);
        const bool stored = storeSw == 0x9000;
        QCOMPARE(otp()->secret(), stored ? secret : Bytes{});
        // A refused store must leave no state entry at all, not an empty one.
        QCOMPARE(key_->state().count("otp.secret"), std::size_t(stored ? 1 : 0));
        if (stored) QCOMPARE(QString::fromStdString(key_->state().at("otp.secret")), toHex(secret));
    }

    // The gate belongs to one selection, and a wrong code closes it again.
    void gateClosesWithTheSession() {
        // One and the same command is sent three times below, so its differing answers come from
        // the gate and not from the data.
        const Bytes store = command(0x00, 0x10, 0x00, 0x00, secretOf(20));
        QCOMPARE(int(sendSw(accessCommand(rightCode()))), 0x9000);
        QCOMPARE(int(sendSw(hx(kSelectPiv))), 0x9000);
        QCOMPARE(int(sendSw(hx(kSelectOtp))), 0x9000);
        QCOMPARE(int(sendSw(store)), 0x6982);
        QCOMPARE(int(sendSw(accessCommand(rightCode()))), 0x9000);
        QCOMPARE(int(sendSw(accessCommand(wrongCode()))), 0x6982);
        QCOMPARE(int(sendSw(store)), 0x6982);
        QCOMPARE(int(sendSw(accessCommand(rightCode()))), 0x9000);
        QCOMPARE(int(sendSw(store)), 0x9000);
        // Three stores were sent and one was accepted; the refused ones must not count as writes.
        QCOMPARE(otp()->writes(), 1u);
    }

    void malformedCommands_data() {
        QTest::addColumn<QString>("apdu");
        QTest::addColumn<int>("expected");
        QTest::newRow("access code of 3 bytes") << "00 22 00 00 03 01 02 03" << 0x6700;
        QTest::newRow("access with P1 01") << "00 22 01 00 04 01 02 03 04" << 0x6A86;
        QTest::newRow("unknown instruction") << "00 50 00 00" << 0x6D00;
        QTest::newRow("unknown class") << "80 22 00 00 04 01 02 03 04" << 0x6E00;
    }
    void malformedCommands() {
        QFETCH(QString, apdu);
        QFETCH(int, expected);
        QCOMPARE(int(sendSw(hx(apdu))), expected);
    }

    void stateSurvivesSaveAndLoad() {
        const Bytes secret = secretOf(32);
        QCOMPARE(int(sendSw(accessCommand(rightCode()))), 0x9000);
        QCOMPARE(int(sendSw(command(0x00, 0x10, 0x00, 0x00, secret))), 0x9000);
        const auto saved = key_->state();
        QCOMPARE(saved.at("otp.writes"), std::string("1"));
        // The state was copied before the key is replaced, so the secret read back below can come
        // only from setState.
        key_ = sim::makeSimulatedKey();
        key_->setState(saved);
        QCOMPARE(otp()->secret(), secret);
        QCOMPARE(otp()->writes(), 1u);
        QCOMPARE(key_->state(), saved);
    }

    void forcedStatusAndOtherCode() {
        // Called without a count, this answers just the next command with instruction 22; the one
        // after it is handled normally.
        otp()->forceStatus(0x22, 0x6A80);
        QCOMPARE(int(sendSw(accessCommand(rightCode()))), 0x6A80);
        QCOMPARE(int(sendSw(accessCommand(rightCode()))), 0x9000);

        // A key whose OTP application wants another code refuses the built-in one.
        auto other = std::make_unique<sim::SimulatedKey>();
        sim::SimOtpApplet::AccessCode code{};
        // The other key takes the very code the default key refuses, so the same two commands must
        // give swapped answers.
        std::copy_n(wrongCode().begin(), code.size(), code.begin());
        other->addApplet(std::make_unique<sim::SimOtpApplet>(code));
        QCOMPARE(int(swOf(other->transmit(hx(kSelectOtp)))), 0x9000);
        QCOMPARE(int(swOf(other->transmit(accessCommand(rightCode())))), 0x6982);
        QCOMPARE(int(swOf(other->transmit(accessCommand(wrongCode())))), 0x9000);
    }
};

QTEST_GUILESS_MAIN(TestSimOtp)
#include "tst_sim_otp.moc"
