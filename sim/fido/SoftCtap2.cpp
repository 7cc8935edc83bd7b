/*
 * Plays the part of a FIDO2 security key at the CTAP2 level. handle() takes one request,
 * dispatches on its first byte and returns either a finished reply or a Step that waits for a
 * touch, which finishTouch() later completes. Two kinds of data are kept apart: state_ holds what
 * outlives a power cycle (PIN hash, retries, credentials, settings), while the key agreement key,
 * PIN token, mismatch count and listing position belong to a session that renewSession() replaces.
 * PIN commands derive a shared secret from the session key, verify the request, then read or
 * change state_. saveState() and loadState() turn state_ into name-value text and back, and
 * stateChanged_ marks when it has been altered.
 */
#include "sim/fido/SoftCtap2.h"

#include "sim/fido/Cbor.h"
#include "sim/fido/CtapConstants.h"
#include "sim/fido/CtapReply.h"
#include "Hex.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace sim {

using namespace ctap;

namespace {

// Bounds the memory used by received_: once this many requests are stored, later ones are still
// answered but no longer recorded.
constexpr std::size_t kMaxRecordedRequests = 1024;
constexpr std::uint64_t kFirmwareVersion = 0x050704;   // 5.7.4
constexpr std::uint64_t kMaxCredentialCountInList = 8;
constexpr std::uint64_t kMaxCredentialIdLength = 64;

// These names are the format of the saved state. loadState() takes a missing name as "keep the
// default", so renaming one makes existing files lose that setting without an error.
constexpr char kStatePinHash[] = "fido.pinHash";
constexpr char kStateRetries[] = "fido.retries";
constexpr char kStateRefuseReset[] = "fido.refuseReset";
constexpr char kStateCredentialManagement[] = "fido.credentialManagement";
constexpr char kStateSignCount[] = "fido.signCount";
constexpr char kStatePinLength[] = "fido.pinLength";
constexpr char kStateMinPinLength[] = "fido.minPinLength";
constexpr char kStateForcePinChange[] = "fido.forcePinChange";
constexpr char kStateAlwaysUv[] = "fido.alwaysUv";
constexpr char kStateCredentialPrefix[] = "fido.credential.";   // followed by its place, 00, 01...
constexpr char kCredentialFieldSeparator = ':';
constexpr std::size_t kCredentialFields = 8;       // the last, its credProtect level, may be left out
constexpr std::size_t kCredentialFieldsBefore = 7; // as files kept it before the level
// Stands in the file for "no PIN set". It is not valid hex, so it cannot be confused with a stored
// hash.
constexpr char kNoPin[] = "none";

// A byte-string parameter of the request, or nullptr.
const Bytes* bytesParam(const CborValue* value) { return value == nullptr ? nullptr : &value->bytes; }

// Names are stored as hex so that a ':' or a line break inside them cannot split a credential line
// in the wrong place.
std::string hexOf(const std::string& text) {
    return hex::encode(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), hex::Case::Lower);
}
std::string hexOf(const Bytes& bytes) { return hex::encode(bytes, hex::Case::Lower); }

// Leaves out untouched when the text is not valid hex, because the result is moved in only after
// decoding succeeded.
bool bytesFromHex(const std::string& text, Bytes& out) {
    auto bytes = hex::decode(text);
    if (!bytes) return false;
    out = std::move(*bytes);
    return true;
}

bool textFromHex(const std::string& text, std::string& out) {
    Bytes raw;
    if (!bytesFromHex(text, raw)) return false;
    out.assign(raw.begin(), raw.end());
    return true;
}

// A small number of the state file: decimal digits within [low, high].
bool numberFrom(const std::string& text, std::uint64_t low, std::uint64_t high, std::uint64_t& out) {
    // The limit of nine digits comes before stoull, so the conversion can neither throw nor
    // overflow. Signs and spaces are refused, leading zeros are accepted: "007" gives 7. Note that
    // out is overwritten even when the range check then fails.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoull(text);
    return out >= low && out <= high;
}

