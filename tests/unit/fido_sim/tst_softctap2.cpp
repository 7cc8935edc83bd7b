// The CTAP2 layer of the simulated authenticator, driven with raw CBOR requests: the cases
// libfido2 never sends (it checks PIN length itself) and malformed requests.
#include "sim/fido/Cbor.h"
#include "sim/fido/CtapConstants.h"
#include "sim/fido/PinProtocolOne.h"
#include "sim/fido/SoftCtap2.h"

#include <QtTest>

#include <cstring>

using namespace sim::ctap;
using sim::Bytes;
using sim::SoftCtap2;

namespace {

// A CTAP2 message is the command byte followed directly by its CBOR parameters.
Bytes request(std::uint8_t command, const CborWriter& params) {
    Bytes r{command};
    r.insert(r.end(), params.data().begin(), params.data().end());
    return r;
}

// Keeps only the reply bytes of what handle() returns: the status first, then CBOR if there is an
// answer.
Bytes send(SoftCtap2& a, const Bytes& r) { return a.handle(r.data(), r.size()).reply; }

// The platform's half of PIN protocol one, written out by hand.
class PinClient {
public:
    // Asks for the authenticator's key agreement key and derives the shared secret.
    bool agree(SoftCtap2& a) {
        CborWriter p;
        // The number of pairs is written before the pairs themselves, so it must match the two
        // that follow.
        p.map(2);
        p.unsignedInt(pin::kReqProtocol);
        p.unsignedInt(pin::kProtocolOne);
        p.unsignedInt(pin::kReqSubCommand);
        p.unsignedInt(pin::kGetKeyAgreement);
        const Bytes reply = send(a, request(cmd::kClientPin, p));
        CborValue answer;
        // The status byte is not CBOR, so decoding starts at the second byte, and the check for an
        // empty reply must come before reply[0] is read.
        if (reply.empty() || reply[0] != status::kOk
            || decodeCbor(reply.data() + 1, reply.size() - 1, answer) != CborResult::Ok)
            return false;
        const CborValue* cose = answer.find(pin::kRespKeyAgreement);
        if (cose == nullptr) return false;
        const CborValue* x = cose->find(cose::kX);
        const CborValue* y = cose->find(cose::kY);
        // The lengths of x and y are checked below because sharedSecret gets bare pointers and
        // could not notice a short coordinate.
        std::int64_t alg = 0;
        if (x == nullptr || y == nullptr || x->bytes.size() != 32 || y->bytes.size() != 32
            || cose->find(cose::kAlg) == nullptr || !cose->find(cose::kAlg)->asInt(alg) || alg != cose::kAlgEcdhEsHkdf256)
            return false;
        // Leaves the secret in secret_, where encrypt, decrypt and mac pick it up. A point that is
        // refused makes agree() fail as a whole.
        return own_.sharedSecret(x->bytes.data(), y->bytes.data(), secret_);
    }

    // CBC without padding keeps the length, so the input must be a multiple of 16 bytes: 64 for a
    // padded PIN, 16 for a PIN hash.
    Bytes encrypt(const Bytes& plain) const {
        Bytes out(plain.size());
        aes256CbcZeroIv(true, secret_, plain.data(), plain.size(), out.data());
        return out;
    }
    Bytes decrypt(const Bytes& cipher) const {
        Bytes out(cipher.size());
        aes256CbcZeroIv(false, secret_, cipher.data(), cipher.size(), out.data());
        return out;
    }
    // PIN protocol one sends just the first 16 of the 32 bytes of HMAC-SHA-256.
    Bytes mac(const Bytes& data) const {
        Bytes out(16);
        hmacSha256Left16(secret_, data.data(), data.size(), out.data());
        return out;
    }
    // Fills up with zeros and cuts off what does not fit. A 63-byte PIN still leaves one zero as
    // its end, a 64-byte PIN leaves none. Another size builds a message of the wrong length on
    // purpose.
    static Bytes padded(const QByteArray& pin, std::size_t size = pin::kPaddedPinSize) {
        Bytes out(size, 0);
        std::memcpy(out.data(), pin.constData(), std::min(out.size(), static_cast<std::size_t>(pin.size())));
        return out;
    }
    // The first half of SHA-256 over the PIN without its padding, the same form in which the
    // authenticator stores it.
    static Bytes pinHash(const QByteArray& pin) {
        std::uint8_t digest[32];
        sha256(reinterpret_cast<const std::uint8_t*>(pin.constData()), static_cast<std::size_t>(pin.size()), digest);
        return Bytes(digest, digest + 16);
    }

