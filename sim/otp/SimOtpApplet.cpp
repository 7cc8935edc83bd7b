/*
 * Answers the OTP application's commands, keeping one secret behind a gate. process() hands a
 * command to access() or storeSecret(), and a right code lets stores through until a selection,
 * deselection, wrong code or state load closes the gate. A status waiting in faults_ is answered
 * before any of that work. The stored secret is wiped before it is replaced or dropped, and the
 * access code at destruction.
 */
#include "sim/otp/SimOtpApplet.h"

#include "BuildSettings.h"
#include "SecureWipe.h"
#include "Hex.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace sim {

static_assert(hex::isHexOfLength(buildsettings::kOtpAccessCodeHex, 2 * SimOtpApplet::kAccessCodeLength),
              "the OTP access code must be 8 hexadecimal characters");

namespace {
constexpr std::uint8_t kClaIso = 0x00;
constexpr std::uint8_t kInsSelect = 0xA4;
constexpr std::uint8_t kInsAccess = 0x22;
constexpr std::uint8_t kInsStoreSecret = 0x10;

const Bytes kOtpAid = {0x11, 0x22, 0x33, 0x44, 0x77, 0x01};

SimOtpApplet::AccessCode buildSettingCode() {
    SimOtpApplet::AccessCode code{};
    // Equal sizes keep the copy below from running past the end of code.
    static_assert(sizeof buildsettings::kOtpAccessCode == std::tuple_size_v<SimOtpApplet::AccessCode>);
    std::copy(std::begin(buildsettings::kOtpAccessCode), std::end(buildsettings::kOtpAccessCode), code.begin());
    return code;
}
}  // namespace

SimOtpApplet::SimOtpApplet() : SimOtpApplet(buildSettingCode()) {}

SimOtpApplet::SimOtpApplet(const AccessCode& accessCode) : accessCode_(accessCode) {}

SimOtpApplet::~SimOtpApplet() {
    wipeSecret();
    secureWipe(accessCode_.data(), accessCode_.size());
}

Bytes SimOtpApplet::aid() const { return kOtpAid; }

Bytes SimOtpApplet::select() {
    // Closed before the fault check, so a SELECT answered with a forced status still ends the
    // earlier session.
    gateOpen_ = false;  // every selection starts a new session
    if (auto forced = faults_.take(kInsSelect)) return respond(*forced);
    return respond(sw::kOk);
}

Bytes SimOtpApplet::process(const Apdu& apdu) {
    // Asked before the class and instruction checks, so a forced status wins even over a command
    // that would be refused anyway.
    if (auto forced = faults_.take(apdu.ins)) return respond(*forced);
    if (apdu.cla != kClaIso) return respond(sw::kClaNotSupported);
    switch (apdu.ins) {
        case kInsAccess: return access(apdu);
        case kInsStoreSecret: return storeSecret(apdu);
        default: return respond(sw::kInsNotSupported);
    }
}

Bytes SimOtpApplet::access(const Apdu& apdu) {
    if (apdu.p1 != 0x00 || apdu.p2 != 0x00) return respond(sw::kIncorrectP1P2);
    if (apdu.data.size() != kAccessCodeLength) return respond(sw::kWrongLength);
    // CRYPTO_memcmp takes the same time wherever the codes differ. The result is assigned either
    // way, so a wrong code closes a gate that was open.
    gateOpen_ = CRYPTO_memcmp(apdu.data.data(), accessCode_.data(), kAccessCodeLength) == 0;
    return respond(gateOpen_ ? sw::kOk : sw::kSecurityNotSatisfied);
}

Bytes SimOtpApplet::storeSecret(const Apdu& apdu) {
    if (apdu.p1 != 0x00 || apdu.p2 != 0x00) return respond(sw::kIncorrectP1P2);
    if (!gateOpen_) return respond(sw::kSecurityNotSatisfied);
    // Accepts 1 to 64 bytes. A refusal comes before the wipe, so the old secret and the write
    // count stay as they were.
    if (apdu.data.empty() || apdu.data.size() > kMaxSecretLength) return respond(sw::kWrongLength);
    wipeSecret();
    secret_ = apdu.data;
    ++writes_;
    return respond(sw::kOk);
}

void SimOtpApplet::wipeSecret() {
    if (!secret_.empty()) secureWipe(secret_.data(), secret_.size());
    secret_.clear();
}

void SimOtpApplet::saveState(StateMap& state) const {
    if (!secret_.empty()) state["otp.secret"] = hex::encode(secret_);
    state["otp.writes"] = std::to_string(writes_);
}

void SimOtpApplet::loadState(const StateMap& state) {
    gateOpen_ = false;
    wipeSecret();
    if (const auto it = state.find("otp.secret"); it != state.end()) {
        auto bytes = hex::decode(it->second);
        // The old secret is already gone, so text that is not hex or decodes to more than 64 bytes
        // leaves no secret stored.
        if (bytes && bytes->size() <= kMaxSecretLength) secret_ = std::move(*bytes);
    }
    if (const auto it = state.find("otp.writes"); it != state.end()) {
        unsigned n = 0;
        // Nine digits reach at most 999999999, which fits a 32-bit unsigned. "12" gives 1, then 1
        // * 10 + 2 = 12; with any other character the count stays unchanged.
        bool ok = !it->second.empty() && it->second.size() <= 9;
        for (char c : it->second) {
            if (c < '0' || c > '9') ok = false;
            else n = n * 10 + static_cast<unsigned>(c - '0');
        }
        if (ok) writes_ = n;
    }
}

}  // namespace sim
