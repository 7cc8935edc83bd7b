#pragma once
// The answer to reset of the simulated key: T=1 offered (TD1 80, TD2 01), twelve
// historical bytes naming the key, and the check byte TCK that T=1 requires.
#include <array>
#include <cstddef>
#include <cstdint>

namespace ifd {

namespace atr {
constexpr std::uint8_t kDirectConvention = 0x3B;  // TS
constexpr std::uint8_t kFormat = 0x8C;            // T0: TD1 follows, 12 historical bytes
constexpr std::uint8_t kTd1 = 0x80;               // TD2 follows, T=0
constexpr std::uint8_t kTd2 = 0x01;               // T=1, no further interface bytes
constexpr std::size_t kHistoricalCount = 12;
// Category 80, then one COMPACT-TLV object: tag 5 (card issuer's data), 10 bytes.
constexpr std::array<std::uint8_t, kHistoricalCount> kHistorical = {
    0x80, 0x5A, 'O', 'm', 'b', 'r', 'e', 'l', 'F', 'I', 'D', 'O'};
constexpr std::size_t kLength = 4 + kHistoricalCount + 1;

// TCK: the exclusive-or of every byte from T0 to the last historical byte.
constexpr std::uint8_t checkByte() {
    std::uint8_t x = kFormat ^ kTd1 ^ kTd2;
    for (std::uint8_t b : kHistorical) x = static_cast<std::uint8_t>(x ^ b);
    return x;
}

constexpr std::array<std::uint8_t, kLength> bytes() {
    std::array<std::uint8_t, kLength> a{};
    a[0] = kDirectConvention;
    a[1] = kFormat;
    a[2] = kTd1;
    a[3] = kTd2;
    for (std::size_t i = 0; i < kHistoricalCount; ++i) a[4 + i] = kHistorical[i];
    a[kLength - 1] = checkByte();
    return a;
}
}  // namespace atr

inline constexpr std::array<std::uint8_t, atr::kLength> kSimulatedKeyAtr = atr::bytes();

}  // namespace ifd
