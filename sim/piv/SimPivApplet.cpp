/*
 * Simulates a PIV card application: it answers APDUs for PIN and PUK handling, data objects, key
 * import and generation, and private-key operations. process first drops whatever short-lived
 * state the command does not carry on, then gathers chained parts or passes the complete data to
 * dispatch, which checks parameters and security status before calling a handler. Handlers share
 * the PIN and management-key status, the slot keys and the objects, and hand long answers to
 * response_ for GET RESPONSE to fetch. A handed-out challenge lives for one following command.
 * saveState and loadState carry the lasting contents, not the session.
 */
#include "sim/piv/SimPivApplet.h"

#include "BuildSettings.h"
#include "SecureWipe.h"
#include "ByteCursor.h"
#include "Hex.h"
#include "sim/piv/PivCrypto.h"
#include "piv/PivSlots.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

namespace sim {

// 48 digits make the 24 bytes of a three-key Triple-DES key. The constructor decodes this text
// without looking at a result, so a bad setting has to stop the build here.
static_assert(hex::isHexOfLength(buildsettings::kDefaultManagementKey, 48),
              "the default management key must be 48 hexadecimal characters");
// ReferenceData::pad gives nothing for a longer text, and the value would then start as eight FF
// bytes instead of the setting.
static_assert(hex::textLength(buildsettings::kDefaultPivPin) <= ReferenceData::kLength &&
                  hex::textLength(buildsettings::kDefaultPivPuk) <= ReferenceData::kLength,
              "the default PIN and PUK hold at most 8 characters");

namespace {

// Instructions.
constexpr std::uint8_t kInsVerify = 0x20;
constexpr std::uint8_t kInsChangeReference = 0x24;
constexpr std::uint8_t kInsResetRetryCounter = 0x2C;
constexpr std::uint8_t kInsGenerateKeyPair = 0x47;
constexpr std::uint8_t kInsGeneralAuthenticate = 0x87;
constexpr std::uint8_t kInsGetResponse = 0xC0;
constexpr std::uint8_t kInsGetData = 0xCB;
constexpr std::uint8_t kInsPutData = 0xDB;
constexpr std::uint8_t kInsImportKey = 0xF3;
constexpr std::uint8_t kInsDeleteObject = 0xF4;
constexpr std::uint8_t kInsSelect = 0xA4;

constexpr std::uint8_t kClaIso = 0x00;
constexpr std::uint8_t kClaChainBit = 0x10;

// Key references and algorithms.
constexpr std::uint8_t kRefPin = 0x80;
constexpr std::uint8_t kRefPuk = 0x81;
constexpr std::uint8_t kRefManagementKey = 0x9B;
constexpr std::uint8_t kAlgTripleDesDefault = 0x00;
constexpr std::uint8_t kAlgTripleDes = 0x03;
constexpr std::uint8_t kAlgRsa2048 = 0x07;
constexpr std::uint8_t kAlgEccP256 = 0x11;
constexpr std::uint8_t kAlgEccP384 = 0x14;
constexpr std::uint8_t kVerifyResetStatus = 0xFF;  // VERIFY P1 FF: forget the PIN verification

// Data objects.
constexpr std::uint16_t kDataObjectSpace = 0x3FFF;
constexpr std::uint8_t kTagList = 0x5C;
constexpr std::uint8_t kTagContainer = 0x53;
constexpr std::uint32_t kTagDiscovery = 0x7E;
// Both ends of this range belong to it. PUT DATA and loadState accept only tags inside it, so the
// discovery object (7E) cannot be written.
constexpr std::uint32_t kFirstPivObject = 0x5FC101;
constexpr std::uint32_t kLastPivObject = 0x5FC123;
constexpr std::size_t kMaxTagLength = 3;

// Key import (F3).
constexpr std::uint8_t kComponentModulus = 0x01;
constexpr std::uint8_t kComponentPrivateExponent = 0x02;
constexpr std::size_t kRsaLength = 256;

// Key generation: the control template AC { 80 01 <algorithm> } in, the public key
// template 7F49 { 81 modulus, 82 exponent } or 7F49 { 86 point } out.
constexpr std::uint8_t kTagGenerationControl = 0xAC;
constexpr std::uint8_t kItemAlgorithm = 0x80;
constexpr std::uint8_t kPublicKeyTag[] = {0x7F, 0x49};
constexpr std::uint8_t kItemModulus = 0x81;
constexpr std::uint8_t kItemPublicExponent = 0x82;
constexpr std::uint8_t kItemPoint = 0x86;

// Dynamic authentication template and its items.
constexpr std::uint8_t kTagAuthTemplate = 0x7C;
constexpr std::uint8_t kItemWitness = 0x80;
constexpr std::uint8_t kItemChallenge = 0x81;
constexpr std::uint8_t kItemResponse = 0x82;
constexpr std::uint8_t kItemExponentiation = 0x85;
constexpr std::size_t kChallengeLength = pivcrypto::kTripleDesBlockLength;

constexpr std::uint16_t kRefDataNotFound = 0x6A88;
constexpr std::uint16_t kNotEnoughMemory = 0x6A84;
constexpr std::uint16_t kChainingNotSupported = 0x6884;

const Bytes kPivAid = {0xA0, 0x00, 0x00, 0x03, 0x08, 0x00, 0x00, 0x10, 0x00, 0x01, 0x00};

// SELECT answer: application property template with the application's PIX (4F) and
// the coexistent tag allocation authority, NIST (79 / 4F A0 00 00 03 08).
const Bytes kPropertyTemplate = {0x61, 0x11, 0x4F, 0x06, 0x00, 0x00, 0x10, 0x00, 0x01, 0x00,
                                 0x79, 0x07, 0x4F, 0x05, 0xA0, 0x00, 0x00, 0x03, 0x08};

// Discovery object: the PIV AID and the PIN usage policy "PIV PIN only".
const Bytes kDiscoveryObject = {0x7E, 0x12, 0x4F, 0x0B, 0xA0, 0x00, 0x00, 0x03, 0x08, 0x00, 0x00,
                                0x10, 0x00, 0x01, 0x00, 0x5F, 0x2F, 0x02, 0x40, 0x00};

// The slots whose keys the card holds: the four and the twenty retired key-management ones.
bool isSlot(std::uint8_t ref) { return piv::findSlot(ref) != nullptr; }

// Gives false for a reference that is no slot, so callers test isSlot first. A slot whose policy
// is Always counts here too and must pass both PIN tests.
bool slotNeedsPin(std::uint8_t ref) {
    const piv::Slot* slot = piv::findSlot(ref);
    return slot && slot->pin != piv::PinPolicy::Never;
}

// The signature key wants the PIN verified right before each use.
bool slotNeedsPinEachUse(std::uint8_t ref) {
    const piv::Slot* slot = piv::findSlot(ref);
    return slot && slot->pin == piv::PinPolicy::Always;
}

bool isAsymmetric(std::uint8_t alg) { return alg == kAlgRsa2048 || alg == kAlgEccP256 || alg == kAlgEccP384; }

// Bytes of an EC key's field: the longest hash its signature takes.
std::size_t ecFieldLength(std::uint8_t alg) { return alg == kAlgEccP384 ? 48 : 32; }
// Anything but P-384 comes out as P-256 in these helpers, so RSA has to be ruled out before they
// are asked about a key.
const char* ecCurveName(std::uint8_t alg) { return alg == kAlgEccP384 ? "P-384" : "P-256"; }
const char* ecStateName(std::uint8_t alg) { return alg == kAlgEccP384 ? "ecP384" : "ecP256"; }

// Both identifiers name the same algorithm, so clients may send either in GENERAL AUTHENTICATE and
// in the management-key import.
bool isTripleDes(std::uint8_t alg) { return alg == kAlgTripleDesDefault || alg == kAlgTripleDes; }

// A GENERAL AUTHENTICATE with the management key (or a chained part of one): the only
// command that may answer the challenge or witness the key handed out.
bool continuesKeyAuthentication(const Apdu& a) {
    // With the chain bit masked out, CLA 00 and CLA 10 both pass, so an answer sent in several
    // parts keeps its challenge until the last one.
    return (a.cla & ~kClaChainBit) == kClaIso && a.ins == kInsGeneralAuthenticate &&
           a.p2 == kRefManagementKey && isTripleDes(a.p1);
}

bool isPivObject(std::uint32_t tag) { return tag >= kFirstPivObject && tag <= kLastPivObject; }

bool isKnownIns(std::uint8_t ins) {
    switch (ins) {
        case kInsVerify: case kInsChangeReference: case kInsResetRetryCounter:
        case kInsGeneralAuthenticate: case kInsGetResponse: case kInsGetData:
        case kInsPutData: case kInsImportKey: case kInsDeleteObject: case kInsGenerateKeyPair:
            return true;
        default:
            return false;
    }
}

// These can need more than the 255 data bytes of a short command: an imported RSA component is 1 +
// 256 = 257 bytes.
bool isChainable(std::uint8_t ins) {
    return ins == kInsPutData || ins == kInsGeneralAuthenticate || ins == kInsImportKey;
}

// P1 is the high byte: 3F and FF give 3FFF.
std::uint16_t p1p2(const Apdu& a) { return static_cast<std::uint16_t>((a.p1 << 8) | a.p2); }

// 0 stands for a command without Le, which PendingResponse serves as 256.
std::size_t expected(const Apdu& a) { return a.hasLe ? a.le : 0; }

// The tries left go into the low digit of the status, as in 63 C2 for two, so a counter has to
// stay below 16.
std::uint16_t triesStatus(const ReferenceData& ref) {
    return static_cast<std::uint16_t>(sw::kVerifyFailed | ref.triesLeft());
}

// Reads the tag list 5C L T..T (1 to 3 tag bytes) that names a data object.
std::optional<std::uint32_t> readTagList(ByteCursor& c) {
    std::uint8_t tag = 0;
    const std::uint8_t* value = nullptr;
    std::size_t length = 0;
    if (!c.readTlv(tag, value, length) || tag != kTagList) return std::nullopt;
    if (length == 0 || length > kMaxTagLength) return std::nullopt;
    // 5C 03 5F C1 02 gives 5FC102 and 5C 01 7E gives 7E. Three bytes at most fit the 32-bit name,
    // and the cursor is left right behind the list for the caller to read on.
    std::uint32_t name = 0;
    for (std::size_t i = 0; i < length; ++i) name = (name << 8) | value[i];
    return name;
}

// The items of a dynamic authentication template 7C.
struct AuthItem {
    // Kept apart from the length, because an empty item (82 00) asks for something and a missing
    // one does not.
    bool present = false;
    // Points into the command data, so a parsed template must not outlive the bytes it was read
    // from.
    const std::uint8_t* value = nullptr;
    std::size_t length = 0;
};
struct AuthTemplate {
    AuthItem witness, challenge, response, exponentiation;
};

std::optional<AuthTemplate> parseAuthTemplate(const Bytes& data) {
    ByteCursor outer(data.data(), data.size());
    std::uint8_t tag = 0;
    const std::uint8_t* body = nullptr;
    std::size_t bodyLength = 0;
    if (!outer.readTlv(tag, body, bodyLength) || tag != kTagAuthTemplate || !outer.atEnd())
        return std::nullopt;
    AuthTemplate t;
    ByteCursor inner(body, bodyLength);
    // 7C 00 passes with no item present; generalAuthenticate refuses it later because no step
    // matches. An item with an unknown tag ends the parse here.
    while (!inner.atEnd()) {
        AuthItem item;
        if (!inner.readTlv(tag, item.value, item.length)) return std::nullopt;
        item.present = true;
        AuthItem* slot = nullptr;
        switch (tag) {
            case kItemWitness: slot = &t.witness; break;
            case kItemChallenge: slot = &t.challenge; break;
            case kItemResponse: slot = &t.response; break;
            case kItemExponentiation: slot = &t.exponentiation; break;
            default: return std::nullopt;
        }
        // A repeated item is refused instead of letting the later one replace the earlier.
        if (slot->present) return std::nullopt;
        *slot = item;
    }
    return t;
}

// 7C 0A <item> 08 <block>: a dynamic authentication template holding one 8-byte item.
Bytes authTemplateOf(std::uint8_t item, const std::uint8_t* block) {
    // Sized once and filled in place (GCC 12 misjudges an insert after a list in optimised builds).
    constexpr std::size_t kHeader = 4;
    Bytes out(kHeader + kChallengeLength);
    out[0] = kTagAuthTemplate;
    out[1] = 2 + kChallengeLength;
    out[2] = item;
    out[3] = kChallengeLength;
    std::copy(block, block + kChallengeLength, out.begin() + kHeader);
    return out;
}

// BER length in its shortest form: 65 becomes 41, 200 becomes 81 C8 and 260 becomes 82 01 04. Two
// length bytes are the longest form written, so the length must not exceed FFFF.
void appendBerLength(Bytes& out, std::size_t length) {
    if (length < 0x80) {
        out.push_back(static_cast<std::uint8_t>(length));
    } else if (length <= 0xFF) {
        out.push_back(0x81);
        out.push_back(static_cast<std::uint8_t>(length));
    } else {
        out.push_back(0x82);
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(length & 0xFF));
    }
}

// 7C L { 82 L value }: what a slot's key worked out.
Bytes responseTemplate(const Bytes& value) {
    // The braces make a vector holding the tag; parentheses would make 130 zero bytes.
    Bytes item{kItemResponse};
    appendBerLength(item, value.size());
    item.insert(item.end(), value.begin(), value.end());
    // The inner item is built first because the outer length counts its header. A 256-byte RSA
    // result gives an item of 260 bytes and a template of 264, which needs one GET RESPONSE after
    // the first 256.
    Bytes out{kTagAuthTemplate};
    appendBerLength(out, item.size());
    out.insert(out.end(), item.begin(), item.end());
    // The item is a second copy of the result, which may be a shared secret or a decrypted block.
    if (!item.empty()) secureWipe(item.data(), item.size());
    return out;
}

// Six digits with leading zeros, since loadState takes only names that decode to three bytes:
// piv.object.5FC102.
std::string objectName(std::uint32_t tag) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "piv.object.%06X", static_cast<unsigned>(tag));
    return buf;
}

