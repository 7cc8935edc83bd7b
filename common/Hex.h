#pragma once
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Lenient, for the texts a person types (management keys, OTP secrets): hexadecimal text
// to bytes, two characters a byte, the first giving the high half. 0-9, A-F and a-f have
// their values; any other character counts as 0; an odd last character is ignored. Reads
// `text` up to its terminating zero. Returns the number of bytes written, or -1 (nothing
// written) when the text has more than 2 * `capacity` characters.
int hexToBytes(std::uint8_t* out, std::size_t capacity, const char* text);

// Strict, for texts a program wrote (state files, sysfs, build settings): hexadecimal digits
// and nothing else, no sign, no prefix, no space.
namespace hex {

enum class Case { Upper, Lower };

// An even number of digits, two a byte.
std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

// Exactly 2 * `size` digits into `out`; false (and `out` left unspecified) otherwise.
bool decodeInto(std::string_view text, std::uint8_t* out, std::size_t size);

// One unsigned number written in hexadecimal digits, at least one; nullopt when a character
// is not a digit or the value does not fit in T.
template <typename T>
std::optional<T> parseNumber(std::string_view text) {
    static_assert(std::is_unsigned_v<T>, "a hexadecimal number here has no sign");
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string encode(const std::uint8_t* data, std::size_t size, Case letters = Case::Upper);
inline std::string encode(const std::vector<std::uint8_t>& bytes, Case letters = Case::Upper) {
    return encode(bytes.data(), bytes.size(), letters);
}

// Checks usable at compile time, so that a malformed build setting fails the build.
constexpr bool isDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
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
        if (!isDigit(s[i])) return false;
    return true;
}

}  // namespace hex
