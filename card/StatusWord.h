#pragma once
#include <cstddef>
#include <cstdint>

// The status word is the last two bytes of an answer; an answer shorter than two bytes
// has none. The connection itself never judges it: each application's code does, with these.
inline bool statusWordIs(const std::uint8_t* answer, std::size_t length, std::uint8_t sw1, std::uint8_t sw2) {
    return length >= 2 && answer[length - 2] == sw1 && answer[length - 1] == sw2;
}

// 90 00: the command was carried out.
inline bool statusOk(const std::uint8_t* answer, std::size_t length) {
    return statusWordIs(answer, length, 0x90, 0x00);
}