// loadState expects the dot right after two slot digits, as in piv.key.9A.modulus, so the width
// here must not change alone.
std::string keyName(std::uint8_t slot, const char* component) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "piv.key.%02X.%s", static_cast<unsigned>(slot), component);
    return buf;
}

// Overwrites the bytes but leaves the size as it is; callers then clear, replace or drop the
// vector.
void wipe(Bytes& b) {
    if (!b.empty()) secureWipe(b.data(), b.size());
}

}  // namespace

SimPivApplet::SimPivApplet()
    : pin_(buildsettings::kDefaultPivPin, kMaxPinTries),
      puk_(buildsettings::kDefaultPivPuk, kMaxPukTries),
      chain_(kMaxCommandData) {
    // Checked at compile time to be 48 hexadecimal digits.
    hex::decodeInto(buildsettings::kDefaultManagementKey, mgmtKey_.data(), mgmtKey_.size());
}

// The PIN, the PUK and the gathered chain data are wiped by their own destructors, which leaves
// the management key and the slot keys to do here.
SimPivApplet::~SimPivApplet() {
    secureWipe(mgmtKey_.data(), mgmtKey_.size());
    clearKeys();
}

void SimPivApplet::clearKeys() {
    // Clearing the map frees the memory without overwriting it, so the private parts are wiped
    // first. The modulus is public and needs no wipe.
    for (auto& [slot, key] : keys_) {
        wipe(key.exponent);
        wipe(key.ecKey);
    }
    keys_.clear();
}