// One credential as a line of the state file: its fields in hex, then its protection level,
// separated by ':'.
std::string credentialLine(const SoftCredential& c) {
    // The order of the fields is the file format and must match the indexes credentialFromLine()
    // reads. The first seven are hex and the last is a decimal number, so none can contain the
    // separator.
    const std::string fields[kCredentialFields] = {hexOf(c.id),       hexOf(c.rpId),     hexOf(c.rpName),
                                                   hexOf(c.userId),   hexOf(c.userName), hexOf(c.displayName),
                                                   hexOf(c.privateKey), std::to_string(c.protection)};
    std::string line;
    for (std::size_t i = 0; i < kCredentialFields; ++i) {
        if (i > 0) line += kCredentialFieldSeparator;
        line += fields[i];
    }
    return line;
}

// Splits at each ':' and accepts either seven or eight fields. The two display names of the user
// and the name of the relying party may be empty; the id, relying party id, user id and private
// key may not. On failure c can be partly filled, so the caller must discard it.
bool credentialFromLine(const std::string& line, SoftCredential& c) {
    std::string fields[kCredentialFields];
    std::size_t field = 0;
    for (const char ch : line) {
        // The separator count is checked before the next character is stored, which keeps the
        // index inside the array. An eighth ':' would start a ninth field and ends the parse at
        // once.
        if (ch != kCredentialFieldSeparator) fields[field] += ch;
        else if (++field == kCredentialFields) return false;
    }
    // Set first so that a line of seven fields, with no level of its own, ends up with the lowest
    // one.
    c.protection = credprotect::kUvOptional;
    if (field + 1 == kCredentialFields
        && !numberFrom(fields[kCredentialFields - 1], credprotect::kUvOptional, credprotect::kUvRequired, c.protection))
        return false;
    // With six separators field is 6, so 6 + 1 matches the seven-field form; with seven separators
    // it matches the eight-field form. Anything shorter is refused here.
    return (field + 1 == kCredentialFields || field + 1 == kCredentialFieldsBefore) && bytesFromHex(fields[0], c.id)
           && !c.id.empty()
           && textFromHex(fields[1], c.rpId) && !c.rpId.empty() && textFromHex(fields[2], c.rpName)
           && bytesFromHex(fields[3], c.userId) && !c.userId.empty() && textFromHex(fields[4], c.userName)
           && textFromHex(fields[5], c.displayName) && bytesFromHex(fields[6], c.privateKey)
           && !c.privateKey.empty();
}

// The shared secret with the platform whose COSE_Key arrived as the keyAgreement parameter.
std::uint8_t sharedSecretWith(const KeyAgreementKey& own, const CborValue& cose,
                              std::uint8_t secret[kSharedSecretSize]) {
    // The checks run from missing members to wrong types to wrong values, and each group has its
    // own status. The point itself is tested last, by sharedSecret(), whose failure counts as an
    // invalid parameter.
    std::int64_t kty = 0, crv = 0, alg = 0;
    const CborValue* ktyValue = cose.find(cose::kKty);
    const CborValue* crvValue = cose.find(cose::kCrv);
    // alg is the one member that may be left out; when present it still has to be an integer with
    // the expected value.
    const CborValue* algValue = cose.find(cose::kAlg);
    const CborValue* x = cose.find(cose::kX);
    const CborValue* y = cose.find(cose::kY);
    if (ktyValue == nullptr || crvValue == nullptr || x == nullptr || y == nullptr)
        return status::kMissingParameter;
    if (!ktyValue->asInt(kty) || !crvValue->asInt(crv) || x->type != CborValue::Type::Bytes
        || y->type != CborValue::Type::Bytes || (algValue != nullptr && !algValue->asInt(alg)))
        return status::kCborUnexpectedType;
    // The coordinate sizes are compared before the bytes are handed on, since sharedSecret()
    // receives bare pointers without lengths.
    if (kty != cose::kKtyEc2 || crv != cose::kCrvP256 || (algValue != nullptr && alg != cose::kAlgEcdhEsHkdf256)
        || x->bytes.size() != cose::kCoordinateSize || y->bytes.size() != cose::kCoordinateSize)
        return status::kInvalidParameter;
    return own.sharedSecret(x->bytes.data(), y->bytes.data(), secret) ? status::kOk : status::kInvalidParameter;
}

// Wipes the shared secret when the request is done, whichever way it ends.
struct SecretOnStack {
    std::uint8_t bytes[kSharedSecretSize] = {};
    // OPENSSL_cleanse is used because a plain memset on memory about to go out of scope may be
    // optimised away.
    ~SecretOnStack() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

}  // namespace

