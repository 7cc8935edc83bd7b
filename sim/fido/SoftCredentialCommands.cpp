// authenticatorMakeCredential and authenticatorCredentialManagement of the simulated
// authenticator, as a CTAP 2.1 key answers them.
#include "sim/fido/CredentialKey.h"
#include "sim/fido/CtapReply.h"
#include "sim/fido/PinProtocolOne.h"
#include "sim/fido/SoftCtap2.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>

namespace sim {

using namespace ctap;

namespace {

// Validates a request to create a credential, waits for the user's touch before making it, and
// lists, deletes or renames the credentials kept in state_. Creation has two halves:
// makeCredential checks everything and parks the result in the pending fields, and
// finishMakeCredential later turns those into a key pair, a signed answer and perhaps a stored
// credential. Management requests are checked against the PIN token, then work on
// state_.credentials directly. Listings run over several requests, with listing_, listed_ and
// listedNext_ holding the position between them. Whatever alters the stored state sets
// stateChanged_.
constexpr char kPublicKeyType[] = "public-key";
constexpr char kAttestationFormat[] = "packed";

// A name as the key keeps it: at most kMaxNameLength bytes, cut before a UTF-8 sequence
// that would not fit whole.
std::string keptName(const CborValue* value) {
    // An absent name becomes an empty string, which the writers below take as "leave this member
    // out".
    if (value == nullptr) return std::string();
    std::size_t size = std::min(value->bytes.size(), kMaxNameLength);
    // The byte at the cut tells whether a character is split: while it is a continuation byte
    // (10xxxxxx), the cut moves back to the lead byte. If a three-byte character starts two bytes
    // before the limit, size drops by two and the whole character goes. A name that fits is not
    // looked at.
    if (size < value->bytes.size())
        while (size > 0 && (value->bytes[size] & 0xC0) == 0x80) --size;
    return std::string(value->bytes.begin(), value->bytes.begin() + static_cast<std::ptrdiff_t>(size));
}

// An empty result means that hashing failed, so a caller that needs the hash must test for it.
Bytes rpIdHash(const std::string& rpId) {
    Bytes hash(kSha256Size);
    if (!sha256(reinterpret_cast<const std::uint8_t*>(rpId.data()), rpId.size(), hash.data())) hash.clear();
    return hash;
}

// Writes the lowest width bytes of value, highest first; anything above them is dropped. The value
// 258 with width 4 gives 00 00 01 02, with width 2 it gives 01 02.
void appendBigEndian(Bytes& out, std::uint64_t value, std::size_t width) {
    for (std::size_t i = width; i > 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * (i - 1))));
}

// COSE_Key of an ES256 public key: {1: 2, 3: -7, -1: 1, -2: x, -3: y}.
bool writePublicKey(CborWriter& w, const Bytes& privateKey) {
    // The public point is worked out from the private key each time, so a credential needs to keep
    // only the private one. On failure nothing has been written to w yet.
    std::uint8_t x[kEs256CoordinateSize], y[kEs256CoordinateSize];
    if (!credentialPublicPoint(privateKey, x, y)) return false;
    w.map(5);
    w.integer(cose::kKty);
    w.integer(cose::kKtyEc2);
    w.integer(cose::kAlg);
    w.integer(kAlgEs256);
    w.integer(cose::kCrv);
    w.integer(cose::kCrvP256);
    w.integer(cose::kX);
    w.bytes(x, sizeof x);
    w.integer(cose::kY);
    w.bytes(y, sizeof y);
    return true;
}

// The count given to map() must equal the pairs that follow, so the test for an empty name appears
// twice and both must stay alike.
void writeRp(CborWriter& w, const SoftCredential& c) {
    w.map(c.rpName.empty() ? 1 : 2);
    w.text("id");
    w.text(c.rpId.c_str());
    if (!c.rpName.empty()) {
        w.text("name");
        w.text(c.rpName.c_str());
    }
}

void writeUser(CborWriter& w, const SoftCredential& c) {
    // The id is always there and each non-empty name adds one: a user with a name but no display
    // name gives a map of 2.
    w.map(1u + (c.userName.empty() ? 0u : 1u) + (c.displayName.empty() ? 0u : 1u));
    w.text("id");
    w.bytes(c.userId);
    if (!c.userName.empty()) {
        w.text("name");
        w.text(c.userName.c_str());
    }
    if (!c.displayName.empty()) {
        w.text("displayName");
        w.text(c.displayName.c_str());
    }
}