Bytes SimPivApplet::aid() const { return kPivAid; }

Bytes SimPivApplet::select() {
    // Selecting the application again keeps its security status (SP 800-73-4 3.1.1);
    // only what was under way is dropped.
    chain_.clear();
    response_.clear();
    challenge_.reset();
    // Looked at after the clearing, so a SELECT made to fail still drops the chain, the waiting
    // answer and the challenge.
    if (auto forced = faults_.take(kInsSelect)) return respond(*forced);
    return respond(kPropertyTemplate, sw::kOk);
}

void SimPivApplet::deselect() { endSession(); }

// Ends what was earned or under way since selection. The retry counters, keys and objects stay, so
// a blocked PIN is still blocked in the next session.
void SimPivApplet::endSession() {
    pinVerified_ = false;
    pinJustVerified_ = false;
    mgmtAuthenticated_ = false;
    challenge_.reset();
    chain_.clear();
    response_.clear();
}

Bytes SimPivApplet::process(const Apdu& apdu) {
    // A challenge or witness the key handed out answers only the command right after it.
    if (!continuesKeyAuthentication(apdu)) challenge_.reset();
    // A forced status answers before the class, parameter and security checks, and the command is
    // not carried out. Chain, waiting answer and challenge go too, so the next command starts from
    // a plain state.
    if (auto forced = faults_.take(apdu.ins)) {
        chain_.clear();
        response_.clear();
        challenge_.reset();
        return respond(*forced);
    }
    if ((apdu.cla & ~kClaChainBit) != kClaIso) {
        chain_.clear();
        response_.clear();
        return respond(sw::kClaNotSupported);
    }
    // Any other command ends a chain in progress; its data are thrown away.
    if (chain_.pending() && !chain_.continues(apdu)) chain_.clear();
    // Has to come before the clearing below, which would throw away the very answer this command
    // fetches. Any other command that gets past here gives up the rest of a long answer.
    if (apdu.ins == kInsGetResponse) return getResponse(apdu);
    response_.clear();
    if (apdu.chained()) return chainPart(apdu);
    // Gives the gathered data plus this command's, or this command's alone when no chain was
    // pending, so handlers need not know about chaining. The copy may hold a PIN or a key and is
    // wiped once the handler is done.
    Bytes data = chain_.finish(apdu);
    Bytes answer = dispatch(apdu, data);
    wipe(data);
    return answer;
}