// The parameters of a clientPin request after their types were checked. The pointers refer into
// the decoded tree that clientPin() holds on its stack, so they must not be kept after that call.
// A null pointer means the parameter was left out.
struct SoftCtap2::PinRequest {
    const CborValue* keyAgreement = nullptr;
    const Bytes* pinAuth = nullptr;
    const Bytes* newPinEnc = nullptr;
    const Bytes* pinHashEnc = nullptr;
    const CborValue* permissions = nullptr;
    const CborValue* rpId = nullptr;
};

// A session must exist before the first request, as key agreement and PIN tokens both rely on it.
SoftCtap2::SoftCtap2() { renewSession(); }

// Overwrites the PIN hash, the token and each private key before their memory is released.
SoftCtap2::~SoftCtap2() {
    OPENSSL_cleanse(state_.pinHash.data(), state_.pinHash.size());
    OPENSSL_cleanse(pinToken_.data(), pinToken_.size());
    for (SoftCredential& c : state_.credentials) OPENSSL_cleanse(c.privateKey.data(), c.privateKey.size());
}

// Starts a new session: platforms holding the old public key or token have to fetch new ones. Runs
// at construction, at each power cycle and after a reset. The persistent retry counter is left
// alone here, so a new session lifts the block after consecutive mismatches but does not give back
// spent tries.
void SoftCtap2::renewSession() {
    keyAgreementKey_.regenerate();
    if (RAND_bytes(pinToken_.data(), static_cast<int>(pinToken_.size())) != 1) pinToken_.fill(0);
    // Until getPinToken() hands the token out, it carries no permissions and is bound to no
    // relying party.
    tokenPermissions_ = 0;
    tokenRpId_.clear();
    consecutiveMismatches_ = 0;
    listing_ = Listing::None;
}

// A touch that was being waited for is dropped, so a later finishTouch() answers with an error.
// state_ is kept, as on a real key that is unplugged.
void SoftCtap2::powerCycle() {
    renewSession();
    awaitingTouch_ = false;
}

// Replaces the persistent state as a whole and marks it as changed. The old hash is wiped before
// it is overwritten. The session is not renewed here.
void SoftCtap2::setState(const SoftFidoState& state) {
    OPENSSL_cleanse(state_.pinHash.data(), state_.pinHash.size());
    state_ = state;
    // Keeps the rule that a state without a PIN holds no leftover hash, whatever the caller passed
    // in.
    if (!state_.pinSet) state_.pinHash.fill(0);
    stateChanged_ = true;
}

// Reading the flag clears it, so one change is reported once. A caller that gets true has to save
// then, or the news is lost until the next change.
bool SoftCtap2::takeStateChanged() {
    const bool changed = stateChanged_;
    stateChanged_ = false;
    return changed;
}

// Entry point for a single request: command byte first, CBOR parameters after it. Either
// step.reply is the answer, or step.awaitingTouch is set and the answer comes from finishTouch().
SoftCtap2::Step SoftCtap2::handle(const std::uint8_t* request, std::size_t size) {
    Step step;
    if (request == nullptr || size == 0 || size > kMaxCborMessage) {
        step.reply = statusOnly(status::kInvalidLength);
        return step;
    }
    // Recorded before any further check, so requests refused during a pending touch or with an
    // unknown command are kept too. Those of invalid length are not.
    if (received_.size() < kMaxRecordedRequests) received_.emplace_back(request, request + size);
    if (awaitingTouch_) {
        step.reply = statusOnly(status::kOther);   // the transport keeps the channel busy meanwhile
        return step;
    }

    const std::uint8_t command = request[0];
    // For a request of one byte this points just past its end, which is fine as long as paramSize,
    // then 0, is respected.
    const std::uint8_t* params = request + 1;
    const std::size_t paramSize = size - 1;
    // Listing relying parties or credentials goes on only while nothing else comes between.
    if (command != cmd::kCredentialManagement && command != cmd::kCredentialManagementPreview)
        listing_ = Listing::None;
    switch (command) {
    case cmd::kMakeCredential:
        step = makeCredential(params, paramSize);
        break;
    case cmd::kCredentialManagement:
    case cmd::kCredentialManagementPreview:
        step.reply = credentialManagement(params, paramSize);
        break;
    case cmd::kAuthenticatorConfig:
        step.reply = authenticatorConfig(params, paramSize);
        break;
    case cmd::kGetInfo:
        step.reply = paramSize == 0 ? getInfo() : statusOnly(status::kInvalidLength);
        break;
    case cmd::kClientPin:
        step.reply = clientPin(params, paramSize);
        break;
    case cmd::kReset:
        // Stray parameters are reported before the permission to reset is looked at. Nothing is
        // erased yet: the request only starts the wait, and finishTouch() does the erasing.
        if (paramSize != 0)
            step.reply = statusOnly(status::kInvalidLength);
        else if (state_.refuseReset || !resetWindowOpen_)
            step.reply = statusOnly(status::kNotAllowed);
        else {
            // Both flags are needed: the one in step tells the caller to wait, the member makes
            // handle() refuse other requests until the touch ends.
            step.awaitingTouch = awaitingTouch_ = true;
            touchFor_ = TouchFor::Reset;
        }
        break;
    default:
        step.reply = statusOnly(status::kInvalidCommand);
        break;
    }
    return step;
}