    // Parameters 1..3 of every PIN-carrying subcommand; the caller adds the rest.
    void head(CborWriter& w, int subCommand, std::size_t pairs) const {
        // pairs is the size of the finished map. Three pairs are written here, so the caller must
        // add exactly pairs - 3 more: two for setPin's 5, three for changePin's 6.
        w.map(pairs);
        w.unsignedInt(pin::kReqProtocol);
        w.unsignedInt(pin::kProtocolOne);
        w.unsignedInt(pin::kReqSubCommand);
        w.unsignedInt(static_cast<std::uint64_t>(subCommand));
        w.unsignedInt(pin::kReqKeyAgreement);
        std::uint8_t x[32], y[32];
        // The authenticator combines this public point with its own private key and arrives at the
        // same secret as agree().
        own_.publicPoint(x, y);
        // A COSE key for P-256, its five entries in the canonical order CTAP2 asks for: 1, 3, -1,
        // -2, -3.
        w.map(5);
        w.integer(cose::kKty);
        w.integer(cose::kKtyEc2);
        w.integer(cose::kAlg);
        w.integer(cose::kAlgEcdhEsHkdf256);
        w.integer(cose::kCrv);
        w.integer(cose::kCrvP256);
        w.integer(cose::kX);
        w.bytes(x, 32);
        w.integer(cose::kY);
        w.bytes(y, 32);
    }

    Bytes setPin(SoftCtap2& a, const Bytes& paddedPin, bool corruptAuth = false) {
        // Agreeing again on each call means the client never relies on a secret from before a
        // power cycle. The empty result on failure equals no status answer, so a comparison with
        // one fails.
        if (!agree(a)) return {};
        const Bytes newPinEnc = encrypt(paddedPin);
        Bytes auth = mac(newPinEnc);
        // Flips one bit after the MAC was made and leaves the encrypted PIN intact, so nothing but
        // the authentication can be at fault.
        if (corruptAuth) auth[0] ^= 1;
        CborWriter w;
        head(w, pin::kSetPin, 5);
        w.unsignedInt(pin::kReqPinAuth);
        w.bytes(auth);
        w.unsignedInt(pin::kReqNewPinEnc);
        w.bytes(newPinEnc);
        return send(a, request(cmd::kClientPin, w));
    }

    Bytes changePin(SoftCtap2& a, const QByteArray& oldPin, const Bytes& paddedNewPin) {
        if (!agree(a)) return {};
        const Bytes newPinEnc = encrypt(paddedNewPin);
        const Bytes pinHashEnc = encrypt(pinHash(oldPin));
        // The MAC covers both encrypted parts in this order, 64 + 16 = 80 bytes for a normal PIN.
        // Swapping them would give another MAC and a refusal.
        Bytes both(newPinEnc);
        both.insert(both.end(), pinHashEnc.begin(), pinHashEnc.end());
        CborWriter w;
        head(w, pin::kChangePin, 6);
        w.unsignedInt(pin::kReqPinAuth);
        w.bytes(mac(both));
        w.unsignedInt(pin::kReqNewPinEnc);
        w.bytes(newPinEnc);
        w.unsignedInt(pin::kReqPinHashEnc);
        w.bytes(pinHashEnc);
        return send(a, request(cmd::kClientPin, w));
    }

    // The decrypted PIN token, or the error status as a one-byte answer.
    Bytes getPinToken(SoftCtap2& a, const QByteArray& pin) {
        // As in setPin, a failed agreement gives an empty result, which is neither a status nor a
        // token.
        if (!agree(a)) return {};
        CborWriter w;
        head(w, pin::kGetPinToken, 4);
        w.unsignedInt(pin::kReqPinHashEnc);
        w.bytes(encrypt(pinHash(pin)));
        const Bytes reply = send(a, request(cmd::kClientPin, w));
        CborValue answer;
        // A refusal is a single status byte and is returned as it is, so callers can compare it
        // with answerOf(), while a token is 32 bytes long.
        if (reply.size() < 2 || decodeCbor(reply.data() + 1, reply.size() - 1, answer) != CborResult::Ok) return reply;
        const CborValue* token = answer.find(pin::kRespPinToken);
        return token == nullptr ? Bytes{} : decrypt(token->bytes);
    }

