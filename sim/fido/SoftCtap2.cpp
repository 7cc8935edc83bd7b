#include "SoftCtap2.h"

#include "Cbor.h"
#include "CtapConstants.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cstring>

namespace sim {

using namespace ctap;

namespace {

// The simulated model's authenticator identifier.
constexpr std::array<std::uint8_t, 16> kAaguid = {0x6D, 0x1E, 0x3B, 0x52, 0x0A, 0x47, 0x4C, 0x8E,
                                                  0x9F, 0x21, 0xB5, 0x70, 0xD3, 0x0C, 0x84, 0x19};
constexpr std::size_t kMaxRecordedRequests = 1024;

constexpr char kStatePinHash[] = "fido.pinHash";
constexpr char kStateRetries[] = "fido.retries";
constexpr char kStateRefuseReset[] = "fido.refuseReset";
constexpr char kNoPin[] = "none";

Bytes statusOnly(std::uint8_t status) { return Bytes{status}; }

Bytes okWith(const CborWriter& body) {
    Bytes reply{status::kOk};
    reply.insert(reply.end(), body.data().begin(), body.data().end());
    return reply;
}

// A byte-string parameter of the request, or nullptr.
const Bytes* bytesParam(const CborValue* value) { return value == nullptr ? nullptr : &value->bytes; }

std::string toHex(const std::uint8_t* data, std::size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += kDigits[data[i] >> 4];
        text += kDigits[data[i] & 0x0F];
    }
    return text;
}

bool fromHex(const std::string& text, std::uint8_t* out, std::size_t size) {
    if (text.size() != size * 2) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < size; ++i) {
        const int hi = nibble(text[2 * i]), lo = nibble(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[i] = static_cast<std::uint8_t>((hi << 4) | lo);
    }
    return true;
}

// The shared secret with the platform whose COSE_Key arrived as the keyAgreement parameter.
std::uint8_t sharedSecretWith(const KeyAgreementKey& own, const CborValue& cose,
                              std::uint8_t secret[kSharedSecretSize]) {
    std::int64_t kty = 0, crv = 0, alg = 0;
    const CborValue* ktyValue = cose.find(cose::kKty);
    const CborValue* crvValue = cose.find(cose::kCrv);
    const CborValue* algValue = cose.find(cose::kAlg);
    const CborValue* x = cose.find(cose::kX);
    const CborValue* y = cose.find(cose::kY);
    if (ktyValue == nullptr || crvValue == nullptr || x == nullptr || y == nullptr)
        return status::kMissingParameter;
    if (!ktyValue->asInt(kty) || !crvValue->asInt(crv) || x->type != CborValue::Type::Bytes
        || y->type != CborValue::Type::Bytes || (algValue != nullptr && !algValue->asInt(alg)))
        return status::kCborUnexpectedType;
    if (kty != cose::kKtyEc2 || crv != cose::kCrvP256 || (algValue != nullptr && alg != cose::kAlgEcdhEsHkdf256)
        || x->bytes.size() != cose::kCoordinateSize || y->bytes.size() != cose::kCoordinateSize)
        return status::kInvalidParameter;
    return own.sharedSecret(x->bytes.data(), y->bytes.data(), secret) ? status::kOk : status::kInvalidParameter;
}

// Wipes the shared secret when the request is done, whichever way it ends.
struct SecretOnStack {
    std::uint8_t bytes[kSharedSecretSize] = {};
    ~SecretOnStack() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

}  // namespace

struct SoftCtap2::PinRequest {
    const CborValue* keyAgreement = nullptr;
    const Bytes* pinAuth = nullptr;
    const Bytes* newPinEnc = nullptr;
    const Bytes* pinHashEnc = nullptr;
};

SoftCtap2::SoftCtap2() { renewSession(); }

SoftCtap2::~SoftCtap2() {
    OPENSSL_cleanse(state_.pinHash.data(), state_.pinHash.size());
    OPENSSL_cleanse(pinToken_.data(), pinToken_.size());
}

void SoftCtap2::renewSession() {
    keyAgreementKey_.regenerate();
    if (RAND_bytes(pinToken_.data(), static_cast<int>(pinToken_.size())) != 1) pinToken_.fill(0);
    consecutiveMismatches_ = 0;
}

void SoftCtap2::powerCycle() {
    renewSession();
    awaitingTouch_ = false;
}

void SoftCtap2::setState(const SoftFidoState& state) {
    OPENSSL_cleanse(state_.pinHash.data(), state_.pinHash.size());
    state_ = state;
    if (!state_.pinSet) state_.pinHash.fill(0);
    stateChanged_ = true;
}

bool SoftCtap2::takeStateChanged() {
    const bool changed = stateChanged_;
    stateChanged_ = false;
    return changed;
}

SoftCtap2::Step SoftCtap2::handle(const std::uint8_t* request, std::size_t size) {
    Step step;
    if (request == nullptr || size == 0 || size > kMaxCborMessage) {
        step.reply = statusOnly(status::kInvalidLength);
        return step;
    }
    if (received_.size() < kMaxRecordedRequests) received_.emplace_back(request, request + size);
    if (awaitingTouch_) {
        step.reply = statusOnly(status::kOther);   // the transport keeps the channel busy meanwhile
        return step;
    }

    const std::uint8_t command = request[0];
    const std::uint8_t* params = request + 1;
    const std::size_t paramSize = size - 1;
    switch (command) {
    case cmd::kGetInfo:
        step.reply = paramSize == 0 ? getInfo() : statusOnly(status::kInvalidLength);
        break;
    case cmd::kClientPin:
        step.reply = clientPin(params, paramSize);
        break;
    case cmd::kReset:
        if (paramSize != 0)
            step.reply = statusOnly(status::kInvalidLength);
        else if (state_.refuseReset)
            step.reply = statusOnly(status::kNotAllowed);
        else
            step.awaitingTouch = awaitingTouch_ = true;
        break;
    default:
        step.reply = statusOnly(status::kInvalidCommand);
        break;
    }
    return step;
}

Bytes SoftCtap2::finishTouch(TouchOutcome outcome) {
    if (!awaitingTouch_) return statusOnly(status::kOther);
    awaitingTouch_ = false;
    switch (outcome) {
    case TouchOutcome::Cancelled:
        return statusOnly(status::kKeepaliveCancel);
    case TouchOutcome::TimedOut:
        return statusOnly(status::kUserActionTimeout);
    case TouchOutcome::Touched:
        break;
    }
    OPENSSL_cleanse(state_.pinHash.data(), state_.pinHash.size());
    state_.pinSet = false;
    state_.retries = pin::kMaxRetries;
    stateChanged_ = true;
    renewSession();
    return statusOnly(status::kOk);
}

Bytes SoftCtap2::getInfo() const {
    CborWriter w;
    w.map(5);
    w.unsignedInt(info::kVersions);
    w.array(1);
    w.text("FIDO_2_0");
    w.unsignedInt(info::kAaguid);
    w.bytes(kAaguid.data(), kAaguid.size());
    w.unsignedInt(info::kOptions);
    w.map(3);   // canonical order: shorter keys first
    w.text("rk");
    w.boolean(true);
    w.text("up");
    w.boolean(true);
    w.text("clientPin");
    w.boolean(state_.pinSet);
    w.unsignedInt(info::kMaxMsgSize);
    w.unsignedInt(kMaxCborMessage);
    w.unsignedInt(info::kPinProtocols);
    w.array(1);
    w.unsignedInt(pin::kProtocolOne);
    return okWith(w);
}

Bytes SoftCtap2::clientPin(const std::uint8_t* params, std::size_t size) {
    CborValue root;
    if (decodeCbor(params, size, root) != CborResult::Ok) return statusOnly(status::kInvalidCbor);
    if (root.type != CborValue::Type::Map) return statusOnly(status::kCborUnexpectedType);

    const CborValue* subValue = root.find(pin::kReqSubCommand);
    const CborValue* protocolValue = root.find(pin::kReqProtocol);
    std::int64_t subCommand = 0, protocol = 0;
    if (subValue == nullptr) return statusOnly(status::kMissingParameter);
    if (subValue->type != CborValue::Type::Unsigned || !subValue->asInt(subCommand))
        return statusOnly(status::kCborUnexpectedType);
    if (protocolValue != nullptr) {
        if (protocolValue->type != CborValue::Type::Unsigned || !protocolValue->asInt(protocol))
            return statusOnly(status::kCborUnexpectedType);
        if (protocol != pin::kProtocolOne) return statusOnly(status::kInvalidParameter);
    }

    PinRequest request;
    request.keyAgreement = root.find(pin::kReqKeyAgreement);
    const CborValue* pinAuth = root.find(pin::kReqPinAuth);
    const CborValue* newPinEnc = root.find(pin::kReqNewPinEnc);
    const CborValue* pinHashEnc = root.find(pin::kReqPinHashEnc);
    if ((request.keyAgreement != nullptr && request.keyAgreement->type != CborValue::Type::Map)
        || (pinAuth != nullptr && pinAuth->type != CborValue::Type::Bytes)
        || (newPinEnc != nullptr && newPinEnc->type != CborValue::Type::Bytes)
        || (pinHashEnc != nullptr && pinHashEnc->type != CborValue::Type::Bytes))
        return statusOnly(status::kCborUnexpectedType);
    request.pinAuth = bytesParam(pinAuth);
    request.newPinEnc = bytesParam(newPinEnc);
    request.pinHashEnc = bytesParam(pinHashEnc);

    if (subCommand != pin::kGetRetries && protocolValue == nullptr) return statusOnly(status::kMissingParameter);
    switch (subCommand) {
    case pin::kGetRetries: {
        CborWriter w;
        w.map(1);
        w.unsignedInt(pin::kRespRetries);
        w.unsignedInt(static_cast<std::uint64_t>(state_.retries));
        return okWith(w);
    }
    case pin::kGetKeyAgreement:
        return keyAgreement();
    case pin::kSetPin:
        return setPin(request);
    case pin::kChangePin:
        return changePin(request);
    case pin::kGetPinToken:
        return getPinToken(request);
    default:
        return statusOnly(status::kInvalidParameter);
    }
}

Bytes SoftCtap2::keyAgreement() const {
    std::uint8_t x[cose::kCoordinateSize], y[cose::kCoordinateSize];
    if (!keyAgreementKey_.publicPoint(x, y)) return statusOnly(status::kOther);
    CborWriter w;
    w.map(1);
    w.unsignedInt(pin::kRespKeyAgreement);
    w.map(5);   // canonical order: 1, 3, -1, -2, -3
    w.integer(cose::kKty);
    w.integer(cose::kKtyEc2);
    w.integer(cose::kAlg);
    w.integer(cose::kAlgEcdhEsHkdf256);
    w.integer(cose::kCrv);
    w.integer(cose::kCrvP256);
    w.integer(cose::kX);
    w.bytes(x, sizeof x);
    w.integer(cose::kY);
    w.bytes(y, sizeof y);
    return okWith(w);
}

Bytes SoftCtap2::setPin(const PinRequest& request) {
    if (request.keyAgreement == nullptr || request.pinAuth == nullptr || request.newPinEnc == nullptr)
        return statusOnly(status::kMissingParameter);
    if (state_.pinSet) return statusOnly(status::kNotAllowed);
    if (request.newPinEnc->size() != pin::kPaddedPinSize) return statusOnly(status::kInvalidParameter);

    SecretOnStack secret;
    const std::uint8_t st = sharedSecretWith(keyAgreementKey_, *request.keyAgreement, secret.bytes);
    if (st != status::kOk) return statusOnly(st);

    std::uint8_t mac[pin::kPinAuthSize];
    if (!hmacSha256Left16(secret.bytes, request.newPinEnc->data(), request.newPinEnc->size(), mac))
        return statusOnly(status::kOther);
    if (request.pinAuth->size() != pin::kPinAuthSize || !sameBytes(mac, request.pinAuth->data(), sizeof mac))
        return statusOnly(status::kPinAuthInvalid);

    std::uint8_t result = status::kOk;
    storeNewPin(secret.bytes, *request.newPinEnc, result);
    return statusOnly(result);
}

Bytes SoftCtap2::changePin(const PinRequest& request) {
    if (request.keyAgreement == nullptr || request.pinAuth == nullptr || request.newPinEnc == nullptr
        || request.pinHashEnc == nullptr)
        return statusOnly(status::kMissingParameter);
    if (!state_.pinSet) return statusOnly(status::kPinNotSet);
    if (state_.retries == 0) return statusOnly(status::kPinBlocked);
    if (consecutiveMismatches_ >= pin::kMaxConsecutiveMismatches) return statusOnly(status::kPinAuthBlocked);
    if (request.newPinEnc->size() != pin::kPaddedPinSize || request.pinHashEnc->size() != pin::kPinHashSize)
        return statusOnly(status::kInvalidParameter);

    SecretOnStack secret;
    const std::uint8_t st = sharedSecretWith(keyAgreementKey_, *request.keyAgreement, secret.bytes);
    if (st != status::kOk) return statusOnly(st);

    // pinAuth covers newPinEnc || pinHashEnc.
    Bytes authenticated(*request.newPinEnc);
    authenticated.insert(authenticated.end(), request.pinHashEnc->begin(), request.pinHashEnc->end());
    std::uint8_t mac[pin::kPinAuthSize];
    if (!hmacSha256Left16(secret.bytes, authenticated.data(), authenticated.size(), mac))
        return statusOnly(status::kOther);
    if (request.pinAuth->size() != pin::kPinAuthSize || !sameBytes(mac, request.pinAuth->data(), sizeof mac))
        return statusOnly(status::kPinAuthInvalid);

    const std::uint8_t check = checkPinHash(secret.bytes, *request.pinHashEnc);
    if (check != status::kOk) return statusOnly(check);
    std::uint8_t result = status::kOk;
    storeNewPin(secret.bytes, *request.newPinEnc, result);
    return statusOnly(result);
}

Bytes SoftCtap2::getPinToken(const PinRequest& request) {
    if (request.keyAgreement == nullptr || request.pinHashEnc == nullptr)
        return statusOnly(status::kMissingParameter);
    if (!state_.pinSet) return statusOnly(status::kPinNotSet);
    if (state_.retries == 0) return statusOnly(status::kPinBlocked);
    if (consecutiveMismatches_ >= pin::kMaxConsecutiveMismatches) return statusOnly(status::kPinAuthBlocked);
    if (request.pinHashEnc->size() != pin::kPinHashSize) return statusOnly(status::kInvalidParameter);

    SecretOnStack secret;
    const std::uint8_t st = sharedSecretWith(keyAgreementKey_, *request.keyAgreement, secret.bytes);
    if (st != status::kOk) return statusOnly(st);
    const std::uint8_t check = checkPinHash(secret.bytes, *request.pinHashEnc);
    if (check != status::kOk) return statusOnly(check);

    std::uint8_t tokenEnc[pin::kPinTokenSize];
    if (!aes256CbcZeroIv(true, secret.bytes, pinToken_.data(), pinToken_.size(), tokenEnc))
        return statusOnly(status::kOther);
    CborWriter w;
    w.map(1);
    w.unsignedInt(pin::kRespPinToken);
    w.bytes(tokenEnc, sizeof tokenEnc);
    return okWith(w);
}

// Counts the try, then compares the decrypted LEFT(SHA-256(PIN), 16) with the stored one.
std::uint8_t SoftCtap2::checkPinHash(const std::uint8_t secret[kSharedSecretSize], const Bytes& pinHashEnc) {
    state_.retries = state_.retries > 0 ? state_.retries - 1 : 0;
    stateChanged_ = true;
    std::uint8_t pinHash[pin::kPinHashSize];
    if (!aes256CbcZeroIv(false, secret, pinHashEnc.data(), pinHashEnc.size(), pinHash)) return status::kOther;
    const bool match = sameBytes(pinHash, state_.pinHash.data(), sizeof pinHash);
    OPENSSL_cleanse(pinHash, sizeof pinHash);
    if (!match) {
        keyAgreementKey_.regenerate();
        ++consecutiveMismatches_;
        if (state_.retries == 0) return status::kPinBlocked;
        if (consecutiveMismatches_ >= pin::kMaxConsecutiveMismatches) return status::kPinAuthBlocked;
        return status::kPinInvalid;
    }
    state_.retries = pin::kMaxRetries;
    consecutiveMismatches_ = 0;
    return status::kOk;
}

// Decrypts the 64-byte zero-padded new PIN, checks its length and keeps only its hash.
bool SoftCtap2::storeNewPin(const std::uint8_t secret[kSharedSecretSize], const Bytes& newPinEnc,
                            std::uint8_t& result) {
    std::uint8_t padded[pin::kPaddedPinSize];
    std::uint8_t digest[kSha256Size];
    bool ok = false;
    result = status::kOther;
    if (newPinEnc.size() == sizeof padded && aes256CbcZeroIv(false, secret, newPinEnc.data(), sizeof padded, padded)) {
        const auto* end = static_cast<const std::uint8_t*>(std::memchr(padded, 0, sizeof padded));
        const std::size_t length = end == nullptr ? sizeof padded : static_cast<std::size_t>(end - padded);
        if (length < pin::kMinPinBytes || length > pin::kMaxPinBytes) {
            result = status::kPinPolicyViolation;
        } else if (sha256(padded, length, digest)) {
            std::memcpy(state_.pinHash.data(), digest, state_.pinHash.size());
            state_.pinSet = true;
            state_.retries = pin::kMaxRetries;
            stateChanged_ = true;
            result = status::kOk;
            ok = true;
        }
    }
    OPENSSL_cleanse(padded, sizeof padded);
    OPENSSL_cleanse(digest, sizeof digest);
    return ok;
}

void SoftCtap2::saveState(NameValues& out) const {
    out[kStatePinHash] = state_.pinSet ? toHex(state_.pinHash.data(), state_.pinHash.size()) : kNoPin;
    out[kStateRetries] = std::to_string(state_.retries);
    out[kStateRefuseReset] = state_.refuseReset ? "1" : "0";
}

bool SoftCtap2::loadState(const NameValues& in) {
    SoftFidoState loaded;
    struct Wipe {
        SoftFidoState& s;
        ~Wipe() { OPENSSL_cleanse(s.pinHash.data(), s.pinHash.size()); }
    } wipeLoaded{loaded};

    if (auto it = in.find(kStatePinHash); it != in.end() && it->second != kNoPin) {
        if (!fromHex(it->second, loaded.pinHash.data(), loaded.pinHash.size())) return false;
        loaded.pinSet = true;
    }
    if (auto it = in.find(kStateRetries); it != in.end()) {
        const std::string& text = it->second;
        if (text.size() != 1 || text[0] < '0' || text[0] > '0' + pin::kMaxRetries) return false;
        loaded.retries = text[0] - '0';
    }
    if (auto it = in.find(kStateRefuseReset); it != in.end()) {
        if (it->second != "0" && it->second != "1") return false;
        loaded.refuseReset = it->second == "1";
    }
    setState(loaded);
    return true;
}

}  // namespace sim
