// The simulated key's PIV application, driven with raw APDUs as the manager and a
// real card reader would send them.
#include "ApduText.h"
#include "BuildSettings.h"
#include "sim/KeyFactory.h"
#include "OpenSslPtr.h"
#include "sim/piv/SimPivApplet.h"

#include <QTemporaryDir>
#include <QtTest>

#include <openssl/bn.h>
#include <openssl/param_build.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <chrono>
#include <cstring>
#include <memory>

using namespace apdutext;

namespace {

// Sends raw APDUs to the PIV application of a simulated key and checks the status words, the
// answer bytes and the key's saved state. Each test and each data row starts on a fresh key with
// PIV selected, and helpers run whole exchanges on it: authentication, chained writes, key import,
// signing. OpenSSL checks the card's results from outside, with public keys rebuilt from the
// answers. Order matters: the management key opens writes and key generation, the PIN opens slot
// keys other than 9E, and selecting another application ends both.
const char* const kSelectPiv = "00 A4 04 00 0B A0 00 00 03 08 00 00 10 00 01 00";
const char* const kSelectOtp = "00 A4 04 00 06 11 22 33 44 77 01 00";
const char* const kNewPin = "246810";
const char* const kNewPuk = "13572468";
const char* const kCertTag = "5F C1 05";

// The default with its first character changed: a value that is surely wrong.
QByteArray wrongValue(const char* value) {
    QByteArray v(value);
    // A digit replaces the character and the length stays, so the value is well formed and is
    // refused because it does not match, which costs a try.
    v[0] = v[0] == '1' ? '2' : '1';
    return v;
}

// Script commands name PIN and PUK fields by token, so the rows hold no factory values.
QString expandTokens(QString text) {
    const struct {
        const char* token;
        QByteArray value;
    } tokens[] = {
        {"{PIN}", buildsettings::kDefaultPivPin},   {"{PUK}", buildsettings::kDefaultPivPuk},
        {"{BADPIN}", wrongValue(buildsettings::kDefaultPivPin)},
        {"{BADPUK}", wrongValue(buildsettings::kDefaultPivPuk)},
        {"{NEWPIN}", kNewPin},                      {"{NEWPUK}", kNewPuk},
        {"{SHORTPIN}", "12345"},                    {"{LETTERPIN}", "12345a"},
    };
    // Each token becomes the hex of the padded 8-byte field, which is why the rows give length 08
    // for one token and 10 for two. The opening brace is part of the token, so {PIN} does not
    // match inside {BADPIN}.
    for (const auto& t : tokens) text.replace(t.token, toHex(padded(t.value.constData())));
    return text;
}

Bytes defaultManagementKey() { return hx(buildsettings::kDefaultManagementKey); }

// Encrypts by default, which answers a challenge; with decrypt set it recovers a witness. The key
// must hold 24 bytes and the block 8, as ECB without padding takes whole blocks only.
Bytes tripleDes(const Bytes& key, const Bytes& block, bool decrypt = false) {
    Bytes out(16);
    int n = 0, tail = 0;
    const ossl::EvpCipherCtxPtr owner(EVP_CIPHER_CTX_new());
    EVP_CIPHER_CTX* ctx = owner.get();
    EVP_CipherInit_ex(ctx, EVP_des_ede3_ecb(), nullptr, key.data(), nullptr, decrypt ? 0 : 1);
    // With padding on, encrypting 8 bytes would give 16, and the answer would no longer fit the
    // 8-byte items of the protocol.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_CipherUpdate(ctx, out.data(), &n, block.data(), static_cast<int>(block.size()));
    EVP_CipherFinal_ex(ctx, out.data() + n, &tail);
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

// The certificate object exactly as the manager builds it: 53 L { 70 L cert, 71 01 00, FE 00 }.
Bytes berLength(std::size_t n) {
    // Short form up to 127, then 81 and one byte, then 82 and two: 200 gives 81 C8 and 1000 gives
    // 82 03 E8. Lengths above 65535 do not fit.
    if (n < 0x80) return {static_cast<std::uint8_t>(n)};
    if (n <= 0xFF) return {0x81, static_cast<std::uint8_t>(n)};
    return {0x82, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n & 0xFF)};
}

Bytes certificateObject(std::size_t certLength) {
    Bytes cert(certLength);
    // The bytes run 03, 0A, 11 and so on and repeat after 256, so a dropped or shifted byte shows
    // in the comparison.
    for (std::size_t i = 0; i < certLength; ++i) cert[i] = static_cast<std::uint8_t>(i * 7 + 3);
    // For 1000 certificate bytes the inner part is 4 + 1000 + 5 = 1009 bytes, and the whole object
    // with its own 4-byte header is 1013.
    const Bytes inner = Bytes{0x70} + berLength(certLength) + cert + hx("71 01 00 FE 00");
    return Bytes{0x53} + berLength(inner.size()) + inner;
}

using Pkey = ossl::EvpPkeyPtr;

Bytes bnParam(EVP_PKEY* key, const char* name) {
    BIGNUM* bn = nullptr;
    EVP_PKEY_get_bn_param(key, name, &bn);
    // EVP_PKEY_get_bn_param allocated the number because bn was null, so it has to be freed here.
    const ossl::SecretBignumPtr owner(bn);
    Bytes out(256);
    // Pads with leading zeros to the full 256 bytes. A private exponent can be shorter than the
    // modulus, and the import and the state comparison both need the fixed width.
    BN_bn2binpad(bn, out.data(), static_cast<int>(out.size()));
    return out;
}

// Raw public operation (no padding), the inverse of the key's private operation.
Bytes rsaPublicRaw(EVP_PKEY* key, const Bytes& input) {
    const ossl::EvpPkeyCtxPtr owner(EVP_PKEY_CTX_new(key, nullptr));
    EVP_PKEY_CTX* ctx = owner.get();
    Bytes out(256);
    std::size_t outLength = out.size();
    // Without padding this is plain exponentiation with the public exponent, so it gives back the
    // exact block that was signed. The input must be as long as the modulus and smaller than it.
    const bool ok = EVP_PKEY_encrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_NO_PADDING) == 1 &&
                    EVP_PKEY_encrypt(ctx, out.data(), &outLength, input.data(), input.size()) == 1;
    // An empty result cannot equal the 256-byte block it is compared with, so a failed operation
    // fails the test.
    if (!ok) return {};
    out.resize(outLength);
    return out;
}

// The public key in a GENERATE answer, read the plain way: 7F49 { 81 n, 82 e } for RSA,
// 7F49 { 86 04 X Y } for ECC (lengths in BER form).
Pkey publicKeyOfTemplate(const Bytes& t, int alg) {
    // Reads one BER length and moves the position past it: 82 01 09 gives 265 and advances three
    // bytes. Reading past the end throws, because at() checks the index.
    auto readLength = [&t](std::size_t& at) {
        std::size_t n = t.at(at++);
        if (n == 0x81) n = t.at(at++);
        else if (n == 0x82) { n = (std::size_t(t.at(at)) << 8) | t.at(at + 1); at += 2; }
        return n;
    };
    if (t.size() < 4 || t[0] != 0x7F || t[1] != 0x49) return nullptr;
    std::size_t at = 2;
    if (readLength(at) != t.size() - at) return nullptr;
    if (alg == 0x07) {
        if (t.at(at++) != 0x81) return nullptr;
        const std::size_t nLength = readLength(at);
        // The iterators are built from a length the card stated; the tag check after it goes
        // through at(), which throws if that length led past the end.
        const Bytes n(t.begin() + long(at), t.begin() + long(at + nLength));
        at += nLength;
        if (t.at(at++) != 0x82) return nullptr;
        const std::size_t eLength = readLength(at);
        const Bytes e(t.begin() + long(at), t.begin() + long(at + eLength));
        ossl::BignumPtr bn(BN_bin2bn(n.data(), int(n.size()), nullptr)), be(BN_bin2bn(e.data(), int(e.size()), nullptr));
        ossl::ParamBuildPtr build(OSSL_PARAM_BLD_new());
        // The builder takes its values from the numbers when the parameters are made, so bn and be
        // must live until OSSL_PARAM_BLD_to_param has run.
        OSSL_PARAM_BLD_push_BN(build.get(), "n", bn.get());
        OSSL_PARAM_BLD_push_BN(build.get(), "e", be.get());
        ossl::ParamsPtr params(OSSL_PARAM_BLD_to_param(build.get()));
        ossl::EvpPkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
        EVP_PKEY* key = nullptr;
        EVP_PKEY_fromdata_init(ctx.get());
        EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get());
        // If OpenSSL refuses the numbers, key is still null and the caller's QVERIFY reports it.
        return Pkey(key);
    }
    if (t.at(at++) != 0x86) return nullptr;
    // The length is taken as one byte: a point is 65 bytes for P-256 and 97 for P-384, both below
    // 128. The point starts right after it and must fill the rest of the answer.
    Bytes point(t.begin() + long(at + 1), t.end());
    if (t.at(at) != point.size()) return nullptr;
    char group[16];
    // OpenSSL's parameter constructor takes a non-const char pointer, so the group name is copied
    // into a local array first.
    std::strcpy(group, alg == 0x11 ? "P-256" : "P-384");
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string("group", group, 0),
                           OSSL_PARAM_construct_octet_string("pub", point.data(), point.size()),
                           OSSL_PARAM_construct_end()};
    ossl::EvpPkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    EVP_PKEY* key = nullptr;
    EVP_PKEY_fromdata_init(ctx.get());
    EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params);
    return Pkey(key);
}