Bytes SimPivApplet::chainPart(const Apdu& apdu) {
    // An unknown instruction is reported as such, ahead of the complaint that a known one cannot
    // be chained.
    if (!isKnownIns(apdu.ins)) return respond(sw::kInsNotSupported);
    if (!isChainable(apdu.ins)) return respond(kChainingNotSupported);
    if (auto refused = precondition(apdu)) {
        chain_.clear();
        return respond(*refused);
    }
    if (!chain_.append(apdu)) return respond(kNotEnoughMemory);
    // Nothing is carried out yet; the handler runs when the part without the chain bit arrives.
    return respond(sw::kOk);
}

// What a command needs before its data are looked at: right parameters and security status.
// Checked on every part of a chain, so a refused chain stops at its first command.
std::optional<std::uint16_t> SimPivApplet::precondition(const Apdu& apdu) const {
    // Wrong parameters are reported before a missing authentication, so a client sees the
    // parameter error whatever its security status.
    switch (apdu.ins) {
        case kInsGetData:
            if (p1p2(apdu) != kDataObjectSpace) return sw::kIncorrectP1P2;
            return std::nullopt;
        case kInsPutData:
        case kInsDeleteObject:
            if (p1p2(apdu) != kDataObjectSpace) return sw::kIncorrectP1P2;
            if (!mgmtAuthenticated_) return sw::kSecurityNotSatisfied;
            return std::nullopt;
        case kInsImportKey: {
            // Here P1 names the key and P2 the algorithm, the reverse of GENERAL AUTHENTICATE
            // below. Only RSA-2048 slot keys can be imported; EC keys come from generation.
            const bool mgmt = apdu.p1 == kRefManagementKey && isTripleDes(apdu.p2);
            const bool slot = isSlot(apdu.p1) && apdu.p2 == kAlgRsa2048;
            if (!mgmt && !slot) return sw::kIncorrectP1P2;
            if (!mgmtAuthenticated_) return sw::kSecurityNotSatisfied;
            return std::nullopt;
        }
        case kInsGenerateKeyPair:
            // P1 P2 name only the slot; the algorithm is in the data and is checked by
            // generateKeyPair.
            if (apdu.p1 != 0x00 || !isSlot(apdu.p2)) return sw::kIncorrectP1P2;
            if (!mgmtAuthenticated_) return sw::kSecurityNotSatisfied;
            return std::nullopt;
        case kInsGeneralAuthenticate:
            // The management key needs no earlier status, since this command is how that status is
            // gained.
            if (apdu.p2 == kRefManagementKey)
                return isTripleDes(apdu.p1) ? std::nullopt : std::optional<std::uint16_t>(sw::kIncorrectP1P2);
            if (!isSlot(apdu.p2) || !isAsymmetric(apdu.p1)) return sw::kIncorrectP1P2;
            // Each use takes pinJustVerified_ away but leaves pinVerified_ set, so after one
            // signature this slot asks for a new VERIFY while slots that need the PIN only once go
            // on working.
            if (slotNeedsPinEachUse(apdu.p2) && !pinJustVerified_) return sw::kSecurityNotSatisfied;
            if (slotNeedsPin(apdu.p2) && !pinVerified_) return sw::kSecurityNotSatisfied;
            return std::nullopt;
        // The PIN and PUK commands check their own parameters, and an unknown instruction is
        // turned down in dispatch.
        default:
            return std::nullopt;
    }
}

Bytes SimPivApplet::dispatch(const Apdu& apdu, const Bytes& data) {
    // For a chain this covers the last part, as chainPart has checked only those before it; for a
    // single command it is the one check.
    if (auto refused = precondition(apdu)) return respond(*refused);
    switch (apdu.ins) {
        case kInsVerify: return verify(apdu, data);
        case kInsChangeReference: return changeReferenceData(apdu, data);
        case kInsResetRetryCounter: return resetRetryCounter(apdu, data);
        case kInsGetData: return getData(apdu, data);
        case kInsPutData: return putData(data);
        case kInsDeleteObject: return deleteObject(data);
        case kInsImportKey: return importKey(apdu, data);
        case kInsGeneralAuthenticate: return generalAuthenticate(apdu, data);
        case kInsGenerateKeyPair: return generateKeyPair(apdu, data);
        default: return respond(sw::kInsNotSupported);
    }
}

Bytes SimPivApplet::verify(const Apdu& apdu, const Bytes& data) {
    if (apdu.p1 == kVerifyResetStatus) {
        if (!data.empty()) return respond(sw::kWrongLength);
        pinVerified_ = false;
        pinJustVerified_ = false;
        return respond(sw::kOk);
    }
    if (apdu.p1 != 0x00) return respond(sw::kIncorrectP1P2);
    if (apdu.p2 != kRefPin) return respond(kRefDataNotFound);
    // Costs no try. Success means the PIN is verified in this session; otherwise the status tells
    // the tries left.
    if (data.empty()) {  // status query
        if (pin_.blocked()) return respond(sw::kAuthMethodBlocked);
        return respond(pinVerified_ ? sw::kOk : triesStatus(pin_));
    }
    // check reads a fixed 8 bytes, so a shorter PIN has to arrive already padded with FF.
    if (data.size() != ReferenceData::kLength) return respond(sw::kWrongLength);
    switch (pin_.check(data.data())) {
        case ReferenceData::Check::Match:
            pinVerified_ = true;
            // The first flag lasts for the session, this one for a single use of a slot that wants
            // the PIN each time.
            pinJustVerified_ = true;
            return respond(sw::kOk);
        case ReferenceData::Check::Mismatch:
            // A wrong PIN also takes back an earlier verification.
            pinVerified_ = false;
            pinJustVerified_ = false;
            // The mismatch that uses up the last try still answers with 0 tries left; the blocked
            // status starts with the following VERIFY.
            return respond(triesStatus(pin_));
        case ReferenceData::Check::Blocked:
            break;
    }
    pinVerified_ = false;
    pinJustVerified_ = false;
    return respond(sw::kAuthMethodBlocked);
}