// A PublicKeyCredentialDescriptor's id, or nullptr when the value is not one.
const CborValue* descriptorId(const CborValue& descriptor) {
    // Both members must be present and of the right type. The result points into the descriptor,
    // so it lives no longer than the decoded request.
    const CborValue* id = findText(descriptor, "id");
    const CborValue* type = findText(descriptor, "type");
    if (id == nullptr || id->type != CborValue::Type::Bytes || type == nullptr || type->type != CborValue::Type::Text)
        return nullptr;
    return id;
}

// Texts written by CborWriter::text end at the first zero byte; names holding one are cut there.
std::string withoutZero(std::string text) {
    // Cutting before the credential is stored keeps the stored text equal to the text that is
    // later sent.
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

}  // namespace

// Checks a MAC over message made with the current PIN token. It looks at the token's permissions
// but not at the relying party the token is bound to; each caller compares tokenRpId_ itself,
// because the rule differs by command.
std::uint8_t SoftCtap2::checkPinUvAuth(const Bytes& param, const Bytes& message, std::uint64_t permission) const {
    // A token without permissions counts as no token, so even a MAC that matches pinToken_ is
    // refused. The length is settled here because the comparison below reads a fixed number of
    // bytes from param.
    if (tokenPermissions_ == 0 || param.size() != pin::kPinAuthSize) return status::kPinAuthInvalid;
    std::uint8_t mac[pin::kPinAuthSize];
    if (!hmacSha256Left16(pinToken_.data(), message.data(), message.size(), mac)) return status::kOther;
    if (!sameBytes(mac, param.data(), sizeof mac)) return status::kPinAuthInvalid;
    // Tested after the MAC, and answered with the same code as a wrong one.
    if ((tokenPermissions_ & permission) == 0) return status::kPinAuthInvalid;
    return status::kOk;
}

// The caller passes in message whatever precedes the subcommand byte: a prefix for
// authenticatorConfig, nothing for credentialManagement. The request must have been decoded
// successfully from this same params buffer, since subCommand is read without a null test and the
// parameter offsets count from params.
std::uint8_t SoftCtap2::checkSubcommandAuth(const SubcommandRequest& request, const std::uint8_t* params,
                                            Bytes message, std::uint64_t permission) const {
    if (request.pinUvAuthParam == nullptr) return status::kPuatRequired;
    if (request.protocol == nullptr) return status::kMissingParameter;
    if (request.protocol->number != pin::kProtocolOne) return status::kInvalidParameter;
    message.push_back(static_cast<std::uint8_t>(request.subCommand->number));
    // The MAC covers the raw bytes between begin and end, not a fresh encoding of the decoded
    // value, which might differ from what the platform signed. Without parameters the message ends
    // at the subcommand byte.
    if (const CborValue* subParams = request.subCommandParams)
        message.insert(message.end(), params + subParams->begin, params + subParams->end);
    return checkPinUvAuth(request.pinUvAuthParam->bytes, message, permission);
}

// ------------------------------------------------------------------ makeCredential