    // getPinUvAuthTokenUsingPinWithPermissions: the decrypted token, or the status alone.
    Bytes getTokenWithPermissions(SoftCtap2& a, const QByteArray& pin, std::uint64_t permissions,
                                  const char* rpId = nullptr) {
        if (!agree(a)) return {};
        CborWriter w;
        // Head's three pairs, the PIN hash and the permissions make 5; a relying party adds the
        // sixth.
        head(w, pin::kGetPinUvAuthTokenUsingPinWithPermissions, rpId ? 6 : 5);
        w.unsignedInt(pin::kReqPinHashEnc);
        w.bytes(encrypt(pinHash(pin)));
        w.unsignedInt(pin::kReqPermissions);
        w.unsignedInt(permissions);
        // Without an rpId the parameter is left out altogether, which asks for a token not bound
        // to a relying party.
        if (rpId) {
            w.unsignedInt(pin::kReqRpId);
            w.text(rpId);
        }
        const Bytes reply = send(a, request(cmd::kClientPin, w));
        CborValue answer;
        if (reply.size() < 2 || decodeCbor(reply.data() + 1, reply.size() - 1, answer) != CborResult::Ok) return reply;
        const CborValue* token = answer.find(pin::kRespPinToken);
        return token == nullptr ? Bytes{} : decrypt(token->bytes);
    }

private:
    // The client's own key pair lasts as long as the client, even across several authenticators.
    // Only the secret derived from it changes.
    KeyAgreementKey own_;
    // Valid only after agree() has succeeded, and overwritten by the next call.
    std::uint8_t secret_[32] = {};
};

// A one-byte answer: the status alone.
Bytes answerOf(std::uint8_t s) { return Bytes{s}; }

}  // namespace

class TestSoftCtap2 : public QObject {
    Q_OBJECT

private slots:
    void getInfoAnswer();
    void setPinChecksPolicyAndAuth_data();
    void setPinChecksPolicyAndAuth();
    void changeAndTokenNeedTheRightPin();
    void consecutiveWrongPinsNeedPowerCycle();
    void malformedRequests_data();
    void malformedRequests();
    void stateNames();
    void credentialManagementNeedsItsPermission();
};

void TestSoftCtap2::getInfoAnswer() {
    SoftCtap2 a;
    // getInfo takes no parameters, so the command byte is the whole request.
    const Bytes reply = send(a, {cmd::kGetInfo});
    QVERIFY(reply.size() > 1);
    QCOMPARE(reply[0], status::kOk);
    CborValue info;
    QCOMPARE(decodeCbor(reply.data() + 1, reply.size() - 1, info), CborResult::Ok);
    const CborValue* versions = info.find(info::kVersions);
    QVERIFY(versions && versions->items.size() == 3);
    // The decoder keeps text in bytes as well. Eight is the length of the expected name, and the
    // same pattern with 9 and 8 is used for the option names below.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(versions->items[0].bytes.data()), 8), QByteArray("FIDO_2_0"));
    QVERIFY(info.find(info::kAaguid) && info.find(info::kAaguid)->bytes.size() == 16);
    const CborValue* protocols = info.find(info::kPinProtocols);
    std::int64_t protocol = 0;
    QVERIFY(protocols && protocols->items.size() == 1 && protocols->items[0].asInt(protocol));
    QCOMPARE(protocol, std::int64_t{1});
    std::int64_t maxMsg = 0;
    QVERIFY(info.find(info::kMaxMsgSize) && info.find(info::kMaxMsgSize)->asInt(maxMsg));
    QCOMPARE(maxMsg, std::int64_t(kMaxCborMessage));
    // options: "clientPin" is false on a fresh key; credential management is offered
    const CborValue* options = info.find(info::kOptions);
    // A map's items alternate between key and value, so 20 items are 10 options. The key at index
    // 12 has its value at index 13.
    QVERIFY(options && options->items.size() == 20);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(options->items[12].bytes.data()), 9), QByteArray("clientPin"));
    QCOMPARE(options->items[13].flag, false);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(options->items[8].bytes.data()), 8), QByteArray("credMgmt"));
    std::int64_t remaining = 0;
    QVERIFY(info.find(info::kRemainingDiscoverableCredentials)
            && info.find(info::kRemainingDiscoverableCredentials)->asInt(remaining));
    // A fresh key holds no credentials, so all of its room is still free.
    QCOMPARE(remaining, std::int64_t(kMaxResidentCredentials));

    // The older model: CTAP 2.0 alone, no credential management, nothing said of the room.
    sim::SoftFidoState older = a.state();
    older.credentialManagement = false;
    // setState replaces the whole state, which is why the change is made on a copy of the current
    // one.
    a.setState(older);
    const Bytes olderReply = send(a, {cmd::kGetInfo});
    // Decoding into info again replaces its contents, so the pointers taken from it above must not
    // be used any more; everything is looked up anew.
    QCOMPARE(decodeCbor(olderReply.data() + 1, olderReply.size() - 1, info), CborResult::Ok);
    QCOMPARE(info.find(info::kVersions)->items.size(), std::size_t{1});
    // Six items are three options, keys and values counted together.
    QCOMPARE(info.find(info::kOptions)->items.size(), std::size_t{6});
    QVERIFY(info.find(info::kRemainingDiscoverableCredentials) == nullptr);
}