Bytes SimPivApplet::changeReferenceData(const Apdu& apdu, const Bytes& data) {
    if (apdu.p1 != 0x00) return respond(sw::kIncorrectP1P2);
    if (apdu.p2 != kRefPin && apdu.p2 != kRefPuk) return respond(kRefDataNotFound);
    // The current value and the new one, 8 bytes each, with nothing between them.
    if (data.size() != 2 * ReferenceData::kLength) return respond(sw::kWrongLength);
    ReferenceData& ref = apdu.p2 == kRefPin ? pin_ : puk_;
    // Without this test a blocked value would end in the branch for mismatches below and answer
    // with a count of 0 tries.
    if (ref.blocked()) return respond(sw::kAuthMethodBlocked);
    const std::uint8_t* current = data.data();
    const std::uint8_t* next = data.data() + ReferenceData::kLength;
    // Tested before the current PIN is compared, so a badly formed new PIN costs no try. The digit
    // rule is for the PIN only; a new PUK may be any 8 bytes.
    if (apdu.p2 == kRefPin && !ReferenceData::isPinFormat(next)) return respond(sw::kWrongData);
    if (ref.check(current) != ReferenceData::Check::Match) {
        if (apdu.p2 == kRefPin) pinVerified_ = false;
        return respond(triesStatus(ref));
    }
    // Also fills the retry counter. The session's PIN status is left as it was, so a verified
    // client stays verified after changing its PIN.
    ref.set(next);
    return respond(sw::kOk);
}

// RESET RETRY COUNTER: the PUK unblocks the PIN and sets a new one.
Bytes SimPivApplet::resetRetryCounter(const Apdu& apdu, const Bytes& data) {
    if (apdu.p1 != 0x00) return respond(sw::kIncorrectP1P2);
    if (apdu.p2 != kRefPin) return respond(kRefDataNotFound);
    if (data.size() != 2 * ReferenceData::kLength) return respond(sw::kWrongLength);
    if (puk_.blocked()) return respond(sw::kAuthMethodBlocked);
    const std::uint8_t* newPin = data.data() + ReferenceData::kLength;
    // As with a PIN change, a badly formed new PIN is refused before a PUK try is at stake.
    if (!ReferenceData::isPinFormat(newPin)) return respond(sw::kWrongData);
    // A match refills the PUK's own counter; a mismatch uses up one of its tries, and at zero this
    // way of unblocking the PIN is closed.
    if (puk_.check(data.data()) != ReferenceData::Check::Match) return respond(triesStatus(puk_));
    // Setting the value refills the PIN's counter, and that is what unblocks it. The new PIN must
    // still be verified before it opens anything.
    pin_.set(newPin);
    pinVerified_ = false;
    return respond(sw::kOk);
}

Bytes SimPivApplet::getData(const Apdu& apdu, const Bytes& data) {
    ByteCursor c(data.data(), data.size());
    const auto tag = readTagList(c);
    if (!tag || !c.atEnd()) return respond(sw::kWrongData);
    // The discovery object is fixed and not kept in objects_, so it is there even on an empty card
    // and never appears in the saved state.
    if (*tag == kTagDiscovery) return response_.start(kDiscoveryObject, expected(apdu));
    const auto it = objects_.find(*tag);
    if (it == objects_.end()) return respond(sw::kFileNotFound);
    return response_.start(it->second, expected(apdu));
}

Bytes SimPivApplet::putData(const Bytes& data) {
    ByteCursor c(data.data(), data.size());
    const auto tag = readTagList(c);
    if (!tag || !isPivObject(*tag)) return respond(sw::kWrongData);
    // Noted before readTlv moves the cursor, because the object is stored with its 53 header and
    // GET DATA returns it unchanged: 5C 03 5F C1 02 53 02 AA BB stores 53 02 AA BB.
    const std::uint8_t* objectStart = c.here();
    const std::size_t objectLength = c.remaining();
    std::uint8_t container = 0;
    const std::uint8_t* value = nullptr;
    std::size_t valueLength = 0;
    if (!c.readTlv(container, value, valueLength) || container != kTagContainer || !c.atEnd())
        return respond(sw::kWrongData);
    // Replaces an object already there. An empty container (53 00) is stored like any other;
    // removing an object takes the delete instruction.
    objects_[*tag] = Bytes(objectStart, objectStart + objectLength);
    return respond(sw::kOk);
}

Bytes SimPivApplet::deleteObject(const Bytes& data) {
    ByteCursor c(data.data(), data.size());
    const auto tag = readTagList(c);
    if (!tag || !c.atEnd()) return respond(sw::kWrongData);
    if (objects_.erase(*tag) == 0) return respond(sw::kFileNotFound);
    return respond(sw::kOk);
}

Bytes SimPivApplet::importKey(const Apdu& apdu, const Bytes& data) {
    if (apdu.p1 == kRefManagementKey) {
        // The new key must be exactly as long as the old one, 24 bytes, since it is copied over it
        // in place.
        if (data.size() != mgmtKey_.size()) return respond(sw::kWrongLength);
        std::memcpy(mgmtKey_.data(), data.data(), mgmtKey_.size());
        return respond(sw::kOk);
    }
    // Slot key: component tag, then the 256-byte big-endian value.
    if (data.size() != 1 + kRsaLength) return respond(sw::kWrongLength);
    const std::uint8_t component = data[0];
    if (component != kComponentModulus && component != kComponentPrivateExponent)
        return respond(sw::kWrongData);
    // Makes an empty entry if the slot has none. Modulus and exponent come in separate commands in
    // either order, and signWithSlotKey refuses the slot until both are there.
    SlotKey& key = keys_[apdu.p1];
    if (key.algorithm != kAlgRsa2048) {  // an EC key made earlier gives way to the RSA key
        wipe(key.ecKey);
        key = SlotKey{};
    }
    Bytes& target = component == kComponentModulus ? key.modulus : key.exponent;
    // assign may move to a new buffer and free the old one as it is, so the old value is wiped
    // first.
    wipe(target);
    target.assign(data.begin() + 1, data.end());
    return respond(sw::kOk);
}

