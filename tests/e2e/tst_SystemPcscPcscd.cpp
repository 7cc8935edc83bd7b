// SystemPcsc against the real pcscd hosting simulated keys through the reader driver.
#include "BuildSettings.h"
#include "PcscdRunner.h"
#include "SystemPcsc.h"

#include <QtTest>

#include <openssl/evp.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// SELECT by name with no name given: just the four header bytes, so the card decides which
// application answers.
const Bytes kSelectDefault = {0x00, 0xA4, 0x04, 0x00};
// GET DATA for tag 9F7F, the CPLC; the closing 00 asks for as many bytes as there are.
const Bytes kGetCplc = {0x80, 0xCA, 0x9F, 0x7F, 0x00};
const Bytes kGetVersion = {0xB1, 0x05, 0x42, 0x00, 0x00};
const Bytes kOk = {0x90, 0x00};
const Bytes kSelectPiv = {0x00, 0xA4, 0x04, 0x00, 0x05, 0xA0, 0x00, 0x00, 0x03, 0x08};
// VERIFY of the PIV PIN (key reference 80) with a wrong PIN, padded with FF to 8 bytes.
const Bytes kVerifyWrongPin = {0x00, 0x20, 0x00, 0x80, 0x08, '0', '0', '0', '0', '0', '0', 0xFF, 0xFF};
// Status 63 Cx carries the tries left in its last digit, so C2 means two more.
const Bytes kPinWrongTwoLeft = {0x63, 0xC2};
// Counted from the start of the answer: 3 bytes of tag and length, then 12 bytes of other CPLC
// fields.
constexpr std::size_t kSerialOffset = 15;   // IC serial number in the CPLC answer
// Tag and length, data, status word: 47 bytes.
constexpr std::size_t kCplcAnswerLength = 3 + 42 + 2;
constexpr DWORD kResponseCapacity = 512;

// An answer too short for a status word gives an empty result, which compares unequal to kOk
// instead of reading before the start.
Bytes statusWord(const Bytes& r) { return r.size() < 2 ? Bytes{} : Bytes(r.end() - 2, r.end()); }

// Needs 19 bytes, offset 15 plus 4; anything shorter gives an empty string. The digits are upper
// case: 5E C0 A1 17 becomes "5EC0A117", so expected values must be upper case too.
QString serialIn(const Bytes& cplc) {
    if (cplc.size() < kSerialOffset + 4) return {};
    return QString::asprintf("%02X%02X%02X%02X", cplc[kSerialOffset], cplc[kSerialOffset + 1],
                             cplc[kSerialOffset + 2], cplc[kSerialOffset + 3]);
}

// A context and one shared T=0|T=1 connection, released in any case.
class Session {
public:
    // The result is kept for established() rather than checked here, because a QCOMPARE only
    // returns from the function it stands in and could not end the test from a constructor.
    explicit Session(PcscApi& pcsc) : pcsc_(pcsc) {
        established_ = pcsc_.establishContext(SCARD_SCOPE_SYSTEM, &context_);
    }
    // Runs on an early return from a failed check as well. The card goes before the context it was
    // opened in, and a zero handle means that connect() never succeeded. SCARD_LEAVE_CARD ends the
    // connection without resetting the key.
    ~Session() {
        if (card_ != 0) pcsc_.disconnect(card_, SCARD_LEAVE_CARD);
        if (established_ == SCARD_S_SUCCESS) pcsc_.releaseContext(context_);
    }
    LONG established() const { return established_; }
    SCARDCONTEXT context() const { return context_; }
    DWORD protocol() const { return protocol_; }