// Whether `signature` (raw RSA result over a PKCS#1 v1.5 block, or DER ECDSA) signs `hash`.
bool signatureVerifies(EVP_PKEY* key, const Bytes& hash, const Bytes& signature) {
    ossl::EvpPkeyCtxPtr ctx(EVP_PKEY_CTX_new(key, nullptr));
    if (EVP_PKEY_verify_init(ctx.get()) != 1) return false;
    // For RSA, verification needs the padding and the digest to rebuild the block that was signed.
    // ECDSA signs the hash as it is, so nothing is set for it.
    if (EVP_PKEY_is_a(key, "RSA")) {
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING);
        EVP_PKEY_CTX_set_signature_md(ctx.get(), EVP_sha256());
    }
    // A malformed signature can give a negative result, so success is compared with 1 and not
    // taken as any nonzero value.
    return EVP_PKEY_verify(ctx.get(), signature.data(), signature.size(), hash.data(), hash.size()) == 1;
}

// The 256-byte block of a PKCS#1 v1.5 signature over a SHA-256 hash.
Bytes pkcs1Block(const Bytes& hash) {
    // The prefix names SHA-256 and ends in the hash length 20, so the hash must be 32 bytes. With
    // its 19 bytes the info is 51 bytes long.
    const Bytes info = hx("3031300D060960864801650304020105000420") + hash;
    // 256 - 51 leaves 205 bytes, which become 00 01, then 202 times FF, then 00.
    Bytes block(256 - info.size(), 0xFF);
    block[0] = 0x00;
    block[1] = 0x01;
    block.back() = 0x00;
    return block + info;
}

}  // namespace

class TestSimPiv : public QObject {
    Q_OBJECT

    std::unique_ptr<sim::SimulatedKey> key_;

    Bytes send(const Bytes& c) { return key_->transmit(c); }
    std::uint16_t sendSw(const QString& c) { return swOf(send(hx(expandTokens(c)))); }
    sim::SimPivApplet* piv() { return key_->applet<sim::SimPivApplet>(); }

    // Both GENERAL AUTHENTICATE steps; the status word of the second one, or of the
    // first when it already failed.
    std::uint16_t authenticate(const Bytes& managementKey, std::uint8_t firstAlg = 0x00,
                               std::uint8_t secondAlg = 0x03) {
        // An empty item 81 asks the key for a challenge.
        const Bytes first = send(command(0x00, 0x87, firstAlg, 0x9B, hx("7C 02 81 00")));
        if (swOf(first) != 0x9000) return swOf(first);
        const Bytes challenge = dataOf(first);
        // The answer's data must be the 4 header bytes and 8 challenge bytes. The 0 returned
        // otherwise is no status word, so it matches none of the values the tests expect.
        if (challenge.size() != 12 || Bytes(challenge.begin(), challenge.begin() + 4) != hx("7C 0A 81 08"))
            return 0;
        // External authentication: encrypting the challenge proves that the client holds the
        // management key.
        const Bytes answer = tripleDes(managementKey, Bytes(challenge.begin() + 4, challenge.end()));
        return swOf(send(command(0x00, 0x87, secondAlg, 0x9B, hx("7C 0A 82 08") + answer, 0)));
    }

    // Management-key dialogues: {CAPTURE} in an answer matches the 8 bytes the key handed out
    // and keeps them; commands then send {WITNESS} (those bytes decrypted under the key),
    // {BADWITNESS} (the same with one bit off) or {ANSWER} (those bytes encrypted, the
    // external-authentication answer). {RESPONSE} in an answer is the client challenge
    // C1..C8 encrypted under the key.
    Bytes handedOut_;

    // The values come from the bytes captured by the latest {CAPTURE}, so a command must follow
    // the step that captured them. {CAPTURE} itself is left in the text for authStep, and PIN and
    // PUK tokens are expanded last.
    QString expandAuthTokens(QString text) const {
        const Bytes key = defaultManagementKey();
        Bytes bad = tripleDes(key, handedOut_, true);
        bad[7] ^= 0x01;
        // The key hands out the witness encrypted, so the right reply is its decryption; {ANSWER}
        // goes the other way and encrypts what was handed out.
        text.replace("{WITNESS}", toHex(tripleDes(key, handedOut_, true)));
        text.replace("{BADWITNESS}", toHex(bad));
        text.replace("{ANSWER}", toHex(tripleDes(key, handedOut_)));
        text.replace("{RESPONSE}", toHex(tripleDes(key, hx("C1C2C3C4C5C6C7C8"))));
        return expandTokens(text);
    }

    // Sends one "command -> answer" step; the answer must match byte for byte.
    bool authStep(const QString& step, QString* failure) {
        const QStringList parts = step.split("->");
        if (parts.size() != 2) {
            *failure = "no arrow";
            return false;
        }
        // The command is expanded with the earlier capture, since its own answer is not known yet.
        const Bytes answer = send(hx(expandAuthTokens(parts[0])));
        const QString got = toHex(answer);
        // The expected text is brought to the form toHex gives, without spaces and in capitals, so
        // the two can be compared by position.
        QString want = expandAuthTokens(parts[1]).remove(' ').toUpper();
        const int capture = want.indexOf("{CAPTURE}");
        // The 9 characters of the token become 16 question marks, one for each hex digit of the 8
        // bytes, so the lengths agree: 7C0A8008, the 16 marks and 9000 make 28 digits.
        if (capture >= 0) want.replace(capture, 9, QString(16, '?'));
        bool same = got.size() == want.size();
        // A question mark accepts any digit. The sizes were compared first, so got is not indexed
        // past its end.
        for (int i = 0; same && i < want.size(); ++i) same = want[i] == '?' || want[i] == got[i];
        if (!same) {
            *failure = QString("answered %1, expected %2").arg(got, want);
            return false;
        }
        // What stands before the token matched digit for digit, so its position in the expected
        // text is also the position of the bytes in the answer. A failed step keeps the earlier
        // capture.
        if (capture >= 0) handedOut_ = hx(got.mid(capture, 16));
        return true;
    }

    // PUT DATA in pieces as the manager sends them: 244 data bytes first, then at most 249.
    std::vector<std::uint16_t> putObject(const Bytes& tag, const Bytes& object) {
        // The 5 bytes of the tag list count toward the first piece, so it carries 239 bytes of the
        // object.
        const Bytes data = hx("5C 03") + tag + object;
        std::vector<std::uint16_t> sws;
        std::size_t offset = 0;
        while (offset < data.size()) {
            const std::size_t piece = std::min<std::size_t>(offset == 0 ? 244 : 249, data.size() - offset);
            // Class 10 says that more follows; class 00 on the last piece makes the key act on the
            // whole chain.
            const bool last = offset + piece == data.size();
            const Bytes part(data.begin() + static_cast<std::ptrdiff_t>(offset),
                             data.begin() + static_cast<std::ptrdiff_t>(offset + piece));
            // The loop goes on after a refusal, so the result holds one status word for each piece
            // and the caller checks them all.
            sws.push_back(swOf(send(command(last ? 0x00 : 0x10, 0xDB, 0x3F, 0xFF, part))));
            offset += piece;
        }
        return sws;
    }

    // GET DATA, then GET RESPONSE while the key says 61 xx (Le = xx, as the manager does).
    Bytes getObject(const Bytes& tag, std::vector<std::uint16_t>* sws = nullptr) {
        Bytes answer = send(command(0x00, 0xCB, 0x3F, 0xFF, hx("5C 03") + tag, 0));
        Bytes whole = dataOf(answer);
        // The caller can check the exact sequence of status words, which shows how the key cut the
        // answer.
        if (sws) sws->push_back(swOf(answer));
        while ((swOf(answer) >> 8) == 0x61) {
            // The low byte of 61 xx is used as the length asked for: 61F5 asks for 245 bytes, and
            // 6100 sends 00, which means 256.
            answer = send(hx("00 C0 00 00") + Bytes{static_cast<std::uint8_t>(swOf(answer) & 0xFF)});
            whole = whole + dataOf(answer);
            if (sws) sws->push_back(swOf(answer));
        }
        return whole;
    }

    // The key's own F3 import, in the two chained parts the manager sends.
    std::pair<std::uint16_t, std::uint16_t> importComponent(std::uint8_t slot, std::uint8_t component,
                                                            const Bytes& value) {
        // The component tag and 254 value bytes fill the 255 bytes a short command can carry. For
        // a 256-byte value the last 2 bytes go in the second part, so the value must have at least
        // 254 bytes.
        const Bytes first = Bytes{component} + Bytes(value.begin(), value.begin() + 254);
        const auto sw1 = swOf(send(command(0x10, 0xF3, slot, 0x07, first, 0)));
        // A refused first part stops the import and is reported with 0 for the second, so a caller
        // that looks only at the second status still sees the failure.
        if (sw1 != 0x9000) return {sw1, 0};
        const auto sw2 = swOf(send(command(0x00, 0xF3, slot, 0x07, Bytes(value.begin() + 254, value.end()), 0)));
        return {sw1, sw2};
    }

    // GENERAL AUTHENTICATE with a slot key: 7C { 82 00, 81 <256-byte block> } in two chained
    // commands, then GET RESPONSE for what the first answer leaves waiting.
    Bytes signRaw(std::uint8_t slot, const Bytes& block, std::uint16_t* firstSw) {
        // The template length 0106 is 262: 2 bytes for the empty result item, 4 for the header of
        // item 81 and 256 for the block. With its own header that makes 266 bytes, sent as 255 and
        // 11.
        const Bytes data = hx("7C 82 01 06 82 00 81 82 01 00") + block;
        *firstSw = swOf(send(command(0x10, 0x87, 0x07, slot, Bytes(data.begin(), data.begin() + 255))));
        if (*firstSw != 0x9000) return {};
        // The status reported to the caller is the one from this command, before any GET RESPONSE,
        // so a test can see that 61 08 announced the last 8 bytes.
        Bytes answer = send(command(0x00, 0x87, 0x07, slot, Bytes(data.begin() + 255, data.end()), 0));
        *firstSw = swOf(answer);
        Bytes whole = dataOf(answer);
        while ((swOf(answer) >> 8) == 0x61) {
            answer = send(hx("00 C0 00 00") + Bytes{static_cast<std::uint8_t>(swOf(answer) & 0xFF)});
            whole = whole + dataOf(answer);
        }
        // Data counts only if the last GET RESPONSE ended in 9000; a broken read gives an empty
        // result.
        return swOf(answer) == 0x9000 ? whole : Bytes{};
    }