Bytes SimPivApplet::generalAuthenticate(const Apdu& apdu, const Bytes& data) {
    // What the key handed out answers this command only, whatever the command says.
    const auto pending = std::exchange(challenge_, std::nullopt);
    const auto t = parseAuthTemplate(data);
    if (!t) return respond(sw::kWrongData);

    if (apdu.p2 == kRefManagementKey) {
        const AuthItem& witness = t->witness;
        const AuthItem& challenge = t->challenge;
        const AuthItem& response = t->response;
        if (t->exponentiation.present) return respond(sw::kWrongData);

        // First step: an empty challenge item asks for a challenge, an empty witness item
        // for a witness.
        if (challenge.present && challenge.length == 0 && !response.present && !witness.present)
            return handOutChallenge(KeyChallenge::Kind::Challenge);
        // 7C 02 80 00 asks for a witness and gets 7C 0A 80 08 with the encrypted block; with 81 in
        // place of 80 the block comes back in the clear.
        if (witness.present && witness.length == 0 && !challenge.present && !response.present)
            return handOutChallenge(KeyChallenge::Kind::Witness);

        // External authentication: the challenge encrypted under the management key.
        if (response.present && !challenge.present && !witness.present) {
            // The two kinds must not mix. A witness goes out as its own encryption, so taking it
            // for a challenge would let a client succeed by sending the same 8 bytes back.
            if (!pending || pending->kind != KeyChallenge::Kind::Challenge)
                return respond(sw::kSecurityNotSatisfied);
            // The comparison below reads 8 bytes from the item, so the length has to be settled
            // first.
            if (response.length != kChallengeLength) return respond(sw::kWrongData);
            std::uint8_t expectedBlock[kChallengeLength] = {};
            WipeOnExit<std::uint8_t, kChallengeLength> wipeExpected(expectedBlock);
            if (!pivcrypto::tripleDesEncryptBlock(mgmtKey_.data(), pending->block.data(), expectedBlock))
                return respond(sw::kSecurityNotSatisfied);
            // Assigned, not just set on success, so a wrong answer leaves the status off. A new
            // try needs a new challenge, as this one is already used up.
            mgmtAuthenticated_ = CRYPTO_memcmp(expectedBlock, response.value, kChallengeLength) == 0;
            return respond(mgmtAuthenticated_ ? sw::kOk : sw::kSecurityNotSatisfied);
        }

        // Mutual authentication: the witness decrypted, and the client's own challenge for the
        // key to encrypt (an empty response item may ask for that answer).
        if (witness.present && challenge.present && (!response.present || response.length == 0)) {
            // The full request is 7C 14 80 08 <witness> 81 08 <challenge>, or 7C 16 with an empty
            // 82 00 added.
            if (witness.length != kChallengeLength || challenge.length != kChallengeLength)
                return respond(sw::kWrongData);
            // No witness waits: none was asked for, it was answered already, or another
            // command came in between.
            if (!pending || pending->kind != KeyChallenge::Kind::Witness)
                return respond(sw::kConditionsNotSatisfied);
            std::uint8_t keyResponse[kChallengeLength] = {};
            // The witness is compared first, so the key encrypts the client's block only for a
            // client that has shown it can decrypt with the same key.
            if (CRYPTO_memcmp(pending->block.data(), witness.value, kChallengeLength) != 0 ||
                !pivcrypto::tripleDesEncryptBlock(mgmtKey_.data(), challenge.value, keyResponse)) {
                mgmtAuthenticated_ = false;
                return respond(sw::kSecurityNotSatisfied);
            }
            mgmtAuthenticated_ = true;
            return respond(authTemplateOf(kItemResponse, keyResponse), sw::kOk);
        }
        return respond(sw::kWrongData);
    }

    // A slot's key: 82 00 asks for the result; 81 carries the block or hash to work on
    // (a signature, or RSA decryption), 85 the other party's public point for key agreement.
    if (!t->response.present || t->response.length != 0 || t->witness.present ||
        t->challenge.present == t->exponentiation.present)
        return respond(sw::kWrongData);
    // The test above refused both items together and neither of them, so exactly one is present.
    // An RSA request reads 7C 82 01 06 82 00 81 82 01 00 and then the 256-byte block.
    if (t->exponentiation.present)
        return agreeWithSlotKey(apdu, t->exponentiation.value, t->exponentiation.length);
    return signWithSlotKey(apdu, t->challenge.value, t->challenge.length);
}

// Key agreement (ECDH) with an EC slot key: the shared secret comes back in 7C { 82 }.
Bytes SimPivApplet::agreeWithSlotKey(const Apdu& apdu, const std::uint8_t* point, std::size_t length) {
    // find is used because keys_[...] would create an empty key for a slot that has none, and the
    // slot would then count as filled.
    const auto it = keys_.find(apdu.p2);
    if (it == keys_.end()) return respond(sw::kWrongData);
    const SlotKey& key = it->second;
    // P1 must name the algorithm of the key in the slot; an RSA key cannot agree on a secret.
    if (key.algorithm != apdu.p1 || key.algorithm == kAlgRsa2048) return respond(sw::kIncorrectP1P2);
    // Spent before the point is looked at, so a refused point uses up the verification too.
    if (slotNeedsPinEachUse(apdu.p2)) pinJustVerified_ = false;
    // An uncompressed point: 04, then X and Y as long as the field each.
    if (length != 1 + 2 * ecFieldLength(key.algorithm) || point[0] != 0x04) return respond(sw::kWrongData);
    // What gets here is 65 bytes for P-256 or 97 for P-384. Whether the point lies on the curve is
    // settled inside this call, which gives nothing if it does not.
    auto secret = pivcrypto::ecdhSharedSecret(key.ecKey, point, length);
    if (!secret) return respond(sw::kWrongData);
    Bytes out = responseTemplate(*secret);
    wipe(*secret);
    return response_.start(std::move(out), expected(apdu));
}