SoftCtap2::Step SoftCtap2::makeCredential(const std::uint8_t* params, std::size_t size) {
    // The step returned either carries an error reply or has awaitingTouch set; no key is made in
    // this half.
    Step step;
    auto fail = [&step](std::uint8_t code) {
        step.reply = statusOnly(code);
        return step;
    };
    CborValue root;
    if (decodeCbor(params, size, root) != CborResult::Ok) return fail(status::kInvalidCbor);
    if (root.type != CborValue::Type::Map) return fail(status::kCborUnexpectedType);

    const CborValue* clientDataHash = root.find(mc::kClientDataHash);
    const CborValue* rp = root.find(mc::kRp);
    const CborValue* user = root.find(mc::kUser);
    const CborValue* algorithms = root.find(mc::kPubKeyCredParams);
    const CborValue* excludeList = root.find(mc::kExcludeList);
    const CborValue* extensions = root.find(mc::kExtensions);
    const CborValue* options = root.find(mc::kOptions);
    const CborValue* pinUvAuthParam = root.find(mc::kPinUvAuthParam);
    const CborValue* protocol = root.find(mc::kPinUvAuthProtocol);
    if (clientDataHash == nullptr || rp == nullptr || user == nullptr || algorithms == nullptr)
        return fail(status::kMissingParameter);
    // Optional members that are absent pass this check, so the code below still tests them for
    // null before use.
    if (!isType(clientDataHash, CborValue::Type::Bytes) || !isType(rp, CborValue::Type::Map)
        || !isType(user, CborValue::Type::Map) || !isType(algorithms, CborValue::Type::Array)
        || !isType(excludeList, CborValue::Type::Array) || !isType(extensions, CborValue::Type::Map)
        || !isType(options, CborValue::Type::Map)
        || !isType(pinUvAuthParam, CborValue::Type::Bytes) || !isType(protocol, CborValue::Type::Unsigned))
        return fail(status::kCborUnexpectedType);

    const CborValue* rpId = findText(*rp, "id");
    const CborValue* rpName = findText(*rp, "name");
    const CborValue* userId = findText(*user, "id");
    const CborValue* userName = findText(*user, "name");
    const CborValue* displayName = findText(*user, "displayName");
    if (rpId == nullptr || userId == nullptr) return fail(status::kMissingParameter);
    if (!isType(rpId, CborValue::Type::Text) || !isType(rpName, CborValue::Type::Text)
        || !isType(userId, CborValue::Type::Bytes) || !isType(userName, CborValue::Type::Text)
        || !isType(displayName, CborValue::Type::Text))
        return fail(status::kCborUnexpectedType);
    if (clientDataHash->bytes.size() != mc::kClientDataHashSize) return fail(status::kInvalidLength);
    if (rpId->bytes.empty() || rpId->bytes.size() > kMaxRpIdLength || userId->bytes.empty()
        || userId->bytes.size() > kMaxUserIdLength)
        return fail(status::kInvalidLength);

    // An empty pinUvAuthParam asks which key the user touches; once touched, the answer tells
    // the PIN state.
    if (pinUvAuthParam != nullptr && pinUvAuthParam->bytes.empty()) {
        // This comes before the protocol, algorithm and option checks, so such a request needs
        // none of those to be valid. The pending credential fields are left as they are, and
        // touchFor_ tells the two kinds of wait apart.
        touchFor_ = TouchFor::Selection;
        step.awaitingTouch = awaitingTouch_ = true;
        return step;
    }
    if (pinUvAuthParam != nullptr && protocol == nullptr) return fail(status::kMissingParameter);
    if (protocol != nullptr && protocol->number != pin::kProtocolOne) return fail(status::kInvalidParameter);

    bool es256 = false;
    // The list is walked to its end even after a match, so a malformed later entry still fails the
    // request. Well-formed entries for other algorithms are passed over: a list of -257 and -7 is
    // accepted because of the second.
    for (const CborValue& p : algorithms->items) {
        const CborValue* alg = findText(p, "alg");
        const CborValue* type = findText(p, "type");
        std::int64_t value = 0;
        if (alg == nullptr || type == nullptr || type->type != CborValue::Type::Text || !alg->asInt(value))
            return fail(status::kCborUnexpectedType);
        if (textOf(*type) == kPublicKeyType && value == kAlgEs256) es256 = true;
    }
    if (!es256) return fail(status::kUnsupportedAlgorithm);

    bool resident = false;
    if (options != nullptr) {
        const CborValue* rk = findText(*options, "rk");
        const CborValue* up = findText(*options, "up");
        const CborValue* uv = findText(*options, "uv");
        if (!isType(rk, CborValue::Type::Bool) || !isType(up, CborValue::Type::Bool)
            || !isType(uv, CborValue::Type::Bool))
            return fail(status::kCborUnexpectedType);
        if (uv != nullptr && uv->flag) return fail(status::kInvalidOption);   // no built-in user verification
        // A credential is always made with a touch, so up may be absent or true but not false.
        if (up != nullptr && !up->flag) return fail(status::kInvalidOption);
        resident = rk != nullptr && rk->flag;
    }

    // credProtect: the level asked for is kept with the credential; other extensions are not served.
    std::uint64_t protection = 0;
    if (const CborValue* asked = extensions != nullptr ? findText(*extensions, credprotect::kName) : nullptr) {
        if (asked->type != CborValue::Type::Unsigned) return fail(status::kCborUnexpectedType);
        // Zero is not an accepted level, which leaves protection == 0 free to mean that the
        // extension was not asked for.
        if (asked->number < credprotect::kUvOptional || asked->number > credprotect::kUvRequired)
            return fail(status::kInvalidParameter);
        protection = asked->number;
    }

    const std::string id = textOf(*rpId);
    bool verified = false;
    // A request with a MAC must pass the check even when no PIN is set. Without one, a set PIN is
    // tested before alwaysUv, so a key with both asks for a token instead of reporting a missing
    // PIN.
    if (pinUvAuthParam != nullptr) {
        const std::uint8_t check =
            checkPinUvAuth(pinUvAuthParam->bytes, clientDataHash->bytes, pin::kPermissionMakeCredential);
        if (check != status::kOk) return fail(check);
        // The first successful use ties the token to one relying party. A token used for
        // example.com is then refused for example.org, and the binding stays even if a later check
        // turns this request down.
        if (!tokenRpId_.empty() && tokenRpId_ != id) return fail(status::kPinAuthInvalid);
        tokenRpId_ = id;   // a token not yet bound is bound to this relying party
        verified = true;
    } else if (state_.pinSet) {
        return fail(status::kPuatRequired);
    } else if (state_.alwaysUv) {
        return fail(status::kPinNotSet);   // every credential needs the PIN, and there is none yet
    }

    if (excludeList != nullptr) {
        for (const CborValue& descriptor : excludeList->items) {
            const CborValue* excluded = descriptorId(descriptor);
            if (excluded == nullptr) return fail(status::kCborUnexpectedType);
            // A match needs both the relying party and the credential id, so an id belonging to
            // another relying party does not exclude.
            for (const SoftCredential& c : state_.credentials)
                if (c.rpId == id && c.id == excluded->bytes) return fail(status::kCredentialExcluded);
        }
    }
    // A full store still takes a credential for a user it already holds at this relying party:
    // finishMakeCredential erases the old one before adding the new, so the count does not grow.
    if (resident && state_.credentials.size() >= kMaxResidentCredentials
        && std::none_of(state_.credentials.begin(), state_.credentials.end(), [&](const SoftCredential& c) {
               return c.rpId == id && c.userId == userId->bytes;
           }))
        return fail(status::kKeyStoreFull);

    // The decoded request is local and gone by the time the user touches, so everything the second
    // half needs is copied into members here.
    pendingCredential_ = SoftCredential{};
    pendingCredential_.rpId = withoutZero(id);
    pendingCredential_.rpName = withoutZero(keptName(rpName));
    pendingCredential_.userId = userId->bytes;
    pendingCredential_.userName = withoutZero(keptName(userName));
    pendingCredential_.displayName = withoutZero(keptName(displayName));
    pendingClientDataHash_ = clientDataHash->bytes;
    pendingResident_ = resident;
    pendingVerified_ = verified;
    pendingProtection_ = protection;
    touchFor_ = TouchFor::MakeCredential;
    step.awaitingTouch = awaitingTouch_ = true;
    return step;
}

