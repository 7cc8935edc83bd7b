#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <QtGlobal>

namespace piv {

// Key references of the four certificate slots.
constexpr std::uint8_t kSlot9A = 0x9A;  // PIV Authentication
constexpr std::uint8_t kSlot9C = 0x9C;  // Digital Signature
constexpr std::uint8_t kSlot9D = 0x9D;  // Key Management
constexpr std::uint8_t kSlot9E = 0x9E;  // Card Authentication

using ObjectTag = std::array<std::uint8_t, 3>;

struct Slot {
    std::uint8_t keyRef;
    ObjectTag objectTag;  // the slot's certificate data object
    const char* id;       // the key reference as people type it: "9a"
    const char* name;     // the slot's standard name, in English (translated where shown)
};

// The one table of the slots, in the order they are shown and asked for. The names are
// marked for the translation tools: `piv info` shows them in the user's language.
inline constexpr Slot kSlots[] = {
    {kSlot9A, {0x5F, 0xC1, 0x05}, "9a", QT_TRANSLATE_NOOP("OmbrelKey", "PIV Authentication")},
    {kSlot9C, {0x5F, 0xC1, 0x0A}, "9c", QT_TRANSLATE_NOOP("OmbrelKey", "Digital Signature")},
    {kSlot9D, {0x5F, 0xC1, 0x0B}, "9d", QT_TRANSLATE_NOOP("OmbrelKey", "Key Management")},
    {kSlot9E, {0x5F, 0xC1, 0x01}, "9e", QT_TRANSLATE_NOOP("OmbrelKey", "Card Authentication")},
};
inline constexpr std::size_t kSlotCount = std::size(kSlots);

// The slot's place in the table; nothing for any other key reference.
constexpr std::optional<std::size_t> slotIndex(int keyRef) {
    for (std::size_t i = 0; i < kSlotCount; ++i)
        if (kSlots[i].keyRef == keyRef) return i;
    return std::nullopt;
}

// The certificate data object of a slot; nothing for any other key reference.
constexpr std::optional<ObjectTag> slotObjectTag(int keyRef) {
    const auto index = slotIndex(keyRef);
    if (!index) return std::nullopt;
    return kSlots[*index].objectTag;
}

}  // namespace piv
