#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Hexadecimal text for the state file and for the build settings the key takes its
// factory values from. Usable at compile time so a malformed setting fails the build.
namespace sim::hex {

constexpr int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

constexpr std::size_t textLength(const char* s) {
    std::size_t n = 0;
    while (s[n] != '\0') ++n;
    return n;
}

// True when the text is exactly `chars` hexadecimal digits.
constexpr bool isHexOfLength(const char* s, std::size_t chars) {
    if (textLength(s) != chars) return false;
    for (std::size_t i = 0; i < chars; ++i)
        if (digitValue(s[i]) < 0) return false;
    return true;
}

inline std::string encode(const std::uint8_t* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(kDigits[data[i] >> 4]);
        out.push_back(kDigits[data[i] & 0x0F]);
    }
    return out;
}

inline std::string encode(const std::vector<std::uint8_t>& bytes) { return encode(bytes.data(), bytes.size()); }

// Strict: an even number of hexadecimal digits, nothing else.
inline std::optional<std::vector<std::uint8_t>> decode(const char* text, std::size_t chars) {
    if (chars % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> out(chars / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int hi = digitValue(text[2 * i]);
        const int lo = digitValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return out;
}

inline std::optional<std::vector<std::uint8_t>> decode(const std::string& text) {
    return decode(text.data(), text.size());
}

}  // namespace sim::hex