// The user touched: the key pair is made, the credential kept when discoverable (in place of
// one the same user had with the same relying party), and the attestation signed with the
// credential's own key.
Bytes SoftCtap2::finishMakeCredential() {
    // Taking the pending credential out and resetting the member means one request's data cannot
    // be used for a second credential.
    SoftCredential c = std::move(pendingCredential_);
    pendingCredential_ = SoftCredential{};
    // When no level was asked for, the credential keeps the default that SoftCredential gives it.
    if (pendingProtection_ != 0) c.protection = pendingProtection_;
    // The id gets its full size first because RAND_bytes fills existing bytes; it returns 1 only
    // on success.
    c.id.assign(kCredentialIdSize, 0);
    if (!newCredentialKey(c.privateKey) || RAND_bytes(c.id.data(), static_cast<int>(c.id.size())) != 1)
        return statusOnly(status::kOther);

    // The authenticator data has no field names, so a reader finds each part by position: hash,
    // flags, counter, AAGUID, id length, id, public key, extension output. The appends below must
    // stay in this order.
    Bytes authData = rpIdHash(c.rpId);
    if (authData.empty()) return statusOnly(status::kOther);
    authData.push_back(static_cast<std::uint8_t>(mc::kFlagUserPresent | mc::kFlagAttestedCredential
                                                 | (pendingVerified_ ? mc::kFlagUserVerified : 0)
                                                 | (pendingProtection_ != 0 ? mc::kFlagExtensionData : 0)));
    // Raised before it is written, so a key whose counter stood at 0 puts 1 in its answer. The
    // counter belongs to the whole key, not to one credential, and a number stays used up even if
    // a later step fails.
    ++state_.signCount;
    stateChanged_ = true;
    appendBigEndian(authData, state_.signCount, 4);
    authData.insert(authData.end(), kSoftAaguid.begin(), kSoftAaguid.end());
    // The id's length goes before it in two bytes, so that a reader knows where the public key
    // begins.
    appendBigEndian(authData, c.id.size(), 2);
    authData.insert(authData.end(), c.id.begin(), c.id.end());
    CborWriter key;
    if (!writePublicKey(key, c.privateKey)) return statusOnly(status::kOther);
    authData.insert(authData.end(), key.data().begin(), key.data().end());
    // This condition must match the one for kFlagExtensionData above, or a reader would miss these
    // bytes or look for ones that are not there.
    if (pendingProtection_ != 0) {   // the extension's output: the level the credential got
        CborWriter extensionOutput;
        extensionOutput.map(1);
        extensionOutput.text(credprotect::kName);
        extensionOutput.unsignedInt(c.protection);
        authData.insert(authData.end(), extensionOutput.data().begin(), extensionOutput.data().end());
    }

    // The signature covers the authenticator data followed by the client data hash. The same
    // authData goes into the answer, so it must not change after this point.
    Bytes signedData(authData);
    signedData.insert(signedData.end(), pendingClientDataHash_.begin(), pendingClientDataHash_.end());
    Bytes signature;
    if (!signEs256(c.privateKey, signedData.data(), signedData.size(), signature)) return statusOnly(status::kOther);

    // The store changes only once the signature exists, so a failure up to here leaves the user's
    // earlier credential in place. Signing also has to come first because push_back moves the
    // private key out of c.
    if (pendingResident_) {
        auto same = std::find_if(state_.credentials.begin(), state_.credentials.end(), [&](const SoftCredential& k) {
            return k.rpId == c.rpId && k.userId == c.userId;
        });
        if (same != state_.credentials.end()) {
            // Wiped before the erase, since erasing alone does not clear the key's memory.
            // OPENSSL_cleanse is used because a plain memset may be optimised away.
            OPENSSL_cleanse(same->privateKey.data(), same->privateKey.size());
            state_.credentials.erase(same);
        }
        state_.credentials.push_back(std::move(c));
    } else {
        // A credential that is not discoverable leaves nothing in state_; its private key is wiped
        // here after its one signature.
        OPENSSL_cleanse(c.privateKey.data(), c.privateKey.size());
    }

    CborWriter w;
    w.map(3);
    w.unsignedInt(mc::kRespFmt);
    w.text(kAttestationFormat);
    w.unsignedInt(mc::kRespAuthData);
    w.bytes(authData);
    w.unsignedInt(mc::kRespAttStmt);
    // The statement holds only the algorithm and the signature. In the packed format, having no
    // certificate marks it as self attestation.
    w.map(2);
    w.text("alg");
    w.integer(kAlgEs256);
    w.text("sig");
    w.bytes(signature);
    return okWith(w);
}