    // Call it once per Session: a second connection would overwrite the only handle the destructor
    // can disconnect.
    LONG connect(const QString& reader) {
        return pcsc_.connect(context_, reader.toStdString(), SCARD_SHARE_SHARED,
                             SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1, &card_, &protocol_);
    }
    // The return value tells only whether the exchange took place. What the card thought of the
    // command is in the status word ending the response, so callers check both.
    LONG transmit(const Bytes& command, Bytes& response, DWORD capacity = kResponseCapacity) {
        response.assign(capacity, 0);
        // Goes in as the room available and comes back as the number of bytes received.
        DWORD length = capacity;
        const LONG rv = pcsc_.transmit(card_, protocol_, command.data(), static_cast<DWORD>(command.size()),
                                       response.data(), &length);
        // Cuts the zero filling down to the real answer; after a failure nothing is left that
        // could pass for one.
        response.resize(rv == SCARD_S_SUCCESS ? length : 0);
        return rv;
    }
    // SELECT of the default application, then the CPLC; the serial number it carries.
    QString readSerial() {
        // Any failure along the way yields an empty string. The SELECT also replaces whichever
        // application was current on the key.
        Bytes r;
        if (transmit(kSelectDefault, r) != SCARD_S_SUCCESS || statusWord(r) != kOk) return {};
        if (transmit(kGetCplc, r) != SCARD_S_SUCCESS || statusWord(r) != kOk) return {};
        return serialIn(r);
    }

private:
    PcscApi& pcsc_;
    LONG established_ = SCARD_E_NO_SERVICE;
    SCARDCONTEXT context_ = 0;
    SCARDHANDLE card_ = 0;
    DWORD protocol_ = 0;
};

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One 8-byte block through three-key Triple-DES (ECB), as a PIV client does with the
// management key.
Bytes tripleDesBlock(const Bytes& key, const Bytes& block, bool decrypt) {
    // Room for the 8-byte block and one more, since the cipher may need up to a block beyond its
    // input. The cipher takes 24 bytes from the key pointer without knowing the vector's size, so
    // the key must be that long.
    Bytes out(16);
    int n = 0, tail = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_des_ede3_ecb(), nullptr, key.data(), nullptr, decrypt ? 0 : 1);
    // With padding on, encrypting 8 bytes would give 16, and decrypting would look for padding
    // that a witness does not have.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_CipherUpdate(ctx, out.data(), &n, block.data(), static_cast<int>(block.size()));
    EVP_CipherFinal_ex(ctx, out.data() + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

QStringList toQt(const std::vector<std::string>& names) {
    QStringList out;
    for (const auto& n : names) out << QString::fromStdString(n);
    return out;
}

}  // namespace

// Every test starts its own pcscd with the number of keys it needs and declares its sessions after
// the runner, so they are closed before the runner is destroyed. Only the SystemPcsc object is
// shared, and it outlives the sessions that refer to it.
class SystemPcscPcscdTest : public QObject {
    Q_OBJECT

private slots:
    void noKeyNoReaders();
    void oneKeyIdentity();
    void twoKeysEachAnswerForItself();
    void restartEndsOldContexts();
    void stateSurvivesRestart();
    void answerLongerThanReceiveBuffer();
    void stateWrittenAfterEveryCommand();
    void mutualAuthenticationInRawApdus();

private:
    SystemPcsc pcsc_;
};

void SystemPcscPcscdTest::noKeyNoReaders() {
    PcscdRunner pcscd;
    QVERIFY2(pcscd.start(0), qPrintable(pcscd.errorString()));
    Session s(pcsc_);
    QCOMPARE(s.established(), LONG(SCARD_S_SUCCESS));
    std::vector<std::string> names;
    // Having no readers is reported as an error of its own, not as success with an empty list.
    QCOMPARE(pcsc_.listReaders(s.context(), names), LONG(SCARD_E_NO_READERS_AVAILABLE));
    QVERIFY(names.empty());
}

