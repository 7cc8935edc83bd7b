/*
 * Holds a PIN or PUK in its fixed 8-byte form together with its retry counter. Comparing lowers
 * the counter on a mismatch, while a match or a new value fills it up again. Saved value and
 * counter are restored apart, so restoring a value gives no tries back.
 */
#include "sim/piv/ReferenceData.h"

#include "SecureWipe.h"
#include "Hex.h"

#include <openssl/crypto.h>

#include <cstring>

namespace sim {

namespace {
constexpr std::uint8_t kPad = 0xFF;
constexpr std::size_t kMinPinDigits = 6;
}  // namespace

ReferenceData::ReferenceData(const char* factoryText, std::uint8_t maxTries)
    : maxTries_(maxTries), tries_(maxTries) {
    if (auto padded = pad(factoryText)) {
        value_ = *padded;
        secureWipe(padded->data(), padded->size());
    } else {
        value_.fill(kPad);
    }
}

ReferenceData::~ReferenceData() { secureWipe(value_.data(), value_.size()); }

// "123456" becomes 31 32 33 34 35 36 FF FF.
std::optional<ReferenceData::Value> ReferenceData::pad(const char* text) {
    if (text == nullptr) return std::nullopt;
    const std::size_t n = std::strlen(text);
    if (n > kLength) return std::nullopt;
    Value v;
    v.fill(kPad);
    std::memcpy(v.data(), text, n);
    return v;
}

bool ReferenceData::isPinFormat(const std::uint8_t* value) {
    std::size_t digits = 0;
    while (digits < kLength && value[digits] >= '0' && value[digits] <= '9') ++digits;
    // After the first non-digit only FF may follow, so 12345 FF 6 FF fails, as does any value with
    // a digit behind the padding.
    for (std::size_t i = digits; i < kLength; ++i)
        if (value[i] != kPad) return false;
    return digits >= kMinPinDigits;
}

ReferenceData::Check ReferenceData::check(const std::uint8_t* candidate) {
    // Tested first so that the counter cannot wrap below zero and the right value cannot unblock
    // itself.
    if (blocked()) return Check::Blocked;
    if (CRYPTO_memcmp(candidate, value_.data(), kLength) != 0) {
        --tries_;
        return Check::Mismatch;
    }
    tries_ = maxTries_;
    return Check::Match;
}

void ReferenceData::set(const std::uint8_t* value) {
    std::memcpy(value_.data(), value, kLength);
    tries_ = maxTries_;
}

std::string ReferenceData::valueHex() const { return hex::encode(value_.data(), value_.size()); }

bool ReferenceData::restoreValue(const std::string& hexText) {
    auto bytes = hex::decode(hexText);
    if (!bytes) return false;
    const bool ok = bytes->size() == kLength;
    if (ok) std::memcpy(value_.data(), bytes->data(), kLength);
    secureWipe(bytes->data(), bytes->size());
    return ok;
}

bool ReferenceData::restoreTries(const std::string& decimalText) {
    if (decimalText.empty() || decimalText.size() > 2) return false;
    unsigned n = 0;
    for (char c : decimalText) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<unsigned>(c - '0');
    }
    // Zero is accepted, so a blocked value stays blocked after a restore; a count above this
    // value's own maximum is refused.
    if (n > maxTries_) return false;
    tries_ = static_cast<std::uint8_t>(n);
    return true;
}

}  // namespace sim
