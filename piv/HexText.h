#pragma once
#include <cstddef>
#include <cstdint>

// Hexadecimal text to bytes, two characters a byte, the first giving the high half.
// 0-9, A-F and a-f have their values; any other character counts as 0; an odd last
// character is ignored. Reads `text` up to its terminating zero. Returns the number of
// bytes written, or -1 (nothing written) when the text has more than 2 * `capacity`
// characters.
int hexToBytes(std::uint8_t* out, std::size_t capacity, const char* text);