Bytes SimPivApplet::signWithSlotKey(const Apdu& apdu, const std::uint8_t* input, std::size_t length) {
    const auto it = keys_.find(apdu.p2);
    if (it == keys_.end()) return respond(sw::kWrongData);
    const SlotKey& key = it->second;
    if (key.algorithm != apdu.p1) return respond(sw::kIncorrectP1P2);
    // The signature key's PIN verification is good for one signature.
    if (slotNeedsPinEachUse(apdu.p2)) pinJustVerified_ = false;

    std::optional<Bytes> result;
    if (key.algorithm == kAlgRsa2048) {
        // Also catches a slot where only one of the two components has been imported.
        if (key.modulus.size() != kRsaLength || key.exponent.size() != kRsaLength || length != kRsaLength)
            return respond(sw::kWrongData);
        // The client has already padded the block; the key only does the arithmetic, which is why
        // one path serves both signing and decryption. A block not smaller than the modulus gives
        // no result.
        result = pivcrypto::rawRsaPrivate(key.modulus, key.exponent, Bytes(input, input + length));
    } else {
        // A 32-byte hash suits both curves, a 48-byte one only P-384. Shorter hashes are taken, an
        // empty one is not.
        if (length == 0 || length > ecFieldLength(key.algorithm)) return respond(sw::kWrongData);
        result = pivcrypto::ecdsaSign(key.ecKey, input, length);
    }
    if (!result) return respond(sw::kWrongData);
    Bytes out = responseTemplate(*result);
    // The template holds its own copy by now.
    wipe(*result);
    return response_.start(std::move(out), expected(apdu));
}

// GENERATE ASYMMETRIC KEY PAIR: AC { 80 01 <algorithm> } names what to make; the new key
// replaces the slot's key and its public half comes back in a 7F49 template.
Bytes SimPivApplet::generateKeyPair(const Apdu& apdu, const Bytes& data) {
    ByteCursor outer(data.data(), data.size());
    std::uint8_t tag = 0;
    const std::uint8_t* body = nullptr;
    std::size_t bodyLength = 0;
    if (!outer.readTlv(tag, body, bodyLength) || tag != kTagGenerationControl || !outer.atEnd())
        return respond(sw::kWrongData);
    ByteCursor inner(body, bodyLength);
    std::optional<std::uint8_t> algorithm;
    while (!inner.atEnd()) {
        const std::uint8_t* value = nullptr;
        std::size_t length = 0;
        // AC 03 80 01 07 asks for RSA-2048. The last test refuses a second algorithm item, even
        // one with the same value.
        if (!inner.readTlv(tag, value, length) || tag != kItemAlgorithm || length != 1 || algorithm)
            return respond(sw::kWrongData);
        algorithm = value[0];
    }
    if (!algorithm || !isAsymmetric(*algorithm)) return respond(sw::kWrongData);

    // Comes after the checks, so only a valid request waits. The calling thread is held for the
    // whole delay.
    if (generationDelay_.count() > 0) std::this_thread::sleep_for(generationDelay_);

    // The new key is put together here first, so a failed generation leaves the slot's old key in
    // place.
    SlotKey made;
    made.algorithm = *algorithm;
    Bytes items;
    if (*algorithm == kAlgRsa2048) {
        auto parts = pivcrypto::generateRsa2048();
        if (!parts) return respond(sw::kConditionsNotSatisfied);
        items.push_back(kItemModulus);
        appendBerLength(items, parts->modulus.size());
        items.insert(items.end(), parts->modulus.begin(), parts->modulus.end());
        items.push_back(kItemPublicExponent);
        appendBerLength(items, parts->publicExponent.size());
        items.insert(items.end(), parts->publicExponent.begin(), parts->publicExponent.end());
        // Moved only now, because moving empties the parts the answer was just copied from.
        made.modulus = std::move(parts->modulus);
        made.exponent = std::move(parts->privateExponent);
    } else {
        auto parts = pivcrypto::generateEc(ecCurveName(*algorithm));
        if (!parts) return respond(sw::kConditionsNotSatisfied);
        items.push_back(kItemPoint);
        appendBerLength(items, parts->point.size());
        items.insert(items.end(), parts->point.begin(), parts->point.end());
        made.ecKey = std::move(parts->privateKeyDer);
    }
    // Finds the slot's old key or makes an empty entry. The old private parts are wiped before the
    // move, which would free their memory with the contents still in it.
    auto& slot = keys_[apdu.p2];
    wipe(slot.exponent);
    wipe(slot.ecKey);
    slot = std::move(made);

    // For RSA the items are 4 + 256 + 2 + 3 = 265 bytes and the template 7F 49 82 01 09 makes 270,
    // sent as 256 and 14. A P-256 answer is 70 bytes and fits in one piece.
    Bytes out(std::begin(kPublicKeyTag), std::end(kPublicKeyTag));
    appendBerLength(out, items.size());
    out.insert(out.end(), items.begin(), items.end());
    return response_.start(std::move(out), expected(apdu));
}

// First step of a management-key authentication. A challenge goes out in the clear for
// the client to encrypt; a witness goes out encrypted under the management key for the
// client to decrypt. Either way the key's security status starts over.
Bytes SimPivApplet::handOutChallenge(KeyChallenge::Kind kind) {
    mgmtAuthenticated_ = false;
    KeyChallenge handed;
    handed.kind = kind;
    // On failure nothing has been stored, so no predictable block can be answered.
    if (!pivcrypto::randomBytes(handed.block.data(), handed.block.size())) return respond(sw::kWrongData);
    if (kind == KeyChallenge::Kind::Challenge) {
        challenge_ = handed;
        return respond(authTemplateOf(kItemChallenge, handed.block.data()), sw::kOk);
    }
    std::uint8_t encrypted[kChallengeLength] = {};
    if (!pivcrypto::tripleDesEncryptBlock(mgmtKey_.data(), handed.block.data(), encrypted))
        return respond(sw::kWrongData);
    // The plain block is kept, as that is what the client's decryption has to give back. It is
    // stored only once the encryption has worked, so a failure leaves no witness waiting.
    challenge_ = handed;
    return respond(authTemplateOf(kItemWitness, encrypted), sw::kOk);
}

Bytes SimPivApplet::getResponse(const Apdu& apdu) {
    if (p1p2(apdu) != 0x0000) return respond(sw::kIncorrectP1P2);
    // Without this test, next would answer an empty piece with the success status.
    if (!response_.pending()) return respond(sw::kConditionsNotSatisfied);
    return response_.next(expected(apdu));
}