void SystemPcscPcscdTest::oneKeyIdentity() {
    PcscdRunner pcscd;
    QVERIFY2(pcscd.start(1, {QStringLiteral("5EC0A117")}), qPrintable(pcscd.errorString()));
    Session s(pcsc_);
    QCOMPARE(s.established(), LONG(SCARD_S_SUCCESS));
    std::vector<std::string> names;
    QCOMPARE(pcsc_.listReaders(s.context(), names), LONG(SCARD_S_SUCCESS));
    // The name is written out, so this check does not depend on readerName(), which the connection
    // below uses.
    QCOMPARE(toQt(names), QStringList{QStringLiteral("Halvorn Ombrel FIDO2 Security Key 00 00")});

    QCOMPARE(s.connect(PcscdRunner::readerName(0)), LONG(SCARD_S_SUCCESS));
    // Both protocols were offered; the simulated key settles on T=1.
    QCOMPARE(s.protocol(), DWORD(SCARD_PROTOCOL_T1));

    Bytes r;
    QCOMPARE(s.transmit(kSelectDefault, r), LONG(SCARD_S_SUCCESS));
    QCOMPARE(statusWord(r), kOk);
    QCOMPARE(s.transmit(kGetCplc, r), LONG(SCARD_S_SUCCESS));
    QCOMPARE(r.size(), kCplcAnswerLength);
    // The length check above ends the test on a mismatch, so these bytes exist.
    QCOMPARE((Bytes{r[0], r[1]}), (Bytes{0x9F, 0x7F}));
    QCOMPARE(serialIn(r), QStringLiteral("5EC0A117"));
    QCOMPARE(statusWord(r), kOk);

    // The version the key answers is the one its state holds.
    const QByteArray version = pcscd.readState(0).value(QStringLiteral("key.version")).toLatin1();
    QVERIFY(!version.isEmpty());
    QCOMPARE(s.transmit(kGetVersion, r), LONG(SCARD_S_SUCCESS));
    QCOMPARE(statusWord(r), kOk);
    // The answer is the version text, a zero byte and the status word. Being strictly longer than
    // the text also keeps the index of the zero byte in range.
    QVERIFY(r.size() > std::size_t(version.size()));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r.data()), version.size()), version);
    QCOMPARE(r[std::size_t(version.size())], std::uint8_t(0x00));
}

void SystemPcscPcscdTest::twoKeysEachAnswerForItself() {
    PcscdRunner pcscd;
    const QStringList serials = {QStringLiteral("11111111"), QStringLiteral("2222ABCD")};
    QVERIFY2(pcscd.start(2, serials), qPrintable(pcscd.errorString()));
    Session lister(pcsc_);
    std::vector<std::string> names;
    QCOMPARE(pcsc_.listReaders(lister.context(), names), LONG(SCARD_S_SUCCESS));
    QCOMPARE(toQt(names), (QStringList{PcscdRunner::readerName(0), PcscdRunner::readerName(1)}));
    QCOMPARE(PcscdRunner::readerName(1), QStringLiteral("Halvorn Ombrel FIDO2 Security Key 01 00"));

    // Both keys connected at once, each answering with its own serial number.
    Session first(pcsc_), second(pcsc_);
    QCOMPARE(first.connect(PcscdRunner::readerName(0)), LONG(SCARD_S_SUCCESS));
    QCOMPARE(second.connect(PcscdRunner::readerName(1)), LONG(SCARD_S_SUCCESS));
    // Read in the reverse order of connecting: if answers followed the latest connection instead
    // of the handle, the serial numbers would be mixed up.
    QCOMPARE(second.readSerial(), serials[1]);
    QCOMPARE(first.readSerial(), serials[0]);
    QCOMPARE(pcscd.readState(0).value(QStringLiteral("key.serial")), serials[0]);
    QCOMPARE(pcscd.readState(1).value(QStringLiteral("key.serial")), serials[1]);
}