    // A command and, while the key says 61 xx, GET RESPONSE; the whole answer's data.
    Bytes whole(const Bytes& c, std::uint16_t* sw) {
        Bytes answer = send(c);
        Bytes data = dataOf(answer);
        while ((swOf(answer) >> 8) == 0x61) {
            answer = send(hx("00 C0 00 00") + Bytes{static_cast<std::uint8_t>(swOf(answer) & 0xFF)});
            data = data + dataOf(answer);
        }
        *sw = swOf(answer);
        // Here the status reported is that of the last answer, after the reading is done, so
        // callers can compare it with 9000 directly.
        return data;
    }

    Bytes generate(std::uint8_t slot, std::uint8_t alg, std::uint16_t* sw) {
        // The control template AC holds one item 80 that names the algorithm, such as AC 03 80 01
        // 11 for P-256.
        return whole(command(0x00, 0x47, 0x00, slot, hx("AC 03 80 01") + Bytes{alg}, 0), sw);
    }

    // GENERAL AUTHENTICATE with a slot key, chained when longer than 255 bytes; the
    // result inside 7C { 82 ... }, or nothing.
    Bytes signWith(std::uint8_t slot, std::uint8_t alg, const Bytes& input, std::uint16_t* sw) {
        Bytes item = hx("82 00 81");
        // From 128 bytes on the length is written as 82 and two bytes: a 256-byte block gives 82
        // 01 00, and a 32-byte hash the single byte 20.
        if (input.size() >= 0x80) item = item + Bytes{0x82, std::uint8_t(input.size() >> 8), std::uint8_t(input.size())};
        else item.push_back(std::uint8_t(input.size()));
        item = item + input;
        Bytes data{0x7C};
        if (item.size() >= 0x80) data = data + Bytes{0x82, std::uint8_t(item.size() >> 8), std::uint8_t(item.size())};
        else data.push_back(std::uint8_t(item.size()));
        data = data + item;
        // An RSA request is 266 bytes and goes out as 255 in a chained command and 11 in the last
        // one. A request for a P-256 or P-384 hash fits in one command and skips the loop.
        while (data.size() > 255) {
            *sw = swOf(send(command(0x10, 0x87, alg, slot, Bytes(data.begin(), data.begin() + 255))));
            if (*sw != 0x9000) return {};
            data.erase(data.begin(), data.begin() + 255);
        }
        const Bytes answer = whole(command(0x00, 0x87, alg, slot, data, 0), sw);
        if (*sw != 0x9000) return {};
        // 7C L 82 L sig
        std::size_t at = 1;
        // Steps over a length without reading its value. An RSA answer starts 7C 82 01 04 82 82 01
        // 00, so the position goes from 1 to 4 for the first length and from 5 to 8 for the
        // second.
        auto skipLength = [&answer](std::size_t& i) {
            const std::uint8_t first = answer.at(i++);
            if (first == 0x81) i += 1;
            else if (first == 0x82) i += 2;
        };
        skipLength(at);
        if (answer.at(at++) != 0x82) return {};
        skipLength(at);
        // Everything after the second length is taken as the signature; the stated length is not
        // compared with what is left.
        return Bytes(answer.begin() + long(at), answer.end());
    }

    // Signs a fresh hash as the manager and OpenSC do and checks it with `key`.
    bool signsFor(EVP_PKEY* key, std::uint8_t slot, std::uint8_t alg, std::uint16_t* sw) {
        // P-384 is tested with a 48-byte hash, as long as its field; P-256 and RSA use 32 bytes.
        Bytes hash(alg == 0x14 ? 48 : 32);
        RAND_bytes(hash.data(), int(hash.size()));
        // The card does the bare RSA operation, so the client has to build the padded block
        // itself. An elliptic curve key gets the hash as it is.
        const Bytes sig = signWith(slot, alg, alg == 0x07 ? pkcs1Block(hash) : hash, sw);
        // The status is checked first, so a refusal gives false with its reason in sw, while false
        // with 9000 means a signature that does not verify.
        return *sw == 0x9000 && signatureVerifies(key, hash, sig);
    }

private slots:
    // Runs before each test function and each data row, so tries used up, keys replaced and
    // objects written in one row do not reach the next.
    void init() {
        key_ = sim::makeSimulatedKey();
        QVERIFY(piv() != nullptr);
        QCOMPARE(sendSw(kSelectPiv), std::uint16_t(0x9000));
    }

    void selectAnswersPropertyTemplate_data() {
        QTest::addColumn<QString>("select");
        QTest::newRow("full AID") << kSelectPiv;
        // The application is also found by the first 9 bytes of its identifier, without the
        // version 01 00 at the end, and must answer in the same way.
        QTest::newRow("AID prefix") << "00 A4 04 00 09 A0 00 00 03 08 00 00 10 00 00";
    }
    void selectAnswersPropertyTemplate() {
        QFETCH(QString, select);
        const Bytes answer = send(hx(select));
        QCOMPARE(swOf(answer), std::uint16_t(0x9000));
        const Bytes apt = dataOf(answer);
        QVERIFY(apt.size() >= 2);
        QCOMPARE(apt[0], std::uint8_t(0x61));
        // The one-byte length must cover exactly what follows the two header bytes.
        QCOMPARE(std::size_t(apt[1]), apt.size() - 2);
        const QString text = toHex(apt);
        QVERIFY(text.contains("4F0600001000010079"));  // PIX, then the allocation authority
        QVERIFY(text.endsWith("4F05A000000308"));
    }

    // Each row is a dialogue: command -> expected status word, in order, on a fresh key.
    void pinAndPukDialogues_data() {
        // In these rows 63 Cx carries the tries left in its last digit, and 6983 means blocked. A
        // query is VERIFY without data, which reports the state and costs no try.
        QTest::addColumn<QStringList>("steps");
        const QString verify = "00 20 00 80 08 ";
        const QString query = "00 20 00 80 -> ";
        const QString changePin = "00 24 00 80 10 ";
        const QString changePuk = "00 24 00 81 10 ";
        const QString unblock = "00 2C 00 80 10 ";
        // Once blocked, even the right PIN is refused, in VERIFY and in CHANGE alike. Unblocking
        // with a wrong PUK spends a PUK try; with the right one it sets the new PIN and gives back
        // all three PIN tries.
        QTest::newRow("wrong PIN counts down, then blocks; the PUK unblocks")
            << QStringList{verify + "{BADPIN} -> 63C2", verify + "{BADPIN} -> 63C1", verify + "{BADPIN} -> 63C0",
                           verify + "{PIN} -> 6983", query + "6983", changePin + "{PIN}{NEWPIN} -> 6983",
                           unblock + "{BADPUK}{NEWPIN} -> 63C2", unblock + "{PUK}{NEWPIN} -> 9000",
                           query + "63C3", verify + "{NEWPIN} -> 9000"};
        // The query answers 9000 while the PIN is verified. That survives selecting PIV again but
        // not a visit to the OTP application, and VERIFY with P1 FF and no data ends it on
        // purpose.
        QTest::newRow("VERIFY without data reports tries, then the verification")
            << QStringList{query + "63C3", verify + "{BADPIN} -> 63C2", query + "63C2", verify + "{PIN} -> 9000",
                           query + "9000", QString(kSelectPiv) + " -> 9000", query + "9000",
                           QString(kSelectOtp) + " -> 9000", QString(kSelectPiv) + " -> 9000", query + "63C3",
                           verify + "{PIN} -> 9000", "00 20 FF 80 -> 9000", query + "63C3"};
        QTest::newRow("change PIN, then only the new one verifies")
            << QStringList{changePin + "{PIN}{NEWPIN} -> 9000", verify + "{PIN} -> 63C2",
                           verify + "{NEWPIN} -> 9000"};
        // CHANGE checks the current PIN against the same counter as VERIFY, so guessing through it
        // is limited too.
        QTest::newRow("a wrong current PIN in CHANGE uses up a try; success restores them")
            << QStringList{changePin + "{BADPIN}{NEWPIN} -> 63C2", query + "63C2",
                           changePin + "{PIN}{NEWPIN} -> 9000", query + "63C3"};
        // The current PIN is right in both refused commands, so 6A80 is about the new value: five
        // digits in one, a letter in the other.
        QTest::newRow("new PIN must be 6 to 8 digits; refusal costs no try")
            << QStringList{changePin + "{PIN}{SHORTPIN} -> 6A80", changePin + "{PIN}{LETTERPIN} -> 6A80",
                           query + "63C3", verify + "{PIN} -> 9000"};
        QTest::newRow("change PUK, then only the new one is accepted")
            << QStringList{changePuk + "{PUK}{NEWPUK} -> 9000", changePuk + "{PUK}{NEWPUK} -> 63C2",
                           changePuk + "{NEWPUK}{PUK} -> 9000"};
        // A blocked PUK refuses CHANGE and unblock alike, even with the right value. The PIN has
        // its own counter and still verifies.
        QTest::newRow("PUK blocks after three wrong values")
            << QStringList{changePuk + "{BADPUK}{NEWPUK} -> 63C2", changePuk + "{BADPUK}{NEWPUK} -> 63C1",
                           changePuk + "{BADPUK}{NEWPUK} -> 63C0", changePuk + "{PUK}{NEWPUK} -> 6983",
                           unblock + "{PUK}{NEWPIN} -> 6983", verify + "{PIN} -> 9000"};
        // Each refusal has its own status: wrong length 6700, wrong reference 6A88, wrong P1 6A86,
        // chaining where it is not supported 6884. The last query shows that none of them cost a
        // try.
        QTest::newRow("malformed PIN commands")
            << QStringList{"00 20 00 80 07 31 32 33 34 35 36 FF -> 6700", "00 24 00 80 08 {PIN} -> 6700",
                           "00 20 00 81 08 {PUK} -> 6A88", "00 20 01 80 08 {PIN} -> 6A86",
                           "00 24 00 9B 10 {PIN}{NEWPIN} -> 6A88", "10 20 00 80 08 {PIN} -> 6884",
                           query + "63C3"};
        // An unknown instruction and an unknown class differ (6D00 and 6E00), as do an object that
        // is absent (6A82), a request without a tag list (6A80), and GET RESPONSE with nothing
        // waiting (6985).
        QTest::newRow("what the key does not offer")
            << QStringList{"00 50 00 00 -> 6D00", "80 20 00 80 -> 6E00",
                           "00 CB 3F FF 05 5C 03 5F C1 0A 00 -> 6A82", "00 CB 3F FE 05 5C 03 5F C1 05 00 -> 6A86",
                           "00 CB 3F FF 04 5C 02 5F C1 00 -> 6A82", "00 CB 3F FF 03 53 01 00 00 -> 6A80",
                           "00 C0 00 00 00 -> 6985", "00 F3 9B 07 02 00 00 -> 6A86",
                           "00 87 07 9B 04 7C 02 81 00 -> 6A86"};
        QTest::newRow("discovery object is built in and read-only")
            << QStringList{"00 CB 3F FF 03 5C 01 7E 00 -> 9000", "00 DB 3F FF 05 5C 01 7E 53 00 -> 6982"};
        // No authentication was done, so the answer is 6982 for writing, deleting, replacing the
        // management key and importing. The import is refused at its first chained part, before
        // its data is complete.
        QTest::newRow("changes need the management key")
            << QStringList{"00 DB 3F FF 07 5C 03 5F C1 05 53 00 -> 6982", "00 F4 3F FF 05 5C 03 5F C1 05 -> 6982",
                           "00 F3 9B 00 18 000102030405060708090A0B0C0D0E0F1011121314151617 -> 6982",
                           "10 F3 9A 07 03 01 02 03 00 -> 6982",
                           "00 87 03 9B 0C 7C 0A 82 08 0001020304050607 00 -> 6982"};
        // The request holds just an empty result item, so it cannot succeed. 6982 means that the
        // PIN check stopped it, and 6A80 that it got past that check: at once for 9E, after VERIFY
        // for 9A.
        QTest::newRow("slot keys need the PIN, except card authentication")
            << QStringList{"00 87 07 9A 04 7C 02 82 00 -> 6982", "00 87 07 9E 04 7C 02 82 00 -> 6A80",
                           verify + "{PIN} -> 9000", "00 87 07 9A 04 7C 02 82 00 -> 6A80",
                           "00 87 07 9B 04 7C 02 81 00 -> 6A86", "00 87 07 81 04 7C 02 82 00 -> 6A86"};
    }
    void pinAndPukDialogues() {
        QFETCH(QStringList, steps);
        for (int i = 0; i < steps.size(); ++i) {
            const QStringList parts = steps[i].split("->");
            QCOMPARE(parts.size(), 2);
            const Bytes answer = send(hx(expandTokens(parts[0])));
            // Both expected bytes are joined to one number, so 63C2 is 0x63 * 256 + 0xC2. On a
            // mismatch the message gives the step and the whole answer, since a row holds many
            // commands.
            QVERIFY2(swOf(answer) == hx(parts[1])[0] * 256 + hx(parts[1])[1],
                     qPrintable(QString("step %1 (%2) answered %3").arg(i).arg(steps[i], toHex(answer))));
        }
    }