// ------------------------------------------------------------------ credential management

Bytes SoftCtap2::credentialManagement(const std::uint8_t* params, std::size_t size) {
    // The listing is ended first and taken up again only by a matching "next" request, so any
    // other call here ends it, even one that fails to decode. Begin, metadata, next therefore
    // answers kNotAllowed. This matters because listed_ holds positions in the credential vector,
    // which a deletion would shift.
    const Listing listing = listing_;
    listing_ = Listing::None;
    if (!state_.credentialManagement) return statusOnly(status::kInvalidCommand);

    SubcommandRequest request;
    const std::uint8_t decoded = decodeSubcommandRequest(params, size, request);
    if (decoded != status::kOk) return statusOnly(decoded);
    const CborValue* subParams = request.subCommandParams;
    const std::uint64_t sub = request.subCommand->number;

    // These two carry no MAC of their own; they rely on the check made when the listing began.
    // Asking for the next credential during a listing of relying parties is refused.
    if (sub == cm::kEnumerateRpsGetNextRp || sub == cm::kEnumerateCredentialsGetNextCredential) {
        const Listing wanted = sub == cm::kEnumerateRpsGetNextRp ? Listing::RelyingParties : Listing::Credentials;
        if (listing != wanted || listedNext_ >= listed_.size()) return statusOnly(status::kNotAllowed);
        listing_ = listing;
        return nextListed();
    }
    if (sub < cm::kGetCredsMetadata || sub > cm::kUpdateUserInformation) return statusOnly(status::kInvalidSubcommand);

    // Every other subcommand carries LEFT(HMAC(token, subCommand || subCommandParams), 16),
    // the parameters as they were sent.
    const std::uint8_t check =
        checkSubcommandAuth(request, params, Bytes{}, pin::kPermissionCredentialManagement);
    if (check != status::kOk) return statusOnly(check);

    auto& credentials = state_.credentials;
    switch (sub) {
    case cm::kGetCredsMetadata: {
        // The counts cover the whole key, so a token bound to one relying party may not read them.
        if (!tokenRpId_.empty()) return statusOnly(status::kPinAuthInvalid);
        CborWriter w;
        w.map(2);
        w.unsignedInt(cm::kRespExistingCount);
        w.unsignedInt(credentials.size());
        w.unsignedInt(cm::kRespRemainingCount);
        // The min keeps the unsigned subtraction from wrapping: with more credentials stored than
        // the maximum, the answer is 0 and not a huge number.
        w.unsignedInt(kMaxResidentCredentials - std::min(kMaxResidentCredentials, credentials.size()));
        return okWith(w);
    }
    case cm::kEnumerateRpsBegin: {
        if (!tokenRpId_.empty()) return statusOnly(status::kPinAuthInvalid);
        listed_.clear();
        // Keeps the position of the first credential of each relying party. Stored credentials for
        // a, b, a give listed_ = {0, 1}.
        for (std::size_t i = 0; i < credentials.size(); ++i)
            if (std::none_of(listed_.begin(), listed_.end(),
                             [&](std::size_t j) { return credentials[j].rpId == credentials[i].rpId; }))
                listed_.push_back(i);
        // nextListed reads an entry without testing for one, so an empty list must be answered
        // here, before listing_ is set.
        if (listed_.empty()) return statusOnly(status::kNoCredentials);
        listedNext_ = 0;
        listing_ = Listing::RelyingParties;
        return nextListed();
    }
    case cm::kEnumerateCredentialsBegin: {
        if (subParams == nullptr) return statusOnly(status::kMissingParameter);
        const CborValue* hash = subParams->find(cm::kParamRpIdHash);
        if (hash == nullptr) return statusOnly(status::kMissingParameter);
        if (hash->type != CborValue::Type::Bytes) return statusOnly(status::kCborUnexpectedType);
        // The request names the relying party only by its hash, so the token's own id is hashed
        // for the comparison.
        if (!tokenRpId_.empty() && rpIdHash(tokenRpId_) != hash->bytes) return statusOnly(status::kPinAuthInvalid);
        listed_.clear();
        // Here every match is kept: with credentials for a, b, a and the hash of a, listed_
        // becomes {0, 2}.
        for (std::size_t i = 0; i < credentials.size(); ++i)
            if (rpIdHash(credentials[i].rpId) == hash->bytes) listed_.push_back(i);
        if (listed_.empty()) return statusOnly(status::kNoCredentials);
        listedNext_ = 0;
        listing_ = Listing::Credentials;
        return nextListed();
    }
    case cm::kDeleteCredential:
    case cm::kUpdateUserInformation: {
        if (subParams == nullptr) return statusOnly(status::kMissingParameter);
        const CborValue* descriptor = subParams->find(cm::kParamCredentialId);
        const CborValue* user = subParams->find(cm::kParamUser);
        // The user map is required only for an update. This test is what lets the update branch
        // below dereference user.
        if (descriptor == nullptr || (sub == cm::kUpdateUserInformation && user == nullptr))
            return statusOnly(status::kMissingParameter);
        const CborValue* id = descriptorId(*descriptor);
        if (id == nullptr || !isType(user, CborValue::Type::Map)) return statusOnly(status::kCborUnexpectedType);
        auto found = std::find_if(credentials.begin(), credentials.end(),
                                  [&](const SoftCredential& c) { return c.id == id->bytes; });
        if (found == credentials.end()) return statusOnly(status::kNoCredentials);
        // The id is searched for across the whole key, so the token's relying party can be
        // compared only once the credential is found.
        if (!tokenRpId_.empty() && tokenRpId_ != found->rpId) return statusOnly(status::kPinAuthInvalid);
        if (sub == cm::kDeleteCredential) {
            OPENSSL_cleanse(found->privateKey.data(), found->privateKey.size());
            credentials.erase(found);
        } else {
            const CborValue* userId = findText(*user, "id");
            const CborValue* name = findText(*user, "name");
            const CborValue* displayName = findText(*user, "displayName");
            if (userId == nullptr) return statusOnly(status::kMissingParameter);
            if (!isType(userId, CborValue::Type::Bytes) || !isType(name, CborValue::Type::Text)
                || !isType(displayName, CborValue::Type::Text))
                return statusOnly(status::kCborUnexpectedType);
            // The user id identifies the account and cannot be changed, so it must equal the
            // stored one. All checks come before the two assignments, so a refused update changes
            // neither name.
            if (userId->bytes != found->userId) return statusOnly(status::kInvalidParameter);
            // Both names are replaced together: one missing from the request is cleared, not kept.
            found->userName = withoutZero(keptName(name));
            found->displayName = withoutZero(keptName(displayName));
        }
        stateChanged_ = true;
        return statusOnly(status::kOk);
    }
    default:
        return statusOnly(status::kInvalidSubcommand);
    }
}