void SystemPcscPcscdTest::restartEndsOldContexts() {
    PcscdRunner pcscd;
    QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
    Session old(pcsc_);
    QCOMPARE(old.established(), LONG(SCARD_S_SUCCESS));
    QCOMPARE(old.connect(PcscdRunner::readerName(0)), LONG(SCARD_S_SUCCESS));

    // The old session stays open across the restart, so its context and card handle belong to a
    // daemon that is gone.
    QVERIFY2(pcscd.restart(1), qPrintable(pcscd.errorString()));

    // A context from before the restart never answers again.
    std::vector<std::string> names;
    QCOMPARE(pcsc_.listReaders(old.context(), names), LONG(SCARD_E_NO_SERVICE));
    Bytes r;
    QCOMPARE(old.transmit(kSelectDefault, r), LONG(SCARD_E_NO_SERVICE));
    // Asked once more after the failed exchange: a failure must not quietly attach the old context
    // to the new daemon.
    QCOMPARE(pcsc_.listReaders(old.context(), names), LONG(SCARD_E_NO_SERVICE));

    Session fresh(pcsc_);
    QCOMPARE(fresh.established(), LONG(SCARD_S_SUCCESS));
    QCOMPARE(pcsc_.listReaders(fresh.context(), names), LONG(SCARD_S_SUCCESS));
    QCOMPARE(toQt(names), QStringList{PcscdRunner::readerName(0)});
    QCOMPARE(fresh.connect(PcscdRunner::readerName(0)), LONG(SCARD_S_SUCCESS));
    // No serial number was chosen at the start, so only its presence can be checked.
    QVERIFY(!fresh.readSerial().isEmpty());
}

void SystemPcscPcscdTest::stateSurvivesRestart() {
    PcscdRunner pcscd;
    // Given in lower case and expected in upper case, both in the state file and from the card.
    QVERIFY2(pcscd.start(1, {QStringLiteral("0a0b0c0d")}), qPrintable(pcscd.errorString()));
    QCOMPARE(pcscd.readState(0).value(QStringLiteral("key.serial")), QStringLiteral("0A0B0C0D"));

    // Restarted without a serial number: the key comes back from its state file.
    QVERIFY2(pcscd.restart(1), qPrintable(pcscd.errorString()));
    Session s(pcsc_);
    QCOMPARE(s.connect(PcscdRunner::readerName(0)), LONG(SCARD_S_SUCCESS));
    QCOMPARE(s.readSerial(), QStringLiteral("0A0B0C0D"));
}

void SystemPcscPcscdTest::answerLongerThanReceiveBuffer() {
    PcscdRunner pcscd;
    QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
    Session s(pcsc_);
    QCOMPARE(s.connect(PcscdRunner::readerName(0)), LONG(SCARD_S_SUCCESS));
    Bytes r;
    QCOMPARE(s.transmit(kSelectDefault, r), LONG(SCARD_S_SUCCESS));
    // 47 bytes of CPLC answer do not fit 16: pcscd itself refuses the exchange.
    QCOMPARE(s.transmit(kGetCplc, r, 16), LONG(SCARD_E_INSUFFICIENT_BUFFER));
    // The key and the connection carry on.
    QCOMPARE(s.transmit(kGetCplc, r), LONG(SCARD_S_SUCCESS));
    QCOMPARE(r.size(), kCplcAnswerLength);
}

// What a command changed on the key is in its state file as soon as the answer is back,
// and the key brings it along through a restart.
void SystemPcscPcscdTest::stateWrittenAfterEveryCommand() {
    PcscdRunner pcscd;
    QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
    QCOMPARE(pcscd.readState(0).value(QStringLiteral("piv.pinTries")), QStringLiteral("3"));
    {
        // The block closes this session before the restart, so the second half works with a new
        // context.
        Session s(pcsc_);
        QCOMPARE(s.connect(PcscdRunner::readerName(0)), LONG(SCARD_S_SUCCESS));
        Bytes r;
        QCOMPARE(s.transmit(kSelectPiv, r), LONG(SCARD_S_SUCCESS));
        QCOMPARE(statusWord(r), kOk);
        QCOMPARE(s.transmit(kVerifyWrongPin, r), LONG(SCARD_S_SUCCESS));
        // The answer is the status word alone: one of three tries is spent, two remain.
        QCOMPARE(r, kPinWrongTwoLeft);
        // Read while the session is still open, which shows that the write does not wait for a
        // disconnect.
        QCOMPARE(pcscd.readState(0).value(QStringLiteral("piv.pinTries")), QStringLiteral("2"));
    }
    QVERIFY2(pcscd.restart(1), qPrintable(pcscd.errorString()));
    Session s(pcsc_);
    QCOMPARE(s.connect(PcscdRunner::readerName(0)), LONG(SCARD_S_SUCCESS));
    Bytes r;
    QCOMPARE(s.transmit(kSelectPiv, r), LONG(SCARD_S_SUCCESS));
    QCOMPARE(s.transmit(kVerifyWrongPin, r), LONG(SCARD_S_SUCCESS));
    // A counter reset by the restart would give C2 again; C1 shows that it went on from 2.
    QCOMPARE(r, (Bytes{0x63, 0xC1}));
}