    void managementKeyChallenge_data() {
        QTest::addColumn<Bytes>("managementKey");
        QTest::addColumn<int>("firstAlg");
        QTest::addColumn<int>("secondAlg");
        QTest::addColumn<int>("expected");
        Bytes wrong = defaultManagementKey();
        wrong[23] ^= 0x02;  // bit 0 of each byte is DES parity, which the cipher ignores
        QTest::newRow("right key, 00 then 03 as the manager sends") << defaultManagementKey() << 0 << 3 << 0x9000;
        QTest::newRow("right key, 03 twice") << defaultManagementKey() << 3 << 3 << 0x9000;
        QTest::newRow("one bit off") << wrong << 0 << 3 << 0x6982;
        // Refused at the first step, so authenticate returns that status and no answer is sent.
        QTest::newRow("algorithm 07 is not the management key's") << defaultManagementKey() << 7 << 3 << 0x6A86;
    }
    void managementKeyChallenge() {
        QFETCH(Bytes, managementKey);
        QFETCH(int, firstAlg);
        QFETCH(int, secondAlg);
        QFETCH(int, expected);
        QCOMPARE(int(authenticate(managementKey, std::uint8_t(firstAlg), std::uint8_t(secondAlg))), expected);
        // The flag inside the application must agree with the status word it gave, for refusals as
        // well.
        QCOMPARE(piv()->managementKeyAuthenticated(), expected == 0x9000);
        // The authentication is what opens PUT DATA.
        const std::uint16_t put = swOf(send(hx("00 DB 3F FF 07 5C 03 5F C1 05 53 00")));
        QCOMPARE(int(put), expected == 0x9000 ? 0x9000 : 0x6982);
        // A challenge answers once; the answer cannot be replayed.
        QCOMPARE(int(swOf(send(hx("00 87 03 9B 0C 7C 0A 82 08 0000000000000000 00")))), 0x6982);
    }

    // Mutual authentication: the key hands out a witness encrypted under the management key;
    // the client returns it decrypted with a challenge of its own, which the key encrypts.
    void mutualAuthenticationDialogues_data() {
        QTest::addColumn<QStringList>("steps");
        // An empty item 80 asks for a witness, an empty item 81 for a challenge. Both hand out 8
        // bytes, but the key must keep apart which kind it gave.
        const QString askWitness = "00 87 03 9B 04 7C 02 80 00 -> 7C 0A 80 08 {CAPTURE} 90 00";
        const QString askChallenge = "00 87 03 9B 04 7C 02 81 00 -> 7C 0A 81 08 {CAPTURE} 90 00";
        // The template holds 10 bytes of witness, 10 of client challenge and 2 for the empty item
        // 82, which is 22 or 16 in hex; the command data is 2 bytes longer, 18.
        const QString witness = "00 87 03 9B 18 7C 16 80 08 {WITNESS} 81 08 C1C2C3C4C5C6C7C8 82 00 00";
        const QString badWitness = "00 87 03 9B 18 7C 16 80 08 {BADWITNESS} 81 08 C1C2C3C4C5C6C7C8 82 00 00";
        const QString accepted = " -> 7C 0A 82 08 {RESPONSE} 90 00";
        const QString externalAnswer = "00 87 03 9B 0C 7C 0A 82 08 {ANSWER} 00";
        const QString put = "00 DB 3F FF 07 5C 03 5F C1 05 53 00 -> ";
        // authStep compares the whole answer, so a SELECT step has to spell out the property
        // template and not just 90 00.
        const QString selectAnswer = " -> 61 11 4F 06 00 00 10 00 01 00 79 07 4F 05 A0 00 00 03 08 90 00";
        QTest::newRow("witness, then witness and challenge with 82 00")
            << QStringList{put + "6982", askWitness, witness + accepted, put + "9000"};
        // Without the empty item 82 both lengths shrink by two, to 14 and 16. Algorithm 00 must
        // work the same as 03.
        QTest::newRow("without 82 00, algorithm 00")
            << QStringList{"00 87 00 9B 04 7C 02 80 00 -> 7C 0A 80 08 {CAPTURE} 90 00",
                           "00 87 00 9B 16 7C 14 80 08 {WITNESS} 81 08 C1C2C3C4C5C6C7C8 00" + accepted,
                           put + "9000"};
        QTest::newRow("challenge item first")
            << QStringList{askWitness, "00 87 03 9B 18 7C 16 81 08 C1C2C3C4C5C6C7C8 82 00 80 08 {WITNESS} 00" + accepted};
        // The cut falls between the two items, 12 bytes on each side, so the key has to join the
        // parts before it reads the template.
        QTest::newRow("answer chained in two parts")
            << QStringList{askWitness, "10 87 03 9B 0C 7C 16 80 08 {WITNESS} -> 90 00",
                           "00 87 03 9B 0C 81 08 C1C2C3C4C5C6C7C8 82 00 00" + accepted, put + "9000"};
        // The second attempt is correct and still gets 6985, so a client has one guess for each
        // witness and must ask for a new one.
        QTest::newRow("wrong witness: nothing authenticated, the witness is gone")
            << QStringList{askWitness, badWitness + " -> 69 82", put + "6982", witness + " -> 69 85", put + "6982"};
        QTest::newRow("a witness answers once")
            << QStringList{askWitness, witness + accepted, witness + " -> 69 85"};
        QTest::newRow("no witness asked for") << QStringList{witness + " -> 69 85", put + "6982"};
        // Both requests capture, so the witness sent is the decryption of the second one handed
        // out.
        QTest::newRow("a second request replaces the witness")
            << QStringList{askWitness, askWitness, witness + accepted};
        // Asking again drops the authentication already gained at once, not only when the new
        // exchange fails.
        QTest::newRow("a new request ends the authentication")
            << QStringList{askWitness, witness + accepted, askWitness, put + "6982"};
        // The query is harmless in itself; it shows that the witness holds just for the very next
        // command.
        QTest::newRow("another command in between takes the witness away")
            << QStringList{askWitness, "00 20 00 80 -> 63 C3", witness + " -> 69 85", put + "6982"};
        QTest::newRow("selecting the application again takes it away")
            << QStringList{askWitness, QString(kSelectPiv) + selectAnswer, witness + " -> 69 85"};
        QTest::newRow("GET RESPONSE in between takes it away")
            << QStringList{askWitness, "00 C0 00 00 00 -> 69 85", witness + " -> 69 85"};
        // The two refusals differ: 6985 means no witness is waiting, 6982 that the external answer
        // was not accepted. The second one shows that the mismatched command used up the
        // challenge.
        QTest::newRow("a challenge is no witness, and is gone after")
            << QStringList{askChallenge, witness + " -> 69 85", externalAnswer + " -> 69 82", put + "6982"};
        QTest::newRow("a witness is no challenge, and is gone after")
            << QStringList{askWitness, externalAnswer + " -> 69 82", witness + " -> 69 85", put + "6982"};
        QTest::newRow("another command takes an external-authentication challenge away too")
            << QStringList{askChallenge, "00 20 00 80 -> 63 C3", externalAnswer + " -> 69 82", put + "6982"};
        // The counterpart of the refusals above: with nothing in between, the same answer is
        // accepted and opens PUT DATA.
        QTest::newRow("the external answer right after its challenge still works")
            << QStringList{askChallenge, externalAnswer + " -> 90 00", put + "9000"};
    }
    void mutualAuthenticationDialogues() {
        QFETCH(QStringList, steps);
        for (int i = 0; i < steps.size(); ++i) {
            QString failure;
            QVERIFY2(authStep(steps[i], &failure), qPrintable(QString("step %1 (%2) %3").arg(i).arg(steps[i], failure)));
        }
    }