void TestSoftCtap2::setPinChecksPolicyAndAuth_data() {
    QTest::addColumn<QByteArray>("pin");
    QTest::addColumn<int>("paddedSize");
    QTest::addColumn<bool>("corruptAuth");
    QTest::addColumn<int>("expected");
    QTest::newRow("four bytes") << QByteArray("1234") << 64 << false << int(status::kOk);
    // The longest PIN that fits: one zero byte remains in the 64 to mark its end.
    QTest::newRow("63 bytes") << QByteArray(63, '7') << 64 << false << int(status::kOk);
    QTest::newRow("three bytes") << QByteArray("123") << 64 << false << int(status::kPinPolicyViolation);
    QTest::newRow("64 bytes, no end") << QByteArray(64, '7') << 64 << false << int(status::kPinPolicyViolation);
    QTest::newRow("empty") << QByteArray() << 64 << false << int(status::kPinPolicyViolation);
    // The minimum counts characters: two of two bytes each are too few, four are enough.
    QTest::newRow("two characters in four bytes") << QByteArray("\xc3\xa4\xc3\xb6") << 64 << false
                                                  << int(status::kPinPolicyViolation);
    QTest::newRow("four characters in eight bytes") << QByteArray("\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f") << 64 << false
                                                    << int(status::kOk);
    // 32 bytes are whole AES blocks and carry a correct MAC, so the request fails on its length
    // alone.
    QTest::newRow("padded to 32") << QByteArray("1234") << 32 << false << int(status::kInvalidParameter);
    QTest::newRow("wrong pinAuth") << QByteArray("1234") << 64 << true << int(status::kPinAuthInvalid);
}

void TestSoftCtap2::setPinChecksPolicyAndAuth() {
    QFETCH(QByteArray, pin);
    QFETCH(int, paddedSize);
    QFETCH(bool, corruptAuth);
    QFETCH(int, expected);
    SoftCtap2 a;
    PinClient client;
    // Comparing the complete reply also shows that the answer carries nothing after the status.
    QCOMPARE(client.setPin(a, PinClient::padded(pin, static_cast<std::size_t>(paddedSize)), corruptAuth),
             answerOf(static_cast<std::uint8_t>(expected)));
    const bool stored = expected == status::kOk;
    // A refused PIN must not leave the key half set up.
    QCOMPARE(a.state().pinSet, stored);
    if (stored) {
        const Bytes hash = PinClient::pinHash(pin);
        QVERIFY(std::equal(hash.begin(), hash.end(), a.state().pinHash.begin()));
        // Once a PIN exists, setPIN is refused even with a good PIN and a valid MAC; changePIN is
        // the way to replace it.
        QCOMPARE(client.setPin(a, PinClient::padded("5678")), answerOf(status::kNotAllowed));
    }
}

