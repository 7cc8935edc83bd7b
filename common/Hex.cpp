/*
 * Converts between hexadecimal text and bytes. hexToBytes accepts any characters, while the
 * functions in hex refuse what is not a digit: decode sizes a vector and lets decodeInto fill it,
 * two digits at a time through parseNumber. encode goes the other way.
 */
#include "Hex.h"

#include <cstring>

namespace {
std::uint8_t lenientValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return 0;
}
}  // namespace

// For "1g2" the result is 1 and the byte 0x10: g counts as 0 and the 2 is left over. Null text
// gives 0, and a null out is accepted only when there is no whole pair to write.
int hexToBytes(std::uint8_t* out, std::size_t capacity, const char* text) {
    if (text == nullptr) return 0;
    const std::size_t length = std::strlen(text);
    const std::size_t n = length / 2;
    // A text longer than the output holds is refused whole, odd last character included.
    if (length > 2 * capacity || (out == nullptr && n > 0)) return -1;
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::uint8_t>(lenientValue(text[2 * i]) * 16 + lenientValue(text[2 * i + 1]));
    return static_cast<int>(n);
}

namespace hex {

bool decodeInto(std::string_view text, std::uint8_t* out, std::size_t size) {
    // With the length settled here, each substr below yields exactly two characters.
    if (text.size() != 2 * size) return false;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = parseNumber<std::uint8_t>(text.substr(2 * i, 2));
        if (!byte) return false;
        out[i] = *byte;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> decode(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    // Empty text gives an empty vector, not nullopt.
    std::vector<std::uint8_t> out(text.size() / 2);
    if (!decodeInto(text, out.data(), out.size())) return std::nullopt;
    return out;
}

std::string encode(const std::uint8_t* data, std::size_t size, Case letters) {
    static constexpr char kUpper[] = "0123456789ABCDEF";
    static constexpr char kLower[] = "0123456789abcdef";
    const char* digits = letters == Case::Upper ? kUpper : kLower;
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High half first: 0x3F becomes "3", then "F".
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 0x0F]);
    }
    return out;
}

}  // namespace hex