    // A witness answer the key cannot read is refused as wrong data; the witness is used up
    // all the same and nothing is authenticated.
    void mutualAuthenticationMalformed_data() {
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("expected");
        // A correct request is 7C 14 with two items of 10 bytes each; each row departs from that
        // in one way.
        const QString cc = " 81 08 C1C2C3C4C5C6C7C8";
        QTest::newRow("template longer than the data") << 3 << "7C 16 80 08 {WITNESS}" + cc << 0x6A80;
        QTest::newRow("template shorter than the data") << 3 << "7C 13 80 08 {WITNESS}" + cc << 0x6A80;
        // The outer length is right here and the item inside claims 9 bytes where 8 are left, so
        // the inner lengths need a check of their own.
        QTest::newRow("witness item cut short") << 3 << "7C 0A 80 09 {WITNESS}" << 0x6A80;
        QTest::newRow("client challenge of 7 bytes") << 3 << "7C 13 80 08 {WITNESS} 81 07 C1C2C3C4C5C6C7" << 0x6A80;
        // The outer length 15 is 11 + 10 and fits, so the refusal is about the witness not being 8
        // bytes long.
        QTest::newRow("witness of 9 bytes") << 3 << "7C 15 80 09 {WITNESS} 00" + cc << 0x6A80;
        QTest::newRow("witness without a client challenge") << 3 << "7C 0A 80 08 {WITNESS}" << 0x6A80;
        QTest::newRow("response item with data") << 3 << "7C 1E 80 08 {WITNESS}" + cc + " 82 08 C1C2C3C4C5C6C7C8"
                                                  << 0x6A80;
        // The lengths add up here too: 1E is 30, three items of 10 bytes. The repeated item alone
        // makes the request wrong.
        QTest::newRow("witness given twice") << 3 << "7C 1E 80 08 {WITNESS} 80 08 {WITNESS}" + cc << 0x6A80;
        QTest::newRow("unknown item 83") << 3 << "7C 18 80 08 {WITNESS}" + cc + " 83 02 00 00" << 0x6A80;
        QTest::newRow("exponentiation item 85") << 3 << "7C 16 80 08 {WITNESS}" + cc + " 85 00" << 0x6A80;
        QTest::newRow("not a 7C template") << 3 << "7D 14 80 08 {WITNESS}" + cc << 0x6A80;
        QTest::newRow("bytes after the template") << 3 << "7C 14 80 08 {WITNESS}" + cc + " 00" << 0x6A80;
        QTest::newRow("empty template") << 3 << "7C 00" << 0x6A80;
        QTest::newRow("no data") << 3 << "" << 0x6A80;
        // Asking for a witness and for a challenge in one command is refused and not treated as
        // either of the two.
        QTest::newRow("witness request with a challenge") << 3 << "7C 04 80 00 81 00" << 0x6A80;
        // The data is correct in this row, so 6A86 is about the algorithm in P1.
        QTest::newRow("algorithm 07 with the management key") << 7 << "7C 14 80 08 {WITNESS}" + cc << 0x6A86;
    }
    void mutualAuthenticationMalformed() {
        QFETCH(int, algorithm);
        QFETCH(QString, data);
        QFETCH(int, expected);
        QString failure;
        // A witness is fetched first, so the malformed answer has something to use up and
        // {WITNESS} stands for fresh bytes.
        QVERIFY2(authStep("00 87 03 9B 04 7C 02 80 00 -> 7C 0A 80 08 {CAPTURE} 90 00", &failure), qPrintable(failure));
        const Bytes answer = send(command(0x00, 0x87, std::uint8_t(algorithm), 0x9B, hx(expandAuthTokens(data)), 0));
        // Compares the entire answer, so a refusal that also returned data would fail.
        QCOMPARE(toHex(answer), QString::asprintf("%04X", expected));
        QVERIFY(!piv()->managementKeyAuthenticated());
        // This answer is correct in form and value; 6985 therefore shows that the malformed one
        // before it took the witness away.
        QVERIFY2(authStep("00 87 03 9B 16 7C 14 80 08 {WITNESS} 81 08 C1C2C3C4C5C6C7C8 00 -> 69 85", &failure),
                 qPrintable(failure));
    }

    void mutualAuthenticationWithAReplacedKey() {
        const Bytes newKey = hx("0102030405060708 1112131415161718 2122232425262728");
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        // Replacing the key needs the old one authenticated first; the new value counts from the
        // next exchange on.
        QCOMPARE(int(swOf(send(command(0x00, 0xF3, 0x9B, 0x00, newKey)))), 0x9000);
        const Bytes first = send(hx("00 87 03 9B 04 7C 02 80 00"));
        QCOMPARE(int(swOf(first)), 0x9000);
        // 4 header bytes, 8 bytes of witness and 2 of status word.
        QCOMPARE(first.size(), std::size_t(14));
        // Skips the header and leaves off the status word, then decrypts with the new key. With
        // the old one the witness would be wrong.
        const Bytes witness = tripleDes(newKey, Bytes(first.begin() + 4, first.end() - 2), true);
        const Bytes clientChallenge = hx("0011223344556677");
        const Bytes answer =
            send(command(0x00, 0x87, 0x03, 0x9B, hx("7C 14 80 08") + witness + hx("81 08") + clientChallenge, 0));
        QCOMPARE(toHex(answer), toHex(hx("7C 0A 82 08") + tripleDes(newKey, clientChallenge) + hx("90 00")));
        // Asking for the witness ended the authentication made with the old key, so the flag can
        // be true only through the new one.
        QVERIFY(piv()->managementKeyAuthenticated());
    }

    void authenticationEndsWithTheSession() {
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        QCOMPARE(sendSw(kSelectPiv), std::uint16_t(0x9000));  // re-selecting keeps it
        QVERIFY(piv()->managementKeyAuthenticated());
        // Selecting another application ends the authentication, and coming back to PIV does not
        // restore it.
        QCOMPARE(sendSw(kSelectOtp), std::uint16_t(0x9000));
        QCOMPARE(sendSw(kSelectPiv), std::uint16_t(0x9000));
        QVERIFY(!piv()->managementKeyAuthenticated());
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        // After a reset no application is selected, so PIV has to be selected again before the
        // delete below.
        key_->reset();
        QCOMPARE(sendSw(kSelectPiv), std::uint16_t(0x9000));
        // No such object exists, yet the answer is 6982 and not 6A82: the right to delete is
        // checked before the object is looked up.
        QCOMPARE(int(sendSw("00 F4 3F FF 05 5C 03 5F C1 05")), 0x6982);
    }