// The next relying party or credential of the listing; the first answer also gives the total.
Bytes SoftCtap2::nextListed() {
    // Taken before listedNext_ moves on, as is the kind of listing before listing_ may be reset.
    // With two entries, the first call moves listedNext_ to 1 and the second to 2, which ends the
    // listing, so a third request gets kNotAllowed. The caller makes sure that an entry is left.
    const bool first = listedNext_ == 0;
    const bool relyingParties = listing_ == Listing::RelyingParties;
    const SoftCredential& c = state_.credentials[listed_[listedNext_++]];
    if (listedNext_ >= listed_.size()) listing_ = Listing::None;
    CborWriter w;
    if (relyingParties) {
        // Two members, the relying party and its hash, plus the total in the first answer.
        w.map(first ? 3 : 2);
        w.unsignedInt(cm::kRespRp);
        writeRp(w, c);
        w.unsignedInt(cm::kRespRpIdHash);
        w.bytes(rpIdHash(c.rpId));
        if (first) {
            w.unsignedInt(cm::kRespTotalRps);
            w.unsignedInt(listed_.size());
        }
        return okWith(w);
    }
    // User, credential id, public key and protection level make four, and the total makes five in
    // the first answer. The total is written before the protection level, so the count has to be
    // known here.
    w.map(first ? 5 : 4);
    w.unsignedInt(cm::kRespUser);
    writeUser(w, c);
    w.unsignedInt(cm::kRespCredentialId);
    w.map(2);
    w.text("id");
    w.bytes(c.id);
    w.text("type");
    w.text(kPublicKeyType);
    w.unsignedInt(cm::kRespPublicKey);
    // The partly written answer is dropped, and only the status byte goes out.
    if (!writePublicKey(w, c.privateKey)) return statusOnly(status::kOther);
    if (first) {
        w.unsignedInt(cm::kRespTotalCredentials);
        w.unsignedInt(listed_.size());
    }
    w.unsignedInt(cm::kRespCredProtect);
    w.unsignedInt(c.protection);
    return okWith(w);
}

}  // namespace sim