void SimPivApplet::saveState(StateMap& state) const {
    // Only lasting contents are written. PIN status, management-key status, challenge, chain and
    // waiting answer are left out, and loadState ends the session to match.
    state["piv.pin"] = pin_.valueHex();
    state["piv.pinTries"] = std::to_string(pin_.triesLeft());
    state["piv.puk"] = puk_.valueHex();
    state["piv.pukTries"] = std::to_string(puk_.triesLeft());
    state["piv.mgmtKey"] = hex::encode(mgmtKey_.data(), mgmtKey_.size());
    for (const auto& [tag, object] : objects_) state[objectName(tag)] = hex::encode(object);
    for (const auto& [slot, key] : keys_) {
        // An EC key is one DER entry whose name tells the curve; an RSA key has an entry for each
        // component it holds, so a half-imported key is saved as it stands.
        if (key.algorithm != kAlgRsa2048) {
            if (!key.ecKey.empty()) state[keyName(slot, ecStateName(key.algorithm))] = hex::encode(key.ecKey);
            continue;
        }
        if (!key.modulus.empty()) state[keyName(slot, "modulus")] = hex::encode(key.modulus);
        if (!key.exponent.empty()) state[keyName(slot, "exponent")] = hex::encode(key.exponent);
    }
    // A zero delay needs no entry, since loadState takes a missing one as zero.
    if (generationDelay_.count() > 0) state["piv.generationDelayMs"] = std::to_string(generationDelay_.count());
}

// Values that are missing or do not parse keep what the key holds; data objects and slot
// keys are exactly those named in the state.
void SimPivApplet::loadState(const StateMap& state) {
    // A status earned with the old PIN or management key must not carry over to the loaded ones.
    endSession();
    const auto find = [&state](const char* name) -> const std::string* {
        const auto it = state.find(name);
        return it == state.end() ? nullptr : &it->second;
    };
    // Puts back the value alone and leaves the counter, which is why the tries have their own
    // entry; set would refill them and unblock a blocked PIN.
    if (const auto* v = find("piv.pin")) pin_.restoreValue(*v);
    if (const auto* v = find("piv.pinTries")) pin_.restoreTries(*v);
    if (const auto* v = find("piv.puk")) puk_.restoreValue(*v);
    if (const auto* v = find("piv.pukTries")) puk_.restoreTries(*v);
    // Unlike the PIN, PUK and management key, a delay that is missing or does not parse falls back
    // to none.
    generationDelay_ = std::chrono::milliseconds(0);
    if (const auto* v = find("piv.generationDelayMs")) {
        char* end = nullptr;
        const unsigned long ms = std::strtoul(v->c_str(), &end, 10);
        constexpr unsigned long kLongestDelayMs = 600000;
        // The whole text must be a number, so an empty text and "12x" are refused. A number too
        // large for the type comes back as the largest one and fails the ten-minute limit.
        if (end != v->c_str() && *end == '\0' && ms <= kLongestDelayMs)
            generationDelay_ = std::chrono::milliseconds(ms);
    }
    if (const auto* v = find("piv.mgmtKey")) {
        if (auto key = hex::decode(*v)) {
            // A key of the wrong length is dropped and the current one stays; the decoded copy is
            // wiped in both cases.
            if (key->size() == mgmtKey_.size()) std::memcpy(mgmtKey_.data(), key->data(), mgmtKey_.size());
            wipe(*key);
        }
    }

    // Emptied before reading, so objects and keys the state does not name are gone afterwards.
    objects_.clear();
    clearKeys();
    const std::string objectPrefix = "piv.object.";
    const std::string keyPrefix = "piv.key.";
    for (const auto& [name, value] : state) {
        if (name.compare(0, objectPrefix.size(), objectPrefix) == 0) {
            const auto tagBytes = hex::decode(name.substr(objectPrefix.size()));
            if (!tagBytes || tagBytes->size() != kMaxTagLength) continue;
            // The name's digits are the tag, high byte first: "5FC102" decodes to 5F C1 02 and
            // becomes 5FC102 again.
            const std::uint32_t tag = (std::uint32_t{(*tagBytes)[0]} << 16) |
                                      (std::uint32_t{(*tagBytes)[1]} << 8) | (*tagBytes)[2];
            auto object = hex::decode(value);
            if (isPivObject(tag) && object) objects_[tag] = std::move(*object);
        } else if (name.compare(0, keyPrefix.size(), keyPrefix) == 0) {
            // piv.key.<SLOT>.<component>
            const std::string rest = name.substr(keyPrefix.size());
            // The shortest rest that passes is two slot digits, the dot and one more character.
            // This also guards the index 2 and the substr calls below.
            if (rest.size() < 4 || rest[2] != '.') continue;
            const auto slotByte = hex::decode(rest.substr(0, 2));
            const std::string component = rest.substr(3);
            // Two digits decode to exactly one byte, so the first element is there whenever
            // decoding worked.
            if (!slotByte || !isSlot((*slotByte)[0])) continue;
            const bool ec = component == ecStateName(kAlgEccP256) || component == ecStateName(kAlgEccP384);
            if (component != "modulus" && component != "exponent" && !ec) continue;
            auto bytes = hex::decode(value);
            if (!bytes) continue;
            // One DER entry is a whole EC key, so the slot starts over with it, while each RSA
            // entry further down fills only its own component.
            if (ec) {
                SlotKey& key = keys_[(*slotByte)[0]];
                wipe(key.exponent);
                key = SlotKey{};
                // The curve is taken from the entry's name; the DER itself is first parsed when
                // the key is used.
                key.algorithm = component == ecStateName(kAlgEccP384) ? kAlgEccP384 : kAlgEccP256;
                key.ecKey = std::move(*bytes);
                continue;
            }
            if (bytes->size() != kRsaLength) {
                // The refused bytes may be a private exponent of the wrong length.
                wipe(*bytes);
                continue;
            }
            SlotKey& key = keys_[(*slotByte)[0]];
            (component == "modulus" ? key.modulus : key.exponent) = std::move(*bytes);
        }
    }
}

}  // namespace sim