void TestSoftCtap2::changeAndTokenNeedTheRightPin() {
    SoftCtap2 a;
    PinClient client;
    // With no PIN set there is nothing to compare, so both commands say so instead of calling the
    // PIN wrong.
    QCOMPARE(client.changePin(a, "1234", PinClient::padded("5678")), answerOf(status::kPinNotSet));
    QCOMPARE(client.getPinToken(a, "1234"), answerOf(status::kPinNotSet));
    QCOMPARE(client.setPin(a, PinClient::padded("1234")), answerOf(status::kOk));

    const Bytes token = client.getPinToken(a, "1234");
    QCOMPARE(token.size(), std::size_t{32});
    QCOMPARE(client.getPinToken(a, "1234"), token);   // one token per power cycle
    QCOMPARE(client.getPinToken(a, "9999"), answerOf(status::kPinInvalid));
    // The wrong PIN in getPinToken took one of the 8 tries, the same counter changePIN uses.
    QCOMPARE(a.state().retries, 7);
    // The old PIN is checked before the new one is judged. The policy error therefore still
    // restores the count, but "1234" stays in force, as the next change shows.
    QCOMPARE(client.changePin(a, "1234", PinClient::padded("12")), answerOf(status::kPinPolicyViolation));
    QCOMPARE(a.state().retries, 8);   // the old PIN was right, so the count is back
    QCOMPARE(client.changePin(a, "1234", PinClient::padded("5678")), answerOf(status::kOk));
    // Changing the PIN does not replace the token; the power cycle below does.
    QCOMPARE(client.getPinToken(a, "5678"), token);
    a.powerCycle();
    QVERIFY(client.getPinToken(a, "5678") != token);
}

void TestSoftCtap2::consecutiveWrongPinsNeedPowerCycle() {
    SoftCtap2 a;
    PinClient client;
    QCOMPARE(client.setPin(a, PinClient::padded("1234")), answerOf(status::kOk));
    // Eight tries in all; the third wrong one in a row asks for a power cycle.
    const std::uint8_t expected[] = {status::kPinInvalid, status::kPinInvalid, status::kPinAuthBlocked,
                                     status::kPinInvalid, status::kPinInvalid, status::kPinAuthBlocked,
                                     status::kPinInvalid, status::kPinBlocked};
    // The count falls by one each round, from 7 down to 0, while the run of wrong PINs starts
    // afresh after each power cycle: rounds 0 to 2, 3 to 5, then 6 and 7. The last round reports
    // the final block before a third miss in a row is reached.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(client.changePin(a, "0000", PinClient::padded("5678")), answerOf(expected[i]));
        QCOMPARE(a.state().retries, 7 - i);
        if (expected[i] == status::kPinAuthBlocked) {
            // The right PIN is refused too, so the lock is looked at before the PIN.
            QCOMPARE(client.changePin(a, "1234", PinClient::padded("5678")), answerOf(status::kPinAuthBlocked));
            QCOMPARE(a.state().retries, 7 - i);   // refused before counting
            a.powerCycle();
        }
    }
    // At zero tries the block holds for changing the PIN and for getting a token alike.
    QCOMPARE(client.changePin(a, "1234", PinClient::padded("5678")), answerOf(status::kPinBlocked));
    QCOMPARE(client.getPinToken(a, "1234"), answerOf(status::kPinBlocked));
    QCOMPARE(a.state().retries, 0);
}