// Ends the wait begun by handle() and produces the delayed reply. touchFor_ says which operation
// was waiting; when it is neither making a credential nor a selection, the rest of the method
// carries out the reset.
Bytes SoftCtap2::finishTouch(TouchOutcome outcome) {
    if (!awaitingTouch_) return statusOnly(status::kOther);
    // Cleared before the outcome is examined, so every way out leaves the key ready for the next
    // request.
    awaitingTouch_ = false;
    switch (outcome) {
    case TouchOutcome::Cancelled:
        return statusOnly(status::kKeepaliveCancel);
    case TouchOutcome::TimedOut:
        // The same timeout has two statuses, depending on whether a reset or another operation was
        // waiting.
        return statusOnly(touchFor_ == TouchFor::Reset ? status::kUserActionTimeout : status::kOperationDenied);
    case TouchOutcome::Touched:
        break;
    }
    if (touchFor_ == TouchFor::MakeCredential) return finishMakeCredential();
    // The touch only served to pick this key, so the reply is an error that tells the platform
    // whether a PIN exists.
    if (touchFor_ == TouchFor::Selection) return statusOnly(state_.pinSet ? status::kPinInvalid : status::kPinNotSet);
    // From here on the reset is carried out. PIN, retries, PIN policy and credentials return to
    // their starting values, while refuseReset, credentialManagement and signCount keep theirs.
    OPENSSL_cleanse(state_.pinHash.data(), state_.pinHash.size());
    state_.pinSet = false;
    state_.pinCodePoints = 0;
    state_.retries = pin::kMaxRetries;
    state_.minPinLength = pin::kMinPinCodePoints;
    state_.forcePinChange = false;
    state_.alwaysUv = false;
    // The keys are wiped before clear(), which would free their memory without overwriting it.
    for (SoftCredential& c : state_.credentials) OPENSSL_cleanse(c.privateKey.data(), c.privateKey.size());
    state_.credentials.clear();
    stateChanged_ = true;
    // A token issued under the erased PIN must not outlive it.
    renewSession();
    return statusOnly(status::kOk);
}

