/*
 * Decodes hexadecimal text leniently, but checks the whole length before writing, so a refusal
 * leaves the output untouched.
 */
#include "HexText.h"

#include <cstring>

namespace {
std::uint8_t hexValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return 0;
}
}  // namespace

int hexToBytes(std::uint8_t* out, std::size_t capacity, const char* text) {
    if (text == nullptr) return 0;
    const std::size_t length = std::strlen(text);
    // The division drops an odd last character: "ABC" gives n = 1 and the byte AB, provided the
    // capacity is at least 2.
    const std::size_t n = length / 2;
    // A text longer than the output holds is refused whole, odd last character included.
    if (length > 2 * capacity || (out == nullptr && n > 0)) return -1;
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::uint8_t>(hexValue(text[2 * i]) * 16 + hexValue(text[2 * i + 1]));
    return static_cast<int>(n);
}