void TestSoftCtap2::malformedRequests_data() {
    QTest::addColumn<QByteArray>("requestHex");
    QTest::addColumn<int>("expected");
    // clientPIN parameters: a2 01 01 02 01 = {1: 1, 2: getRetries}
    QTest::newRow("getRetries") << QByteArray("06a201010201") << int(status::kOk);
    // getRetries may leave the protocol out, unlike getKeyAgreement further down, which then
    // misses a parameter.
    QTest::newRow("getRetries without protocol") << QByteArray("06a10201") << int(status::kOk);
    QTest::newRow("unknown command") << QByteArray("40") << int(status::kInvalidCommand);
    // a0 is an empty map: valid CBOR, so what is reported is the missing parameter and not the
    // encoding.
    QTest::newRow("makeCredential without parameters") << QByteArray("01a0") << int(status::kMissingParameter);
    QTest::newRow("getAssertion not modelled") << QByteArray("02a0") << int(status::kInvalidCommand);
    // getInfo and reset take no parameters, so even an empty map makes the message too long.
    QTest::newRow("getInfo with parameters") << QByteArray("04a0") << int(status::kInvalidLength);
    QTest::newRow("reset with parameters") << QByteArray("07a0") << int(status::kInvalidLength);
    // No CBOR follows at all, which is an encoding error, in contrast to the empty map.
    QTest::newRow("clientPIN without parameters") << QByteArray("06") << int(status::kInvalidCbor);
    // a2 promises two pairs, but the message ends after the key of the second.
    QTest::newRow("truncated map") << QByteArray("06a2010102") << int(status::kInvalidCbor);
    // The map is complete before the last 00, and bytes left over are refused.
    QTest::newRow("trailing byte") << QByteArray("06a20101020100") << int(status::kInvalidCbor);
    // bf and ff enclose a map of unstated length, which CTAP2's canonical CBOR forbids.
    QTest::newRow("indefinite map") << QByteArray("06bf01010201ff") << int(status::kInvalidCbor);
    // 5a announces a length in four bytes, here 4294967295, with nothing behind it. The length has
    // to be held against the bytes left before anything is read or reserved.
    QTest::newRow("byte string longer than the message") << QByteArray("06a20101055affffffff") << int(status::kInvalidCbor);
    // b8 ff claims 255 pairs while two bytes remain.
    QTest::newRow("map claims more pairs than bytes") << QByteArray("06b8ff0101") << int(status::kInvalidCbor);
    // The map and the four arrays inside it make five levels, and CTAP2 allows four.
    QTest::newRow("nested too deep") << QByteArray("06a20201038181818101") << int(status::kInvalidCbor);
    QTest::newRow("tag") << QByteArray("06c0a10201") << int(status::kInvalidCbor);
    // f9 3c00 is 1.0 as a half-precision float, refused as an encoding although it stands where a
    // subCommand is expected.
    QTest::newRow("float") << QByteArray("06a102f93c00") << int(status::kInvalidCbor);
    // Well-formed CBOR of the wrong kind gets the type error, not the encoding error.
    QTest::newRow("array, not map") << QByteArray("06820102") << int(status::kCborUnexpectedType);
    QTest::newRow("subCommand as text") << QByteArray("06a1026131") << int(status::kCborUnexpectedType);
    // pinAuth, keyAgreement and the protocol are missing as well, so the types of the parameters
    // present are checked before the absent ones are reported.
    QTest::newRow("newPinEnc as text") << QByteArray("06a20203056131") << int(status::kCborUnexpectedType);
    QTest::newRow("no subCommand") << QByteArray("06a10101") << int(status::kMissingParameter);
    QTest::newRow("keyAgreement without protocol") << QByteArray("06a10202") << int(status::kMissingParameter);
    QTest::newRow("setPIN without parameters") << QByteArray("06a201010203") << int(status::kMissingParameter);
    // The subCommand is getRetries, which needs no protocol; one that is given is checked all the
    // same.
    QTest::newRow("protocol two") << QByteArray("06a201020201") << int(status::kInvalidParameter);
    QTest::newRow("unknown subCommand") << QByteArray("06a20101020b") << int(status::kInvalidParameter);
    // setPIN whose keyAgreement is {1: 2, 3: -25, -1: curve, -2: x, -3: y}
    auto setPinWith = [](const char* curve, char xDigit) {
        // The lengths are all right, so the request gets as far as the key itself: 64 hex digits
        // for each 32-byte coordinate, 32 for the 16-byte pinAuth and 128 for the 64-byte
        // newPinEnc. 38 18 is -1 - 24 = -25, the algorithm.
        return QByteArray("06a50101020303a50102033818") + curve + "215820" + QByteArray(64, xDigit) + "225820"
               + QByteArray(64, '2') + "0450" + QByteArray(32, '0') + "055840" + QByteArray(128, '0');
    };
    // authenticatorCredentialManagement, under both its numbers
    QTest::newRow("credential management without subCommand") << QByteArray("41a0") << int(status::kMissingParameter);
    // The MAC is asked for before anything else, and both command numbers must give the same
    // answer.
    QTest::newRow("metadata without pinUvAuthParam") << QByteArray("41a10101") << int(status::kPuatRequired);
    QTest::newRow("metadata without pinUvAuthParam (0x0A)") << QByteArray("0aa10101") << int(status::kPuatRequired);
    // The MAC has the proper 16 bytes, but no token has been handed out that it could match.
    QTest::newRow("metadata before any token") << QByteArray("41a3010103010450") + QByteArray(32, '0')
                                                << int(status::kPinAuthInvalid);
    // The two "next" subcommands only continue a listing, so without one begun before they are not
    // allowed.
    QTest::newRow("next relying party, none listed") << QByteArray("41a10103") << int(status::kNotAllowed);
    QTest::newRow("next credential, none listed") << QByteArray("41a10105") << int(status::kNotAllowed);
    QTest::newRow("unknown credential management subCommand") << QByteArray("41a10109")
                                                               << int(status::kInvalidSubcommand);
    // subCommandParams is the number 1 where a map belongs.
    QTest::newRow("subCommandParams not a map") << QByteArray("41a201040201") << int(status::kCborUnexpectedType);
    // authenticatorConfig on a key without a PIN: {1: subCommand, 2: subCommandParams}
    QTest::newRow("config without subCommand") << QByteArray("0da0") << int(status::kMissingParameter);
    QTest::newRow("config unknown subCommand") << QByteArray("0da10107") << int(status::kInvalidSubcommand);
    QTest::newRow("config enterprise attestation") << QByteArray("0da10101") << int(status::kUnsupportedOption);
    QTest::newRow("config minimum as text") << QByteArray("0da2010302a1016136") << int(status::kCborUnexpectedType);
    // 18 40 is 64, and a PIN has at most 63 bytes, so such a minimum could never be met.
    QTest::newRow("config minimum of 64") << QByteArray("0da2010302a1011840") << int(status::kPinPolicyViolation);
    // 81 61 61 is a list holding the single name "a".
    QTest::newRow("config minimum for relying parties") << QByteArray("0da2010302a1028161" "61")
                                                         << int(status::kInvalidParameter);
    QTest::newRow("config forced change without a PIN") << QByteArray("0da2010302a103f5") << int(status::kPinNotSet);
    QTest::newRow("config minimum raised") << QByteArray("0da2010302a10106") << int(status::kOk);
    // Subcommand 9 is the one getTokenWithPermissions sends; here it has the protocol and nothing
    // more.
    QTest::newRow("token without permissions") << QByteArray("06a201010209") << int(status::kMissingParameter);
    // 20 is the key -1 and the byte after it the curve: 2 for P-384, 1 for P-256. The second row
    // therefore passes the curve check and fails on its point.
    QTest::newRow("keyAgreement on P-384") << setPinWith("2002", '1') << int(status::kInvalidParameter);
    QTest::newRow("keyAgreement point off the curve") << setPinWith("2001", '1') << int(status::kInvalidParameter);
}