// Describes the key in one of two shapes, chosen by state_.credentialManagement: a short one for a
// CTAP 2.0 key, and a longer one that adds the CTAP 2.1 members and options.
Bytes SoftCtap2::getInfo() const {
    const bool current = state_.credentialManagement;
    CborWriter w;
    // CBOR maps announce their size up front, so this count has to match the members written
    // below: five are common to both shapes, and the longer one adds extensions here and eight
    // more at the end. Adding a member means raising the number, or the reply cannot be decoded.
    w.map(current ? 14 : 5);
    w.unsignedInt(info::kVersions);
    if (current) {
        w.array(3);
        w.text("FIDO_2_0");
        w.text("FIDO_2_1_PRE");
        w.text("FIDO_2_1");
        w.unsignedInt(info::kExtensions);
        w.array(1);
        w.text(credprotect::kName);
    } else {
        w.array(1);
        w.text("FIDO_2_0");
    }
    w.unsignedInt(info::kAaguid);
    w.bytes(kSoftAaguid.data(), kSoftAaguid.size());
    w.unsignedInt(info::kOptions);
    // canonical order: shorter keys first, then byte by byte
    w.map(current ? 10 : 3);
    // The options map has its own count, 3 or 10. A new option must raise it and go to its
    // canonical place.
    w.text("rk");
    w.boolean(true);
    w.text("up");
    w.boolean(true);
    if (current) {
        w.text("plat");
        w.boolean(false);
        w.text("alwaysUv");
        w.boolean(state_.alwaysUv);
        w.text("credMgmt");
        w.boolean(true);
        w.text("authnrCfg");
        w.boolean(true);
    }
    // Follows authnrCfg because both names have nine letters and 'a' sorts before 'c'; the shorter
    // names come earlier.
    w.text("clientPin");
    w.boolean(state_.pinSet);
    if (current) {
        w.text("pinUvAuthToken");
        w.boolean(true);
        w.text("setMinPINLength");
        w.boolean(true);
        w.text("credentialMgmtPreview");
        w.boolean(true);
    }
    w.unsignedInt(info::kMaxMsgSize);
    w.unsignedInt(kMaxCborMessage);
    w.unsignedInt(info::kPinProtocols);
    w.array(1);
    w.unsignedInt(pin::kProtocolOne);
    if (!current) return okWith(w);

    w.unsignedInt(info::kMaxCredentialCountInList);
    w.unsignedInt(kMaxCredentialCountInList);
    w.unsignedInt(info::kMaxCredentialIdLength);
    w.unsignedInt(kMaxCredentialIdLength);
    w.unsignedInt(info::kTransports);
    w.array(1);
    w.text("usb");
    w.unsignedInt(info::kAlgorithms);
    w.array(1);
    w.map(2);
    w.text("alg");
    w.integer(kAlgEs256);
    w.text("type");
    w.text("public-key");
    w.unsignedInt(info::kForcePinChange);
    w.boolean(state_.forcePinChange);
    w.unsignedInt(info::kMinPinLength);
    w.unsignedInt(state_.minPinLength);
    w.unsignedInt(info::kFirmwareVersion);
    w.unsignedInt(kFirmwareVersion);
    w.unsignedInt(info::kRemainingDiscoverableCredentials);
    // std::min keeps the unsigned subtraction from wrapping to a huge number if the state holds
    // more credentials than the limit.
    w.unsignedInt(kMaxResidentCredentials - std::min(kMaxResidentCredentials, state_.credentials.size()));
    return okWith(w);
}

// Decodes the parameters, checks the types of all known ones, and only then picks the subcommand.
// A badly typed parameter is thus refused even when the chosen subcommand would not use it.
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
    // The protocol is optional at this point, but a given one is always checked.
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
    request.permissions = root.find(pin::kReqPermissions);
    request.rpId = root.find(pin::kReqRpId);
    if ((request.keyAgreement != nullptr && request.keyAgreement->type != CborValue::Type::Map)
        || (pinAuth != nullptr && pinAuth->type != CborValue::Type::Bytes)
        || (newPinEnc != nullptr && newPinEnc->type != CborValue::Type::Bytes)
        || (pinHashEnc != nullptr && pinHashEnc->type != CborValue::Type::Bytes)
        || (request.permissions != nullptr && request.permissions->type != CborValue::Type::Unsigned)
        || (request.rpId != nullptr && request.rpId->type != CborValue::Type::Text))
        return statusOnly(status::kCborUnexpectedType);
    request.pinAuth = bytesParam(pinAuth);
    request.newPinEnc = bytesParam(newPinEnc);
    request.pinHashEnc = bytesParam(pinHashEnc);

    // Reading the retry counter needs no cryptography and so no protocol. This test precedes the
    // switch, so an unknown subcommand without a protocol reports a missing parameter, not an
    // invalid one.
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
        return getPinToken(request, pin::kLegacyPermissions);
    case pin::kGetPinUvAuthTokenUsingPinWithPermissions:
        if (!state_.credentialManagement) return statusOnly(status::kInvalidParameter);   // a CTAP 2.0 key
        if (request.permissions == nullptr) return statusOnly(status::kMissingParameter);
        if (request.permissions->number == 0) return statusOnly(status::kInvalidParameter);
        // One bit outside the grantable set refuses the whole request; the permitted bits are not
        // granted on their own.
        if ((request.permissions->number & ~pin::kGrantablePermissions) != 0)
            return statusOnly(status::kUnauthorizedPermission);
        return getPinToken(request, request.permissions->number);
    default:
        return statusOnly(status::kInvalidParameter);
    }
}

