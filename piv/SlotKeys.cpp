/*
 * Makes key pairs in the card's slots, uses their private keys and checks the PIN, over a
 * connection the caller has already opened and on which the PIV application is selected. Key
 * generation and signing build a BER template, send it through sendCommand, which splits long data
 * and gathers long answers, and map the status with outcomeOf before parsing anything. A generated
 * public key becomes an OpenSSL key only after its numbers or its point have been checked. Where
 * the card wants the PIN first, verifyPin has to succeed earlier in the same card session.
 */
#include "SlotKeys.h"

#include "BerLength.h"
#include "ByteCursor.h"
#include "GetResponse.h"
#include "PivApplet.h"
#include "PivSession.h"
#include "SecureWipe.h"
#include "StatusWord.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>

namespace piv {
namespace {

constexpr std::uint16_t kInsNotSupported = 0x6D00;
constexpr std::uint16_t kSecurityNotSatisfied = 0x6982;
// The most data one short command carries, as its length has to fit the single Lc byte.
constexpr std::size_t kLongestPart = 0xFF;

// Key generation: control template AC { 80 01 alg } in; 7F49 { 81 n, 82 e | 86 point } out.
constexpr std::uint8_t kTagGenerationControl = 0xAC;
constexpr std::uint8_t kTagAlgorithm = 0x80;
constexpr std::uint8_t kPublicKeyTag1 = 0x7F;
constexpr std::uint8_t kPublicKeyTag2 = 0x49;
constexpr std::uint8_t kTagModulus = 0x81;
constexpr std::uint8_t kTagExponent = 0x82;
constexpr std::uint8_t kTagPoint = 0x86;
constexpr std::uint8_t kUncompressedPoint = 0x04;
constexpr std::size_t kRsaBytes = kRsaComponentLength;
constexpr int kRsaBits = 2048;
constexpr std::size_t kLongestExponent = 8;   // bytes; cards use 65537
constexpr std::size_t kGenerateAnswer = 1024;  // 7F49 with an RSA-2048 key takes 269
constexpr std::size_t kSignAnswer = 1024;

// An answer that was not transported is sorted out first, because its status word says nothing
// about the command. The status word goes along with the kind, so a caller can still show the
// exact value behind Refused.
SlotKeyOutcome outcomeOf(const CommandAnswer& answer) {
    if (!answer.transported) return {};
    if (answer.sw.ok()) return {SlotKeyOutcome::Kind::Done, answer.sw.value()};
    switch (answer.sw.value()) {
    case kInsNotSupported: return {SlotKeyOutcome::Kind::NotSupported, answer.sw.value()};
    case kSecurityNotSatisfied: return {SlotKeyOutcome::Kind::NotAllowed, answer.sw.value()};
    default: return {SlotKeyOutcome::Kind::Refused, answer.sw.value()};
    }
}

// The value of the one item `tag` inside `body`; false when it is missing or repeated.
bool findItem(const std::uint8_t* body, std::size_t length, std::uint8_t wanted, const std::uint8_t*& value,
              std::size_t& size) {
    ByteCursor inner(body, length);
    bool found = false;
    while (!inner.atEnd()) {
        std::uint8_t tag = 0;
        const std::uint8_t* v = nullptr;
        std::size_t n = 0;
        // An item that does not parse fails the whole search, even when the wanted one was already
        // found.
        if (!inner.readTlv(tag, v, n)) return false;
        if (tag != wanted) continue;
        // A second item with the same tag would leave open which one counts, so the loop reads on
        // to the end instead of stopping at the first match.
        if (found) return false;
        found = true;
        value = v;
        size = n;
    }
    return found;
}

// Builds a key from its public parameters alone; the private half stays on the card. Null when
// OpenSSL does not take the type or the parameters.
ossl::EvpPkeyPtr keyFromParams(const char* type, OSSL_PARAM* params) {
    const ossl::EvpPkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, type, nullptr));
    EVP_PKEY* key = nullptr;
    if (!ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params) != 1)
        return nullptr;
    return ossl::EvpPkeyPtr(key);
}

