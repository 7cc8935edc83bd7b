#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace sim {

// A PIN or PUK as the card holds it: 8 bytes (the characters, then FF up to 8) and a
// retry counter that blocks the value when it reaches zero.
class ReferenceData {
public:
    static constexpr std::size_t kLength = 8;
    using Value = std::array<std::uint8_t, kLength>;
    enum class Check { Match, Mismatch, Blocked };

    ReferenceData(const char* factoryText, std::uint8_t maxTries);
    ~ReferenceData();
    ReferenceData(const ReferenceData&) = delete;
    ReferenceData& operator=(const ReferenceData&) = delete;

    // Text → the padded 8-byte form; nothing when the text is longer than 8 bytes.
    static std::optional<Value> pad(const char* text);
    // SP 800-73-4 PIN format: 6 to 8 ASCII digits, then FF padding only.
    static bool isPinFormat(const std::uint8_t* value);

    // Compares a candidate (kLength bytes). A match resets the counter, a mismatch uses up a try.
    Check check(const std::uint8_t* candidate);
    // New value; the counter starts again from the maximum.
    void set(const std::uint8_t* value);

    std::uint8_t triesLeft() const { return tries_; }
    std::uint8_t maxTries() const { return maxTries_; }
    bool blocked() const { return tries_ == 0; }

    // Saved state: the value as hex, the counter in decimal. Bad input leaves things as they were.
    std::string valueHex() const;
    bool restoreValue(const std::string& hexText);
    bool restoreTries(const std::string& decimalText);

private:
    Value value_{};
    std::uint8_t maxTries_;
    std::uint8_t tries_;
};

}  // namespace sim