// Sends the public half of the session key as a COSE_Key. The platform combines it with its own
// key, and sharedSecretWith() reaches the same secret from the other side.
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

// Sets the first PIN. With no old PIN to prove, the request is authenticated by an HMAC keyed with
// the shared secret.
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
    // The length is tested first because sameBytes() reads sizeof mac bytes from the request. A
    // wrong MAC costs no try, as no PIN has been compared.
    if (request.pinAuth->size() != pin::kPinAuthSize || !sameBytes(mac, request.pinAuth->data(), sizeof mac))
        return statusOnly(status::kPinAuthInvalid);

    // storeNewPin() writes the precise status into result, so its return value is not needed here.
    std::uint8_t result = status::kOk;
    storeNewPin(secret.bytes, *request.newPinEnc, result);
    return statusOnly(result);
}

// Replaces the PIN after the old one was proved. The order matters: blocked states are refused
// before any cryptography, the MAC is verified before a try is spent, and the new PIN is decrypted
// only once the old one matched.
Bytes SoftCtap2::changePin(const PinRequest& request) {
    if (request.keyAgreement == nullptr || request.pinAuth == nullptr || request.newPinEnc == nullptr
        || request.pinHashEnc == nullptr)
        return statusOnly(status::kMissingParameter);
    if (!state_.pinSet) return statusOnly(status::kPinNotSet);
    if (state_.retries == 0) return statusOnly(status::kPinBlocked);
    // Unlike spent retries, this block belongs to the session and ends with a power cycle.
    if (consecutiveMismatches_ >= pin::kMaxConsecutiveMismatches) return statusOnly(status::kPinAuthBlocked);
    if (request.newPinEnc->size() != pin::kPaddedPinSize || request.pinHashEnc->size() != pin::kPinHashSize)
        return statusOnly(status::kInvalidParameter);

    SecretOnStack secret;
    const std::uint8_t st = sharedSecretWith(keyAgreementKey_, *request.keyAgreement, secret.bytes);
    if (st != status::kOk) return statusOnly(st);

    // pinAuth covers newPinEnc || pinHashEnc.
    Bytes authenticated(*request.newPinEnc);
    // The encrypted PIN of 64 bytes and the encrypted hash of 16 make 80 bytes under one MAC, so
    // neither can be exchanged without the other.
    authenticated.insert(authenticated.end(), request.pinHashEnc->begin(), request.pinHashEnc->end());
    std::uint8_t mac[pin::kPinAuthSize];
    if (!hmacSha256Left16(secret.bytes, authenticated.data(), authenticated.size(), mac))
        return statusOnly(status::kOther);
    if (request.pinAuth->size() != pin::kPinAuthSize || !sameBytes(mac, request.pinAuth->data(), sizeof mac))
        return statusOnly(status::kPinAuthInvalid);

    // A match has already restored the retries, and they stay restored even if the new PIN is then
    // refused by policy.
    const std::uint8_t check = checkPinHash(secret.bytes, *request.pinHashEnc);
    if (check != status::kOk) return statusOnly(check);
    std::uint8_t result = status::kOk;
    storeNewPin(secret.bytes, *request.newPinEnc, result);
    return statusOnly(result);
}