void TestSoftCtap2::malformedRequests() {
    QFETCH(QByteArray, requestHex);
    QFETCH(int, expected);
    SoftCtap2 a;
    const QByteArray raw = QByteArray::fromHex(requestHex);
    const Bytes r(raw.begin(), raw.end());
    const Bytes reply = send(a, r);
    QVERIFY(!reply.empty());
    // Only the status is compared, because the rows that succeed may carry an answer after it.
    QCOMPARE(int(reply[0]), expected);
    // The request is recorded byte for byte, even when it could not be decoded.
    QCOMPARE(a.received().back(), r);
}

// Credential management takes only a token given with the cm permission, and one bound to a
// relying party reaches only that party's credentials.
void TestSoftCtap2::credentialManagementNeedsItsPermission() {
    SoftCtap2 a;
    PinClient client;
    QCOMPARE(client.setPin(a, PinClient::padded("1234")), answerOf(status::kOk));
    // Asks for the credential counts with a given token. The MAC covers the subcommand byte alone,
    // as this subcommand has no parameters. The token serves as the HMAC key and is passed without
    // a length, so it must have its full 32 bytes.
    auto metadata = [&a](const Bytes& token) {
        const std::uint8_t message[] = {cm::kGetCredsMetadata};
        std::uint8_t mac[16];
        hmacSha256Left16(token.data(), message, sizeof message, mac);
        CborWriter w;
        w.map(3);
        w.unsignedInt(cm::kReqSubCommand);
        w.unsignedInt(cm::kGetCredsMetadata);
        w.unsignedInt(cm::kReqPinUvAuthProtocol);
        w.unsignedInt(pin::kProtocolOne);
        w.unsignedInt(cm::kReqPinUvAuthParam);
        w.bytes(mac, sizeof mac);
        return send(a, request(cmd::kCredentialManagementPreview, w));
    };

    const Bytes legacy = client.getPinToken(a, "1234");
    QCOMPARE(legacy.size(), std::size_t{32});
    // The token of the older getPinToken opens PIN-protected commands but does not carry the cm
    // permission, so its correct MAC is still refused.
    QCOMPARE(metadata(legacy), answerOf(status::kPinAuthInvalid));

    const Bytes managing = client.getTokenWithPermissions(a, "1234", pin::kPermissionCredentialManagement);
    QCOMPARE(managing.size(), std::size_t{32});
    // {1: 0 existing, 2: 25 remaining}
    QCOMPARE(metadata(managing), (Bytes{status::kOk, 0xA2, 0x01, 0x00, 0x02, 0x18, 0x19}));
    // Issuing a token with permissions replaced the earlier one. In changeAndTokenNeedTheRightPin,
    // repeated getPinToken calls kept the same token instead.
    QCOMPARE(metadata(legacy), answerOf(status::kPinAuthInvalid));   // the old token is gone

    const Bytes bound = client.getTokenWithPermissions(a, "1234", pin::kPermissionCredentialManagement, "example.com");
    // The metadata counts credentials of all relying parties, which a token bound to one of them
    // may not see.
    QCOMPARE(metadata(bound), answerOf(status::kPinAuthInvalid));

    QCOMPARE(client.getTokenWithPermissions(a, "1234", 0), answerOf(status::kInvalidParameter));
    // The PIN is right and the request complete; the permission itself is one this key does not
    // grant. Asking for no permission at all, just above, is an invalid parameter instead.
    QCOMPARE(client.getTokenWithPermissions(a, "1234", pin::kPermissionBioEnrollment),
             answerOf(status::kUnauthorizedPermission));
    QCOMPARE(client.getTokenWithPermissions(a, "9999", pin::kPermissionCredentialManagement),
             answerOf(status::kPinInvalid));
}

