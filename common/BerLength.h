#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A BER (and DER) length as card templates and certificates write it: below 128 in one
// byte, up to 255 as 81 xx, up to 65535 as 82 xx xx (nothing here is longer).
inline void appendBerLength(std::vector<std::uint8_t>& out, std::size_t length) {
    if (length < 0x80) {
        out.push_back(static_cast<std::uint8_t>(length));
    } else if (length <= 0xFF) {
        out.insert(out.end(), {0x81, static_cast<std::uint8_t>(length)});
    } else {
        out.insert(out.end(), {0x82, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length & 0xFF)});
    }
}