ossl::EvpPkeyPtr rsaKey(const std::uint8_t* n, std::size_t nLength, const std::uint8_t* e, std::size_t eLength) {
    // Leading zero bytes do not count in the number, so a modulus sent as 00 and 256 bytes still
    // measures 2048 bits below.
    ossl::BignumPtr modulus(BN_bin2bn(n, static_cast<int>(nLength), nullptr));
    ossl::BignumPtr exponent(BN_bin2bn(e, static_cast<int>(eLength), nullptr));
    if (!modulus || !exponent) return nullptr;
    // Exactly 2048 bits; an odd public exponent from 3 up, of at most 64 bits.
    if (BN_num_bits(modulus.get()) != kRsaBits || !BN_is_odd(modulus.get())) return nullptr;
    if (!BN_is_odd(exponent.get()) || BN_is_one(exponent.get()) ||
        BN_num_bytes(exponent.get()) > static_cast<int>(kLongestExponent))
        return nullptr;
    // The builder refers to the two numbers until OSSL_PARAM_BLD_to_param has run, so modulus and
    // exponent must outlive that call.
    const ossl::ParamBuildPtr build(OSSL_PARAM_BLD_new());
    if (!build || OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()) != 1)
        return nullptr;
    const ossl::ParamsPtr params(OSSL_PARAM_BLD_to_param(build.get()));
    if (!params) return nullptr;
    return keyFromParams("RSA", params.get());
}

ossl::EvpPkeyPtr eccKey(KeyAlgorithm algorithm, const std::uint8_t* point, std::size_t length) {
    const std::size_t field = eccFieldLength(algorithm);
    // The uncompressed form is 04, X, Y: with a 32-byte field 65 bytes, with a 48-byte one 97. The
    // length is compared first, so point[0] is not read from an empty value.
    if (length != 1 + 2 * field || point[0] != kUncompressedPoint) return nullptr;
    const char* group = algorithm == KeyAlgorithm::EccP256 ? "prime256v1" : "secp384r1";
    // The casts only satisfy the constructors' signatures, as the import reads these values.
    // Length 0 makes OpenSSL measure the group name itself.
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_GROUP_NAME, const_cast<char*>(group), 0),
        OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_PUB_KEY, const_cast<std::uint8_t*>(point), length),
        OSSL_PARAM_construct_end(),
    };
    ossl::EvpPkeyPtr key = keyFromParams("EC", params);
    if (!key) return nullptr;
    // The point must lie on the curve (and not be the point at infinity).
    const ossl::EvpPkeyCtxPtr check(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    if (!check || EVP_PKEY_public_check(check.get()) != 1) return nullptr;
    return key;
}

}  // namespace