void TestSoftCtap2::stateNames() {
    SoftCtap2 a;
    PinClient client;
    QCOMPARE(client.setPin(a, PinClient::padded("1234")), answerOf(status::kOk));
    sim::NameValues saved;
    a.saveState(saved);
    QCOMPARE(saved["fido.pinHash"], std::string("03ac674216f3e15c761ee1a5e255f067"));   // LEFT(SHA-256("1234"), 16)
    QCOMPARE(saved["fido.retries"], std::string("8"));
    QCOMPARE(saved["fido.refuseReset"], std::string("0"));

    SoftCtap2 b;
    // The edited entries differ from both the saved and the fresh values, so the checks below can
    // only pass if they were really loaded.
    saved["fido.retries"] = "3";
    saved["fido.refuseReset"] = "1";
    QVERIFY(b.loadState(saved));
    QVERIFY(b.state().pinSet);
    QCOMPARE(b.state().retries, 3);
    QVERIFY(b.state().refuseReset);
    QCOMPARE(send(b, {cmd::kReset}), answerOf(status::kNotAllowed));
    // The client agrees on a new secret with the second authenticator. The PIN works there because
    // its hash came over with the state.
    QCOMPARE(client.getPinToken(b, "1234").size(), std::size_t{32});

    const std::pair<const char*, const char*> bad[] = {
        {"fido.pinHash", "03ac67"}, {"fido.pinHash", "zz"}, {"fido.retries", "9"}, {"fido.retries", "-1"},
        {"fido.refuseReset", "yes"}, {"fido.credentialManagement", "2"}, {"fido.signCount", "-1"},
        {"fido.credential.00", "01:6161:::"}, {"fido.credential.00", "01:6161::02:::zz"},
        {"fido.credential.00", "01::::::30"}, {"fido.credential.00", "01:6161::02:::30:"}};
    // Each round spoils one entry of a state that is otherwise good, so that entry alone must
    // cause the refusal.
    for (const auto& [name, value] : bad) {
        sim::NameValues broken = saved;
        broken[name] = value;
        SoftCtap2 c;
        QVERIFY2(!c.loadState(broken), name);
        // The spoiled state still says that a PIN is set and, in the rows that leave the count
        // alone, that 3 tries are left. Seeing no PIN and 8 tries shows that a failed load applies
        // nothing.
        QVERIFY(!c.state().pinSet);
        QCOMPARE(c.state().retries, 8);
    }
}

// Runs without an application object, as the requests are plain calls and need no event loop.
QTEST_APPLESS_MAIN(TestSoftCtap2)
#include "tst_softctap2.moc"