    void replaceManagementKey() {
        const Bytes newKey = hx("0102030405060708 1112131415161718 2122232425262728");
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        // One byte short. The refusal must neither change the key nor end the authentication,
        // which the next command still relies on.
        QCOMPARE(int(swOf(send(command(0x00, 0xF3, 0x9B, 0x00, Bytes(newKey.begin(), newKey.end() - 1))))),
                 0x6700);
        QCOMPARE(int(swOf(send(command(0x00, 0xF3, 0x9B, 0x00, newKey)))), 0x9000);
        // The old value has to stop working, not just the new one start to.
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x6982);
        QCOMPARE(int(authenticate(newKey)), 0x9000);
        QCOMPARE(QString::fromStdString(key_->state().at("piv.mgmtKey")), toHex(newKey));
    }

    // Object sizes: one command, a few, and the largest certificate the manager writes.
    void putThenGetDataRoundTrip_data() {
        QTest::addColumn<int>("certLength");
        QTest::addColumn<QVector<int>>("getSws");
        // The object is 211 bytes: 200, plus 3 and 5 inside, plus 3 outside. With the tag list it
        // is 216 bytes, which fits the first piece of 244, and one answer returns it whole.
        QTest::newRow("200-byte certificate, one command") << 200 << QVector<int>{0x9000};
        // The object is 1013 bytes. After each full answer of 256 there are 757, 501 and 245 left;
        // 256 or more is reported as 6100, 245 as 61F5.
        QTest::newRow("1000-byte certificate, 244/249/249/249/27")
            << 1000 << QVector<int>{0x6100, 0x6100, 0x61F5, 0x9000};
        // The object is 4100 bytes, 16 times 256 and 4 more. Fifteen answers leave at least 256
        // waiting, the sixteenth leaves 4.
        QTest::newRow("4087-byte certificate") << 4087 << QVector<int>(15, 0x6100) + QVector<int>{0x6104, 0x9000};
    }
    void putThenGetDataRoundTrip() {
        QFETCH(int, certLength);
        QFETCH(QVector<int>, getSws);
        const Bytes tag = hx(kCertTag);
        const Bytes object = certificateObject(std::size_t(certLength));
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        for (const auto sw : putObject(tag, object)) QCOMPARE(int(sw), 0x9000);
        // The key logs the commands it received, so the five pieces are the last five entries.
        // This has to run before the object is read back, which adds more commands. Each has 5
        // bytes of header before its data.
        if (certLength == 1000) {
            const auto& sent = key_->received();
            QCOMPARE(sent[sent.size() - 1].size(), std::size_t(5 + 27));
            QCOMPARE(sent[sent.size() - 5].size(), std::size_t(5 + 244));
        }

        std::vector<std::uint16_t> sws;
        QCOMPARE(getObject(tag, &sws), object);
        // The data alone could be right even if it was cut differently; this checks what the key
        // announced at each step.
        QCOMPARE(QVector<int>(sws.begin(), sws.end()), getSws);
        QCOMPARE(QString::fromStdString(key_->state().at("piv.object.5FC105")), toHex(object));

        // Readable without authentication, and in smaller pieces too.
        QCOMPARE(sendSw(kSelectOtp), std::uint16_t(0x9000));
        QCOMPARE(sendSw(kSelectPiv), std::uint16_t(0x9000));
        // Asks for 16 bytes only, so the key has to keep the rest and announce it.
        Bytes answer = send(command(0x00, 0xCB, 0x3F, 0xFF, hx("5C 03") + tag, 0x10));
        QCOMPARE(dataOf(answer), Bytes(object.begin(), object.begin() + 16));
        const std::size_t left = object.size() - 16;
        // For the 211-byte object 195 bytes are left, so the answer is 61C3. The larger ones have
        // more than a byte can tell, which is reported as 6100.
        QCOMPARE(int(swOf(answer)), left == 0 ? 0x9000 : 0x6100 | int(left >= 256 ? 0 : left));
    }

    void brokenChainAndDelete() {
        const Bytes tag = hx(kCertTag);
        const Bytes object = certificateObject(300);
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        // A 313-byte object with 5 bytes of tag list makes 318, so a second piece of 74 bytes is
        // needed.
        const Bytes data = hx("5C 03") + tag + object;
        QCOMPARE(int(swOf(send(command(0x10, 0xDB, 0x3F, 0xFF, Bytes(data.begin(), data.begin() + 244))))), 0x9000);
        QCOMPARE(int(sendSw("00 20 00 80")), 0x63C3);  // another command breaks the chain
        // The first part was dropped, so this piece is read as a whole command. It starts in the
        // middle of the certificate and not with a tag list, hence 6A80.
        QCOMPARE(int(swOf(send(command(0x00, 0xDB, 0x3F, 0xFF, Bytes(data.begin() + 244, data.end()))))), 0x6A80);
        // Neither half may leave anything stored.
        QCOMPARE(int(sendSw("00 CB 3F FF 05 5C 03 5F C1 05 00")), 0x6A82);

        // A chain broken earlier must not disturb a complete one sent later.
        for (const auto sw : putObject(tag, object)) QCOMPARE(int(sw), 0x9000);
        QCOMPARE(getObject(tag), object);
        QCOMPARE(int(sendSw("00 F4 3F FF 04 5C 03 5F C1")), 0x6A80);  // tag list cut short
        QCOMPARE(int(sendSw("00 F4 3F FF 05 5C 03 5F C1 05")), 0x9000);
        QCOMPARE(int(sendSw("00 CB 3F FF 05 5C 03 5F C1 05 00")), 0x6A82);
        // Deleting twice is an error: the second time there is no such object.
        QCOMPARE(int(sendSw("00 F4 3F FF 05 5C 03 5F C1 05")), 0x6A82);
        QVERIFY(key_->state().count("piv.object.5FC105") == 0);
    }

    void malformedPutData_data() {
        QTest::addColumn<QString>("p1p2");
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("expected");
        // 53 00 is a valid object of no length. It is stored as an object of its own and does not
        // delete the entry.
        QTest::newRow("empty object is stored") << "3FFF" << "5C 03 5F C1 05 53 00" << 0x9000;
        // The length 2 would fit in one byte; the longer form 81 02 is accepted as well.
        QTest::newRow("two-byte BER length") << "3FFF" << "5C 03 5F C1 05 53 81 02 AA BB" << 0x9000;
        QTest::newRow("53 length runs past the data") << "3FFF" << "5C 03 5F C1 05 53 05 01 02" << 0x6A80;
        QTest::newRow("bytes after the object") << "3FFF" << "5C 03 5F C1 05 53 01 00 FF" << 0x6A80;
        // The lengths are right and only the outer tag differs, so the container itself is
        // checked.
        QTest::newRow("no 53 container") << "3FFF" << "5C 03 5F C1 05 70 01 00" << 0x6A80;
        QTest::newRow("length form 83") << "3FFF" << "5C 03 5F C1 05 53 83 00 00 01 00" << 0x6A80;
        QTest::newRow("tag list of four bytes") << "3FFF" << "5C 04 5F C1 05 00 53 00" << 0x6A80;
        QTest::newRow("tag list cut short") << "3FFF" << "5C 03 5F C1" << 0x6A80;
        QTest::newRow("no tag list") << "3FFF" << "53 00" << 0x6A80;
        QTest::newRow("not a PIV object") << "3FFF" << "5C 03 5F C2 05 53 00" << 0x6A80;
        QTest::newRow("P1 P2 not the object space") << "3FFE" << "5C 03 5F C1 05 53 00" << 0x6A86;
    }
    void malformedPutData() {
        QFETCH(QString, p1p2);
        QFETCH(QString, data);
        QFETCH(int, expected);
        // Without authentication each row would get 6982, and the checks of the data would not be
        // reached.
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        const Bytes p = hx(p1p2);
        QCOMPARE(int(swOf(send(command(0x00, 0xDB, p[0], p[1], hx(data))))), expected);
        // The state must hold the object exactly when the command was accepted, so a refusal after
        // partial reading leaves no trace.
        QCOMPARE(key_->state().count("piv.object.5FC105") == 1, expected == 0x9000);
    }

    void importedKeySignsForItsCertificate_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("verifyPin");
        QTest::addColumn<int>("expected");
        QTest::newRow("9A after VERIFY") << 0x9A << true << 0x9000;
        QTest::newRow("9C after VERIFY") << 0x9C << true << 0x9000;
        QTest::newRow("9D after VERIFY") << 0x9D << true << 0x9000;
        QTest::newRow("9E needs no PIN") << 0x9E << false << 0x9000;
        QTest::newRow("9A without PIN") << 0x9A << false << 0x6982;
    }
    void importedKeySignsForItsCertificate() {
        QFETCH(int, slot);
        QFETCH(bool, verifyPin);
        QFETCH(int, expected);
        // The key size is a variadic argument that OpenSSL reads as size_t, so the cast is needed;
        // a plain int would be the wrong type.
        Pkey pkey(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", std::size_t(2048)));
        QVERIFY(pkey);
        const Bytes n = bnParam(pkey.get(), OSSL_PKEY_PARAM_RSA_N);
        const Bytes d = bnParam(pkey.get(), OSSL_PKEY_PARAM_RSA_D);
        const auto ref = std::uint8_t(slot);

        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        // An unknown component tag is refused once the chain is complete.
        QCOMPARE(importComponent(ref, 0x03, n), std::make_pair(std::uint16_t(0x9000), std::uint16_t(0x6A80)));
        // Component 01 is the modulus and 02 the private exponent. Both are needed before the slot
        // can sign.
        QCOMPARE(importComponent(ref, 0x01, n), std::make_pair(std::uint16_t(0x9000), std::uint16_t(0x9000)));
        QCOMPARE(importComponent(ref, 0x02, d), std::make_pair(std::uint16_t(0x9000), std::uint16_t(0x9000)));
        const auto state = key_->state();
        // State entries name the slot by its hex number in capitals, such as piv.key.9A.modulus.
        const QString prefix = QString("piv.key.%1.").arg(QString::number(slot, 16).toUpper());
        QCOMPARE(QString::fromStdString(state.at((prefix + "modulus").toStdString())), toHex(n));
        QCOMPARE(QString::fromStdString(state.at((prefix + "exponent").toStdString())), toHex(d));

        if (verifyPin) QCOMPARE(int(sendSw("00 20 00 80 08 {PIN}")), 0x9000);
        // A random block with no padding structure shows that the card signs what it gets and does
        // not look into it.
        Bytes block(256);
        RAND_bytes(block.data(), int(block.size()));
        block[0] = 0x00;  // below the modulus
        std::uint16_t sw = 0;
        const Bytes answer = signRaw(ref, block, &sw);
        // Without the PIN the refusal is all there is to check, so the row ends here.
        if (expected != 0x9000) {
            QCOMPARE(int(sw), expected);
            return;
        }
        QCOMPARE(int(sw), 0x6108);  // 264 bytes: 256 now, 8 waiting
        QCOMPARE(answer.size(), std::size_t(264));
        QCOMPARE(Bytes(answer.begin(), answer.begin() + 8), hx("7C 82 01 04 82 82 01 00"));
        // Undoing the card's result with the public key must give back the block, which proves
        // that modulus and exponent belong together as imported.
        QCOMPARE(rsaPublicRaw(pkey.get(), Bytes(answer.begin() + 8, answer.end())), block);

        // Another slot holds no key.
        const std::uint8_t other = ref == 0x9E ? 0x9A : 0x9E;
        // Slot 9A needs the PIN. Verified here, the refusal below can only be about the missing
        // key.
        if (!verifyPin) QCOMPARE(int(sendSw("00 20 00 80 08 {PIN}")), 0x9000);
        signRaw(other, block, &sw);
        QCOMPARE(int(sw), 0x6A80);
    }

    void generatedKeySignsAndSurvivesRestart_data() {
        QTest::addColumn<int>("alg");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("answerLength");
        // The modulus item takes 4 + 256 bytes and the exponent 2 + 3, together 265; the header 7F
        // 49 82 01 09 adds 5.
        QTest::newRow("RSA-2048 in 9A") << 0x07 << 0x9A << 5 + 265;
        // Two tag bytes, one length byte, two for the header of item 86 and a 65-byte point: 04
        // and two coordinates of 32 bytes.
        QTest::newRow("P-256 in 9C") << 0x11 << 0x9C << 2 + 1 + 2 + 65;
        QTest::newRow("P-384 in 9D") << 0x14 << 0x9D << 2 + 1 + 2 + 97;
        QTest::newRow("P-256 in 9E, no PIN") << 0x11 << 0x9E << 2 + 1 + 2 + 65;
        // The retired slots run from 82 to 95 in hex, which is 20 of them, so these rows cover the
        // first, the ninth and the last.
        QTest::newRow("RSA-2048 in 82, retired 1") << 0x07 << 0x82 << 5 + 265;
        QTest::newRow("P-256 in 8A, retired 9") << 0x11 << 0x8A << 2 + 1 + 2 + 65;
        QTest::newRow("P-384 in 95, retired 20") << 0x14 << 0x95 << 2 + 1 + 2 + 97;
    }
    void generatedKeySignsAndSurvivesRestart() {
        QFETCH(int, alg);
        QFETCH(int, slot);
        QFETCH(int, answerLength);
        const auto ref = std::uint8_t(slot);
        const auto id = std::uint8_t(alg);
        std::uint16_t sw = 0;
        generate(ref, id, &sw);
        QCOMPARE(int(sw), 0x6982);  // the management key first
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        const Bytes answer = generate(ref, id, &sw);
        QCOMPARE(int(sw), 0x9000);
        QCOMPARE(int(answer.size()), answerLength);
        // The public key is taken from the answer alone, so the signatures below show that it
        // belongs to the private key in the slot.
        Pkey key = publicKeyOfTemplate(answer, alg);
        QVERIFY(key);

        const bool needsPin = slot != 0x9E;
        if (needsPin) {
            // False alone could also mean a bad signature; the status after it shows that the
            // missing PIN was the reason.
            QVERIFY(!signsFor(key.get(), ref, id, &sw));
            QCOMPARE(int(sw), 0x6982);
            QCOMPARE(int(sendSw("00 20 00 80 08 {PIN}")), 0x9000);
        }
        QVERIFY(signsFor(key.get(), ref, id, &sw));
        // The signature key wants the PIN again for each signature; the others keep it.
        QCOMPARE(signsFor(key.get(), ref, id, &sw), slot != 0x9C);
        // The refusal must be the one for a missing PIN, not an error about the key or the data.
        if (slot == 0x9C) QCOMPARE(int(sw), 0x6982);

        // The key is kept in the state file.
        QTemporaryDir dir;
        const std::string path = dir.filePath("key.state").toStdString();
        QVERIFY(key_->saveState(path));
        // A new key object has none of the old key's memory, so what signs below was read from the
        // file.
        key_ = sim::makeSimulatedKey();
        QVERIFY(key_->loadState(path));
        QCOMPARE(sendSw(kSelectPiv), std::uint16_t(0x9000));
        // The verified PIN belongs to the session and is not loaded with the state.
        if (needsPin) QCOMPARE(int(sendSw("00 20 00 80 08 {PIN}")), 0x9000);
        // Checked with the public key from before the restart, so the slot must hold the same
        // private key and not a new one.
        QVERIFY(signsFor(key.get(), ref, id, &sw));
    }

    // Key agreement as SP 800-73-4 has it: 7C { 82 00, 85 <the other party's point> } in,
    // 7C { 82 <the shared secret> } out, after the PIN.
    void keyAgreement_data() {
        QTest::addColumn<int>("alg");
        QTest::addColumn<int>("slot");
        QTest::newRow("P-256 in 9D") << 0x11 << 0x9D;
        QTest::newRow("P-256 in 82, retired 1") << 0x11 << 0x82;
        QTest::newRow("P-384 in 95, retired 20") << 0x14 << 0x95;
    }
    void keyAgreement() {
        QFETCH(int, alg);
        QFETCH(int, slot);
        const auto ref = std::uint8_t(slot);
        std::uint16_t sw = 0;
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        const Pkey cardKey = publicKeyOfTemplate(generate(ref, std::uint8_t(alg), &sw), alg);
        QVERIFY(cardKey);
        // For EC the variadic argument is the name of the curve, which must be the card key's own,
        // or no secret can be derived.
        const Pkey peer(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", alg == 0x14 ? "P-384" : "P-256"));
        // 97 bytes is the size of a P-384 point; for P-256 OpenSSL reports 65 and the vector is
        // cut to that.
        Bytes point(97);
        std::size_t pointLength = 0;
        EVP_PKEY_get_octet_string_param(peer.get(), OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, point.data(), point.size(),
                                        &pointLength);
        point.resize(pointLength);
        // What the other party works out with the card's public key.
        const ossl::EvpPkeyCtxPtr ctx(EVP_PKEY_CTX_new(peer.get(), nullptr));
        // The first derive call, without a buffer, only tells the length: 32 bytes for P-256 and
        // 48 for P-384. The second one fills the secret.
        std::size_t secretLength = 0;
        QVERIFY(EVP_PKEY_derive_init(ctx.get()) == 1 && EVP_PKEY_derive_set_peer(ctx.get(), cardKey.get()) == 1 &&
                EVP_PKEY_derive(ctx.get(), nullptr, &secretLength) == 1);
        Bytes secret(secretLength);
        QVERIFY(EVP_PKEY_derive(ctx.get(), secret.data(), &secretLength) == 1);

        // Four bytes stand before the point inside the template: 82 00, 85 and its length. For
        // P-256 that is 7C 45 82 00 85 41, and even for P-384 the lengths stay below 128.
        const Bytes request = hx("7C") + Bytes{std::uint8_t(4 + point.size())} + hx("82 00 85") +
                              Bytes{std::uint8_t(point.size())} + point;
        const auto agree = [&](const Bytes& data, std::uint16_t* status) {
            return whole(command(0x00, 0x87, std::uint8_t(alg), ref, data, 0), status);
        };
        agree(request, &sw);
        QCOMPARE(int(sw), 0x6982);  // the PIN first
        QCOMPARE(int(sendSw("00 20 00 80 08 {PIN}")), 0x9000);
        const Bytes answer = agree(request, &sw);
        QCOMPARE(int(sw), 0x9000);
        // For P-256 the answer is 7C 22 82 20 and the 32 bytes of the secret.
        const Bytes expectedAnswer =
            hx("7C") + Bytes{std::uint8_t(2 + secret.size()), 0x82, std::uint8_t(secret.size())} + secret;
        QCOMPARE(answer, expectedAnswer);

        // A point of another length, one not on the curve, or both 81 and 85: wrong data.
        Bytes cut = request;
        cut.pop_back();
        cut[1] = std::uint8_t(cut[1] - 1);
        cut[4] = std::uint8_t(cut[4] - 1);
        agree(cut, &sw);
        QCOMPARE(int(sw), 0x6A80);
        Bytes offCurve = request;
        // Changes the last bit of the Y coordinate. Length and format stay right, so the key has
        // to check the point against the curve equation.
        offCurve.back() ^= 0x01;
        agree(offCurve, &sw);
        QCOMPARE(int(sw), 0x6A80);
        // The added item 81 01 00 is 3 bytes long, so the outer length grows by 3 and the template
        // is well formed; just the combination is wrong.
        const Bytes both = hx("7C") + Bytes{std::uint8_t(request[1] + 3)} + hx("81 01 00") +
                           Bytes(request.begin() + 2, request.end());
        agree(both, &sw);
        QCOMPARE(int(sw), 0x6A80);
        // An RSA key does not agree keys.
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        // Generating in a slot that is in use replaces its key, here an elliptic curve one by an
        // RSA one.
        generate(ref, 0x07, &sw);
        QCOMPARE(int(sw), 0x9000);
        QCOMPARE(int(sendSw("00 20 00 80 08 {PIN}")), 0x9000);
        // P1 names the right algorithm for the slot now, so 6A86 means that this kind of key does
        // not offer the operation.
        whole(command(0x00, 0x87, 0x07, ref, request, 0), &sw);
        QCOMPARE(int(sw), 0x6A86);
    }

    // The Key History object: none on a fresh key; stored as written, kept in the state.
    void keyHistoryObject() {
        const Bytes tag = hx("5F C1 0C");
        std::vector<std::uint16_t> none;
        getObject(tag, &none);
        // One status word and no more: an absent object leaves nothing for GET RESPONSE to fetch.
        QCOMPARE(QVector<int>(none.begin(), none.end()), QVector<int>{0x6A82});
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        // 0D is 13: two items of 3 bytes, one of 5 and the empty FE of 2. The application stores
        // it without judging the content.
        const Bytes history = hx("53 0D C1 01 02 C2 01 01 F3 03 75 72 6C FE 00");
        for (const auto status : putObject(tag, history)) QCOMPARE(int(status), 0x9000);
        QCOMPARE(QString::fromStdString(key_->state().at("piv.object.5FC10C")), toHex(history));
        std::vector<std::uint16_t> sws;
        QCOMPARE(getObject(tag, &sws), history);
    }

    void generationAndSigningRefusals() {
        std::uint16_t sw = 0;
        // Authenticated first, so each refusal below is about the command itself and not about
        // access.
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        QCOMPARE(int(swOf(send(hx("00 47 00 9B 05 AC 03 80 01 11 00")))), 0x6A86);  // not a slot
        QCOMPARE(int(swOf(send(hx("00 47 01 9A 05 AC 03 80 01 11 00")))), 0x6A86);  // P1 not 00
        QCOMPARE(int(swOf(send(hx("00 47 00 9A 05 AC 03 80 01 06 00")))), 0x6A80);  // unknown algorithm
        QCOMPARE(int(swOf(send(hx("00 47 00 9A 05 AB 03 80 01 11 00")))), 0x6A80);  // not a control template
        QCOMPARE(int(swOf(send(hx("00 47 00 9A 04 AC 03 80 01 00")))), 0x6A80);     // cut short
        // Slot 9E needs no PIN, so the signing refusals that follow cannot come from a missing
        // one.
        const Bytes answer = generate(0x9E, 0x11, &sw);
        QCOMPARE(int(sw), 0x9000);
        Pkey key = publicKeyOfTemplate(answer, 0x11);
        QVERIFY(key);
        // P1 names the algorithm of the slot's key; an unknown one, or another, is refused.
        signWith(0x9E, 0x07, Bytes(256, 0x00), &sw);
        QCOMPARE(int(sw), 0x6A86);
        signWith(0x9E, 0x14, Bytes(48, 0x01), &sw);
        QCOMPARE(int(sw), 0x6A86);
        signWith(0x9E, 0x05, Bytes(32, 0x01), &sw);
        QCOMPARE(int(sw), 0x6A86);
        // The algorithm matches the slot here, so the status changes from 6A86 to 6A80: the data
        // is wrong, 33 bytes for a 32-byte field.
        signWith(0x9E, 0x11, Bytes(33, 0x01), &sw);  // longer than the field
        QCOMPARE(int(sw), 0x6A80);
        // The refused requests must have left the generated key usable.
        QVERIFY(signsFor(key.get(), 0x9E, 0x11, &sw));
        // An RSA key imported over it takes its place.
        Pkey rsa(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", std::size_t(2048)));
        // Checking the second status is enough, as importComponent gives 0 there when the first
        // part was refused.
        QCOMPARE(importComponent(0x9E, 0x01, bnParam(rsa.get(), OSSL_PKEY_PARAM_RSA_N)).second, std::uint16_t(0x9000));
        QCOMPARE(importComponent(0x9E, 0x02, bnParam(rsa.get(), OSSL_PKEY_PARAM_RSA_D)).second, std::uint16_t(0x9000));
        QVERIFY(signsFor(rsa.get(), 0x9E, 0x07, &sw));
        // An instruction the key does not know, as an older key would answer GENERATE.
        piv()->forceStatus(0x47, 0x6D00);
        // The same form of command would be accepted otherwise, so the answer comes from the
        // forced status.
        QCOMPARE(int(swOf(send(hx("00 47 00 9A 05 AC 03 80 01 11 00")))), 0x6D00);
    }

    void generationDelayIsASavedSetting() {
        // The setting has no entry until it is set, so a state saved without it holds nothing
        // about the delay.
        QCOMPARE(key_->state().count("piv.generationDelayMs"), std::size_t(0));
        piv()->setGenerationDelay(std::chrono::milliseconds(1500));
        QCOMPARE(key_->state().at("piv.generationDelayMs"), std::string("1500"));
        // A copy that can be changed, because one value is replaced by text below.
        auto state = key_->state();
        key_ = sim::makeSimulatedKey();
        key_->setState(state);
        QCOMPARE(piv()->generationDelay(), std::chrono::milliseconds(1500));
        state["piv.generationDelayMs"] = "soon";
        key_->setState(state);
        // The key had a delay of 1500 ms before this state was loaded. Text that is no number sets
        // it to 0 and does not keep the earlier value.
        QCOMPARE(piv()->generationDelay(), std::chrono::milliseconds(0));
    }

    void stateSurvivesSaveAndLoad() {
        const Bytes newKey = hx("A1A2A3A4A5A6A7A8 B1B2B3B4B5B6B7B8 C1C2C3C4C5C6C7C8");
        const Bytes object = certificateObject(700);
        Pkey pkey(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", std::size_t(2048)));
        QVERIFY(pkey);
        QCOMPARE(int(sendSw("00 24 00 80 10 {PIN}{NEWPIN}")), 0x9000);
        // Spends one PUK try and leaves the PUK as it was, so the saved state has a counter that
        // differs from the factory value.
        QCOMPARE(int(sendSw("00 24 00 81 10 {BADPUK}{NEWPUK}")), 0x63C2);
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        for (const auto sw : putObject(hx("5F C1 0A"), object)) QCOMPARE(int(sw), 0x9000);
        QCOMPARE(importComponent(0x9C, 0x01, bnParam(pkey.get(), OSSL_PKEY_PARAM_RSA_N)).second,
                 std::uint16_t(0x9000));
        QCOMPARE(importComponent(0x9C, 0x02, bnParam(pkey.get(), OSSL_PKEY_PARAM_RSA_D)).second,
                 std::uint16_t(0x9000));
        // Done after the writes; from here on the default management key no longer authenticates,
        // and the loaded key has to be opened with the new one.
        QCOMPARE(int(swOf(send(command(0x00, 0xF3, 0x9B, 0x00, newKey)))), 0x9000);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string path = dir.filePath("key.state").toStdString();
        QVERIFY(key_->saveState(path));
        const auto saved = key_->state();
        // The PIN is saved as the hex of the padded field the card compares, not as its digits.
        QCOMPARE(saved.at("piv.pin"), toHex(padded(kNewPin)).toStdString());
        QCOMPARE(saved.at("piv.pinTries"), std::string("3"));
        QCOMPARE(saved.at("piv.pukTries"), std::string("2"));
        // The refused CHANGE must not have stored the new PUK.
        QCOMPARE(saved.at("piv.puk"), toHex(padded(buildsettings::kDefaultPivPuk)).toStdString());

        key_ = sim::makeSimulatedKey();
        QVERIFY(key_->loadState(path));
        // Compares the whole map, so an entry lost, added or changed on the way through the file
        // shows up.
        QCOMPARE(key_->state(), saved);
        QCOMPARE(sendSw(kSelectPiv), std::uint16_t(0x9000));
        // Full tries and not 9000: the PIN is known again, but it is not verified.
        QCOMPARE(int(sendSw("00 20 00 80")), 0x63C3);
        // Slot 9C signs only after a VERIFY, and reading the object and authenticating in between
        // must not use that up.
        QCOMPARE(int(sendSw("00 20 00 80 08 {NEWPIN}")), 0x9000);
        QCOMPARE(getObject(hx("5F C1 0A")), object);
        QCOMPARE(int(authenticate(newKey)), 0x9000);
        Bytes block(256, 0x11);
        // A leading zero byte keeps the number below the modulus, which raw RSA requires.
        block[0] = 0x00;
        std::uint16_t sw = 0;
        const Bytes answer = signRaw(0x9C, block, &sw);
        // Checked before the 8 header bytes are skipped, since an empty answer would make the
        // iterators below invalid.
        QCOMPARE(answer.size(), std::size_t(264));
        QCOMPARE(rsaPublicRaw(pkey.get(), Bytes(answer.begin() + 8, answer.end())), block);
    }

    // Values that do not parse leave the factory ones; an absent object stays absent.
    void stateWithBadValuesKeepsFactory() {
        // Each value is wrong in its own way: a count out of range, text that is not hex, a key of
        // 2 bytes, an object tag of 2 bytes, a slot that is the management key, and a modulus of
        // one byte.
        sim::StateMap bad{{"piv.pinTries", "9"},        {"piv.pin", "31323Z"},
                          {"piv.mgmtKey", "0011"},      {"piv.object.5FC1", "5300"},
                          {"piv.object.5FC105", "53"},  {"piv.key.9B.modulus", "00"},
                          {"piv.key.9A.modulus", "00"}, {"piv.pukTries", "x"}};
        key_->setState(bad);
        QCOMPARE(sendSw(kSelectPiv), std::uint16_t(0x9000));
        // The tries are 3 and not the 9 from the map.
        QCOMPARE(int(sendSw("00 20 00 80")), 0x63C3);
        QCOMPARE(int(sendSw("00 20 00 80 08 {PIN}")), 0x9000);
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        const auto state = key_->state();
        QCOMPARE(state.at("piv.object.5FC105"), std::string("53"));  // stored as written; not judged
        // The refused modulus must not come back when the state is written out again.
        QCOMPARE(state.count("piv.key.9A.modulus"), std::size_t(0));
        QCOMPARE(state.at("piv.pukTries"), std::string("3"));
    }

    void forcedStatusWords() {
        QCOMPARE(int(authenticate(defaultManagementKey())), 0x9000);
        // The third argument is how many matching commands pass first: the first PUT is handled
        // normally, the second gets the forced status, and the third is normal again.
        piv()->forceStatus(0xDB, 0x6A80, 1);
        const QString put = "00 DB 3F FF 07 5C 03 5F C1 05 53 00";
        QCOMPARE(int(sendSw(put)), 0x9000);
        QCOMPARE(int(sendSw(put)), 0x6A80);
        QCOMPARE(int(sendSw(put)), 0x9000);
        // Left out, that count is zero, so the very next SELECT is answered with the forced status
        // and the one after it works.
        piv()->forceStatus(0xA4, 0x6A82);
        QCOMPARE(int(sendSw(kSelectPiv)), 0x6A82);
        QCOMPARE(int(sendSw(kSelectPiv)), 0x9000);
    }
};

QTEST_GUILESS_MAIN(TestSimPiv)
#include "tst_sim_piv.moc"