// Sends the data in parts of up to 255 bytes and returns the answer without its status word. 266
// bytes go out as 255 with CLA 10, then 11 with CLA 00. When `transported` is not set the exchange
// broke off; otherwise `sw` tells how the card judged the command, and `data` is filled only on 90
// 00.
CommandAnswer sendCommand(CardConnection& card, std::uint8_t ins, std::uint8_t p1, std::uint8_t p2,
                          const std::vector<std::uint8_t>& data, std::size_t maxAnswer) {
    CommandAnswer result;
    // The room for the status word comes on top, so an answer of exactly maxAnswer bytes still
    // fits.
    std::vector<std::uint8_t> buffer(maxAnswer + StatusWord::kLength);
    std::vector<std::uint8_t> command;
    DWORD received = 0;
    std::size_t at = 0;
    // The test stands at the end so that a command without data is still sent once, as the four
    // header bytes and Le.
    do {
        const std::size_t part = std::min(kLongestPart, data.size() - at);
        const bool last = at + part == data.size();
        command.assign({last ? kClaLast : kClaChained, ins, p1, p2});
        if (part > 0) {
            command.push_back(static_cast<std::uint8_t>(part));
            command.insert(command.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                           data.begin() + static_cast<std::ptrdiff_t>(at + part));
        }
        if (last) command.push_back(0x00);  // Le: the whole answer
        // The call before overwrote this with the length it received, so each part has to offer
        // the full buffer again.
        received = static_cast<DWORD>(buffer.size());
        const LONG sent = card.transmit(command.data(), command.size(), buffer.data(), &received);
        // Wiped before the result is looked at, so the command bytes go on the failure path as
        // well.
        secureWipe(command.data(), command.size());
        if (sent != SCARD_S_SUCCESS) return result;
        const auto sw = StatusWord::of(buffer.data(), received);
        if (!sw) return result;
        at += part;
        result.sw = *sw;
        // A refusal in mid-chain ends the command: the remaining parts are not sent, and the
        // card's status is passed on as the final one.
        if (!last && !sw->ok()) {
            result.transported = true;
            return result;
        }
    } while (at < data.size());

    std::size_t length = received - StatusWord::kLength;
    // Recorded before the rest of the answer is fetched: 61 xx already means that the card carried
    // out the command, and generateKeyPair needs to know that even when the fetch fails.
    result.accepted = result.sw.ok() || result.sw.moreData();
    if (result.sw.moreData()) {
        switch (collectResponseChain(card, result.sw, buffer.data(), buffer.size(), length)) {
        // The 61 xx has served its purpose once everything is collected; 90 00 replaces it so that
        // the ok() tests here and in outcomeOf see a success.
        case ResponseChain::Complete: result.sw = StatusWord{StatusWord::kSw1Ok, StatusWord::kSw2Ok}; break;
        case ResponseChain::Cut: return result;
        case ResponseChain::Refused:
        case ResponseChain::Stalled:
        case ResponseChain::TooLong:
            // Not the whole answer: judged as a card that broke off.
            result.transported = true;
            result.sw = StatusWord{0x6F, 0x00};
            return result;
        }
    }
    result.transported = true;
    if (result.sw.ok()) result.data.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
    return result;
}

// Unlike the PivRecovery functions it neither selects the application nor opens a transaction, as
// either could end the verified state that the following key use depends on.
CredentialOutcome verifyPin(CardConnection& card, const QString& pin) {
    std::uint8_t command[kHeaderLength + kPinFieldLength] = {0x00, kInsVerify, 0x00, kPinRef, kPinFieldLength};
    WipeOnExit wipeCommand(command);
    // A text of more than 8 characters is refused here without a command, so it costs no try.
    if (!fillPinField(command + kHeaderLength, pin)) return {CredentialOutcome::Kind::Refused, -1};
    std::uint8_t answer[kPinAnswerSize];
    const auto sw = exchangeForStatus(card, command, sizeof command, answer);
    if (!sw) return {};
    if (sw->ok()) return {CredentialOutcome::Kind::Done, -1};
    if (const auto tries = sw->retriesLeft()) return {CredentialOutcome::Kind::Wrong, *tries};
    if (sw->blocked()) return {CredentialOutcome::Kind::Blocked, 0};
    return {};
}

// Reads the card's key generation answer and returns null unless the template fills the given
// bytes exactly and holds each needed item once.
ossl::EvpPkeyPtr publicKeyFromTemplate(KeyAlgorithm algorithm, const std::uint8_t* data, std::size_t length) {
    ByteCursor outer(data, length);
    std::size_t bodyLength = 0;
    const std::uint8_t* body = nullptr;
    if (!outer.expectByte(kPublicKeyTag1) || !outer.expectByte(kPublicKeyTag2) || !outer.readBerLength(bodyLength) ||
        !outer.take(bodyLength, body) || !outer.atEnd())
        return nullptr;
    if (algorithm == KeyAlgorithm::Rsa2048) {
        const std::uint8_t* n = nullptr;
        const std::uint8_t* e = nullptr;
        std::size_t nLength = 0, eLength = 0;
        if (!findItem(body, bodyLength, kTagModulus, n, nLength) || !findItem(body, bodyLength, kTagExponent, e, eLength))
            return nullptr;
        // One byte more than the modulus length is let through for a leading zero; rsaKey then
        // checks the exact bit length.
        if (nLength == 0 || nLength > kRsaBytes + 1 || eLength == 0 || eLength > kLongestExponent) return nullptr;
        return rsaKey(n, nLength, e, eLength);
    }
    const std::uint8_t* point = nullptr;
    std::size_t pointLength = 0;
    if (!findItem(body, bodyLength, kTagPoint, point, pointLength)) return nullptr;
    return eccKey(algorithm, point, pointLength);
}

