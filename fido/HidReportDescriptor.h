#pragma once
// Reads a HID report descriptor far enough to tell the usage page of its first top-level
// collection, the page that marks a FIDO interface (0xF1D0).
#include <cstddef>
#include <cstdint>
#include <optional>

namespace hid {

constexpr std::uint16_t kFidoUsagePage = 0xF1D0;

// The usage page of the first collection opened at the outermost level: the page of the
// usage just before it (a 4-byte usage carries its own page in its upper half), else the
// usage page in effect. Empty when the descriptor is cut short inside an item, holds no
// top-level collection, or none is in effect then.
std::optional<std::uint16_t> topLevelUsagePage(const std::uint8_t* data, std::size_t size);

}  // namespace hid