// A PIV client other than the manager logs in with mutual authentication: the key's
// witness comes back decrypted with the client's own challenge, which the key encrypts.
void SystemPcscPcscdTest::mutualAuthenticationInRawApdus() {
    PcscdRunner pcscd;
    QVERIFY2(pcscd.start(1), qPrintable(pcscd.errorString()));
    Session s(pcsc_);
    QCOMPARE(s.connect(PcscdRunner::readerName(0)), LONG(SCARD_S_SUCCESS));
    Bytes r;
    QCOMPARE(s.transmit(kSelectPiv, r), LONG(SCARD_S_SUCCESS));
    QCOMPARE(statusWord(r), kOk);

    const QByteArray keyBytes = QByteArray::fromHex(buildsettings::kDefaultManagementKey);
    const Bytes key(keyBytes.begin(), keyBytes.end());
    // GENERAL AUTHENTICATE with algorithm 03 (Triple-DES) and key 9B; the empty tag 80 asks for a
    // witness.
    const Bytes askWitness = {0x00, 0x87, 0x03, 0x9B, 0x04, 0x7C, 0x02, 0x80, 0x00};
    QCOMPARE(s.transmit(askWitness, r), LONG(SCARD_S_SUCCESS));
    QCOMPARE(r.size(), std::size_t(4 + 8 + 2));
    // Template 7C of 10 bytes, holding tag 80 with 8: the encrypted witness.
    QCOMPARE(Bytes(r.begin(), r.begin() + 4), (Bytes{0x7C, 0x0A, 0x80, 0x08}));
    QCOMPARE(statusWord(r), kOk);
    // Decrypting the witness proves that the client holds the management key.
    const Bytes witness = tripleDesBlock(key, Bytes(r.begin() + 4, r.begin() + 12), true);

    const Bytes challenge = {0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8};
    // The lengths nest: witness and challenge take 10 bytes each with their headers and the empty
    // 82 takes 2, so 7C holds 22 (0x16) and the command data is 24 (0x18). The last 00 is the
    // expected length, not data.
    const Bytes answer = Bytes{0x00, 0x87, 0x03, 0x9B, 0x18, 0x7C, 0x16, 0x80, 0x08} + witness +
                         Bytes{0x81, 0x08} + challenge + Bytes{0x82, 0x00, 0x00};
    QCOMPARE(s.transmit(answer, r), LONG(SCARD_S_SUCCESS));
    // The key proves itself in turn by returning the challenge encrypted under the same key.
    QCOMPARE(r, (Bytes{0x7C, 0x0A, 0x82, 0x08} + tripleDesBlock(key, challenge, false) + kOk));

    // Authenticated: PUT DATA is accepted and the object is on the key.
    const Bytes put = {0x00, 0xDB, 0x3F, 0xFF, 0x09, 0x5C, 0x03, 0x5F, 0xC1, 0x05, 0x53, 0x02, 0xAB, 0xCD};
    // The 9 data bytes are 5 naming object 5FC105 and 4 of content; the state file keeps that
    // content with its 53 02 header.
    QCOMPARE(s.transmit(put, r), LONG(SCARD_S_SUCCESS));
    QCOMPARE(r, kOk);
    QCOMPARE(pcscd.readState(0).value(QStringLiteral("piv.object.5FC105")), QStringLiteral("5302ABCD"));

    // The witness answered once; the same answer again is out of sequence.
    QCOMPARE(s.transmit(answer, r), LONG(SCARD_S_SUCCESS));
    // 6985 means that the conditions of use are not satisfied.
    QCOMPARE(r, (Bytes{0x69, 0x85}));
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(SystemPcscPcscdTest)
#include "tst_SystemPcscPcscd.moc"