// getPinToken gives the token of this power cycle with the permissions a CTAP 2.0 token has;
// getPinUvAuthTokenUsingPinWithPermissions renews it first and gives the ones asked for,
// bound to the relying party when one is named.
Bytes SoftCtap2::getPinToken(const PinRequest& request, std::uint64_t permissions) {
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
    // The PIN was right, but the holder must set a new one before the key is used.
    if (state_.forcePinChange) return statusOnly(status::kPinPolicyViolation);

    const bool withPermissions = request.permissions != nullptr;
    if (withPermissions && RAND_bytes(pinToken_.data(), static_cast<int>(pinToken_.size())) != 1)
        return statusOnly(status::kOther);
    // Permissions are replaced, not added to: the latest issue decides what the token may do.
    tokenPermissions_ = permissions;
    // Without a named relying party the binding is emptied, so one left from an earlier issue does
    // not linger.
    tokenRpId_ = withPermissions && request.rpId != nullptr ? textOf(*request.rpId) : std::string();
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
    // The try is spent before the comparison and given back only on a match. With 3 left, a wrong
    // PIN leaves 2, and a right one restores the maximum. A failed decryption also leaves the try
    // spent.
    state_.retries = state_.retries > 0 ? state_.retries - 1 : 0;
    stateChanged_ = true;
    std::uint8_t pinHash[pin::kPinHashSize];
    if (!aes256CbcZeroIv(false, secret, pinHashEnc.data(), pinHashEnc.size(), pinHash)) return status::kOther;
    const bool match = sameBytes(pinHash, state_.pinHash.data(), sizeof pinHash);
    OPENSSL_cleanse(pinHash, sizeof pinHash);
    if (!match) {
        // After a mismatch the platform's shared secret is stale, and it must ask for the key
        // agreement key again before the next try.
        keyAgreementKey_.regenerate();
        ++consecutiveMismatches_;
        // Tested before the session block, because running out of retries is the lasting condition
        // and a power cycle does not lift it.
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
    // Stands unless a later step sets something more exact, so a failed decryption or hash ends as
    // kOther.
    result = status::kOther;
    if (newPinEnc.size() == sizeof padded && aes256CbcZeroIv(false, secret, newPinEnc.data(), sizeof padded, padded)) {
        // The PIN ends at the first zero byte, and whatever follows is ignored. If there is none,
        // all 64 bytes count as the PIN.
        const auto* end = static_cast<const std::uint8_t*>(std::memchr(padded, 0, sizeof padded));
        const std::size_t length = end == nullptr ? sizeof padded : static_cast<std::size_t>(end - padded);
        // Code points: every byte that does not continue a UTF-8 sequence starts one.
        const auto codePoints = static_cast<std::size_t>(
            std::count_if(padded, padded + length, [](std::uint8_t b) { return (b & 0xC0) != 0x80; }));
        // The minimum counts characters while the maximum counts bytes. "café" is five bytes, 63
        // 61 66 C3 A9; A9 continues the character begun by C3, so it has four code points.
        if (codePoints < state_.minPinLength || length > pin::kMaxPinBytes) {
            result = status::kPinPolicyViolation;
        } else if (sha256(padded, length, digest)) {
            // A forced change takes a PIN other than the one the holder was given.
            if (state_.pinSet && state_.forcePinChange && sameBytes(digest, state_.pinHash.data(), state_.pinHash.size())) {
                result = status::kPinPolicyViolation;
            } else {
                // Only the leading part of the digest that fits pinHash is kept, the same part the
                // platform sends encrypted to checkPinHash(). The comparison above had to come
                // first, as this overwrites the old hash.
                std::memcpy(state_.pinHash.data(), digest, state_.pinHash.size());
                state_.pinSet = true;
                // Stored separately since the length cannot be recovered from the hash.
                state_.pinCodePoints = codePoints;
                state_.forcePinChange = false;
                state_.retries = pin::kMaxRetries;
                stateChanged_ = true;
                result = status::kOk;
                ok = true;
            }
        }
    }
    OPENSSL_cleanse(padded, sizeof padded);
    OPENSSL_cleanse(digest, sizeof digest);
    return ok;
}

// Writes each setting as short text. Entries already in out are overwritten but never removed, so
// the map should not hold credentials from an earlier, longer list.
void SoftCtap2::saveState(NameValues& out) const {
    out[kStatePinHash] = state_.pinSet ? hex::encode(state_.pinHash.data(), state_.pinHash.size(), hex::Case::Lower) : kNoPin;
    out[kStateRetries] = std::to_string(state_.retries);
    out[kStateRefuseReset] = state_.refuseReset ? "1" : "0";
    out[kStateCredentialManagement] = state_.credentialManagement ? "1" : "0";
    out[kStateSignCount] = std::to_string(state_.signCount);
    out[kStatePinLength] = std::to_string(state_.pinCodePoints);
    out[kStateMinPinLength] = std::to_string(state_.minPinLength);
    out[kStateForcePinChange] = state_.forcePinChange ? "1" : "0";
    out[kStateAlwaysUv] = state_.alwaysUv ? "1" : "0";
    for (std::size_t i = 0; i < state_.credentials.size(); ++i) {
        // Two digits make the names sort by number: 2 becomes "02" and stays before "10". This
        // holds for places below 100.
        const std::string place = (i < 10 ? "0" : "") + std::to_string(i);
        out[kStateCredentialPrefix + place] = credentialLine(state_.credentials[i]);
    }
}

// Builds a separate state and installs it only when every entry has been accepted, so a refused
// file leaves the current state as it was. Entries that are absent keep their defaults.
bool SoftCtap2::loadState(const NameValues& in) {
    SoftFidoState loaded;
    // Wipes the temporary hash on every return. It is declared after loaded and so destroyed
    // before it, while the reference is still valid.
    struct Wipe {
        SoftFidoState& s;
        ~Wipe() { OPENSSL_cleanse(s.pinHash.data(), s.pinHash.size()); }
    } wipeLoaded{loaded};

    if (auto it = in.find(kStatePinHash); it != in.end() && it->second != kNoPin) {
        if (!hex::decodeInto(it->second, loaded.pinHash.data(), loaded.pinHash.size())) return false;
        loaded.pinSet = true;
    }
    if (auto it = in.find(kStateRetries); it != in.end()) {
        const std::string& text = it->second;
        // One character is compared directly, which relies on the maximum being a single digit.
        if (text.size() != 1 || text[0] < '0' || text[0] > '0' + pin::kMaxRetries) return false;
        loaded.retries = text[0] - '0';
    }
    const std::pair<const char*, bool*> flags[] = {{kStateRefuseReset, &loaded.refuseReset},
                                                   {kStateCredentialManagement, &loaded.credentialManagement},
                                                   {kStateForcePinChange, &loaded.forcePinChange},
                                                   {kStateAlwaysUv, &loaded.alwaysUv}};
    for (const auto& [name, flag] : flags) {
        if (auto it = in.find(name); it != in.end()) {
            // Only "0" and "1" are accepted; other text fails the load rather than counting as
            // false.
            if (it->second != "0" && it->second != "1") return false;
            *flag = it->second == "1";
        }
    }
    std::uint64_t number = 0;
    if (auto it = in.find(kStateSignCount); it != in.end()) {
        if (!numberFrom(it->second, 0, 999999999, number)) return false;
        loaded.signCount = static_cast<std::uint32_t>(number);
    }
    if (auto it = in.find(kStatePinLength); it != in.end()) {
        if (!numberFrom(it->second, 0, pin::kMaxPinBytes, number)) return false;
        // A length without a PIN has no meaning and is dropped, whatever the file says.
        loaded.pinCodePoints = loaded.pinSet ? static_cast<std::size_t>(number) : 0;
    }
    if (auto it = in.find(kStateMinPinLength); it != in.end()) {
        if (!numberFrom(it->second, pin::kMinPinCodePoints, pin::kMaxPinBytes, number)) return false;
        loaded.minPinLength = static_cast<std::size_t>(number);
    }
    // Done after both entries were read, because a forced change needs a PIN to replace.
    loaded.forcePinChange = loaded.forcePinChange && loaded.pinSet;
    // Credentials in the order of their places; the map keeps names sorted, 00 before 01.
    for (auto it = in.lower_bound(kStateCredentialPrefix);
         it != in.end() && it->first.compare(0, std::strlen(kStateCredentialPrefix), kStateCredentialPrefix) == 0;
         ++it) {
        SoftCredential c;
        // The limit is checked before the line is parsed, so a file with one credential too many
        // is refused, not cut short.
        if (loaded.credentials.size() >= kMaxResidentCredentials || !credentialFromLine(it->second, c)) {
            // The Wipe guard covers only the PIN hash, so the private keys gathered so far are
            // cleared here.
            for (SoftCredential& kept : loaded.credentials) OPENSSL_cleanse(kept.privateKey.data(), kept.privateKey.size());
            return false;
        }
        loaded.credentials.push_back(std::move(c));
    }
    // Goes through setState(), which also marks the state as changed; takeStateChanged() therefore
    // reports true after a load.
    setState(loaded);
    return true;
}

}  // namespace sim