SlotKeyOutcome generateKeyPair(CardConnection& card, std::uint8_t slot, KeyAlgorithm algorithm,
                               ossl::EvpPkeyPtr& publicKey) {
    // Cleared first, so that a key from an earlier call cannot be taken for this slot's after a
    // failure.
    publicKey.reset();
    const std::vector<std::uint8_t> control = {kTagGenerationControl, 0x03, kTagAlgorithm, 0x01, algorithmId(algorithm)};
    const CommandAnswer answer = sendCommand(card, kInsGenerateKeyPair, 0x00, slot, control, kGenerateAnswer);
    SlotKeyOutcome outcome = outcomeOf(answer);
    // The card took the command, but its answer broke off while being fetched: the key
    // was made, its public half is lost.
    if (outcome.kind != SlotKeyOutcome::Kind::Done && answer.accepted) outcome.kind = SlotKeyOutcome::Kind::Failed;
    if (outcome.kind != SlotKeyOutcome::Kind::Done) return outcome;
    publicKey = publicKeyFromTemplate(algorithm, answer.data.data(), answer.data.size());
    // The card reported success here, so the slot holds a new key although its public half could
    // not be read.
    if (!publicKey) outcome.kind = SlotKeyOutcome::Kind::BadAnswer;
    return outcome;
}

// Has the card apply the slot's private key to `input` and gives the value of the 82 item. The
// input goes as it is, so hashing and padding are up to the caller. `result` is cleared at the
// start and stays empty unless the outcome is Done, so `input` must not point into it.
SlotKeyOutcome signWithSlotKey(CardConnection& card, std::uint8_t slot, KeyAlgorithm algorithm,
                               const std::uint8_t* input, std::size_t length, std::vector<std::uint8_t>& result) {
    result.clear();
    // 7C L { 82 00, 81 L input }
    std::vector<std::uint8_t> item = {kTagResponse, 0x00, kTagChallenge};
    appendBerLength(item, length);
    item.insert(item.end(), input, input + length);
    std::vector<std::uint8_t> data = {kTagAuthTemplate};
    appendBerLength(data, item.size());
    data.insert(data.end(), item.begin(), item.end());

    const CommandAnswer answer = sendCommand(card, kInsGeneralAuthenticate, algorithmId(algorithm), slot, data, kSignAnswer);
    SlotKeyOutcome outcome = outcomeOf(answer);
    if (outcome.kind != SlotKeyOutcome::Kind::Done) return outcome;

    ByteCursor outer(answer.data.data(), answer.data.size());
    std::uint8_t tag = 0;
    const std::uint8_t* body = nullptr;
    std::size_t bodyLength = 0;
    const std::uint8_t* value = nullptr;
    std::size_t size = 0;
    // An RSA-2048 result has the length of the modulus, 256 bytes. For the other algorithms only
    // an empty value is turned down, as an ECDSA signature in DER varies in length.
    if (!outer.readTlv(tag, body, bodyLength) || tag != kTagAuthTemplate ||
        !findItem(body, bodyLength, kTagResponse, value, size) || size == 0 ||
        (algorithm == KeyAlgorithm::Rsa2048 && size != kRsaBytes)) {
        outcome.kind = SlotKeyOutcome::Kind::BadAnswer;
        return outcome;
    }
    // `value` points into the answer's own bytes, which go away on return, so they are copied out.
    result.assign(value, value + size);
    return outcome;
}

}  // namespace piv
