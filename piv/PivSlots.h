#pragma once
#include "TranslateMarker.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace piv {

// Key references of the four certificate slots.
constexpr std::uint8_t kSlot9A = 0x9A;  // PIV Authentication
constexpr std::uint8_t kSlot9C = 0x9C;  // Digital Signature
constexpr std::uint8_t kSlot9D = 0x9D;  // Key Management
constexpr std::uint8_t kSlot9E = 0x9E;  // Card Authentication
// The twenty retired key-management slots: 82 is Retired Key Management 1, 95 is 20.
constexpr std::uint8_t kFirstRetiredSlot = 0x82;
constexpr std::uint8_t kLastRetiredSlot = 0x95;
constexpr std::size_t kRetiredSlotCount = kLastRetiredSlot - kFirstRetiredSlot + 1;

using ObjectTag = std::array<std::uint8_t, 3>;

// The Key History object: how many retired slots hold keys whose certificates are on the
// card (those come first, from 82 on) and how many hold keys whose certificates are kept
// elsewhere.
constexpr ObjectTag kKeyHistoryTag = {0x5F, 0xC1, 0x0C};

enum class SlotKind : std::uint8_t {
    Authentication,
    Signature,
    KeyManagement,
    CardAuthentication,
    RetiredKeyManagement,
};

// When the card asks for the PIN before the slot's key is used.
enum class PinPolicy : std::uint8_t {
    Once,     // once per session
    Always,   // before every use
    Never,
};

// What a slot's key is used for on the card (GENERAL AUTHENTICATE), as a set of bits.
enum SlotUse : std::uint8_t {
    kUseSign = 1u << 0,      // signatures (also a certificate made on the key, a request)
    kUseDecipher = 1u << 1,  // RSA decryption and ECDH key agreement
};

struct Slot {
    std::uint8_t keyRef;
    ObjectTag objectTag;  // the slot's certificate data object
    const char* id;       // the key reference as people type it: "9a"
    const char* name;     // the slot's standard name, in English (translated where shown)
    const char* tabName;  // what the window's certificates page calls it, in English
    SlotKind kind;
    PinPolicy pin;
    std::uint8_t uses;    // SlotUse bits
    bool retired() const { return kind == SlotKind::RetiredKeyManagement; }
};

constexpr std::uint8_t kUseAll = kUseSign | kUseDecipher;

// The one table of the slots, in the order they are shown and asked for: the four slots,
// then the retired ones. The names are marked for the translation tools: `piv info` and the
// window show them in the user's language.
inline constexpr Slot kSlots[] = {
    {kSlot9A, {0x5F, 0xC1, 0x05}, "9a", OMBREL_TRANSLATE_NOOP("OmbrelKey", "PIV Authentication"),
     OMBREL_TRANSLATE_NOOP("OmbrelKey", "Authentication"), SlotKind::Authentication, PinPolicy::Once, kUseAll},
    {kSlot9C, {0x5F, 0xC1, 0x0A}, "9c", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Digital Signature"),
     OMBREL_TRANSLATE_NOOP("OmbrelKey", "Digital Signature"), SlotKind::Signature, PinPolicy::Always, kUseAll},
    {kSlot9D, {0x5F, 0xC1, 0x0B}, "9d", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Key Management"),
     OMBREL_TRANSLATE_NOOP("OmbrelKey", "Key Management"), SlotKind::KeyManagement, PinPolicy::Once, kUseAll},
    {kSlot9E, {0x5F, 0xC1, 0x01}, "9e", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Card Authentication"),
     OMBREL_TRANSLATE_NOOP("OmbrelKey", "Card Authentication"), SlotKind::CardAuthentication, PinPolicy::Never,
     kUseAll},
// A retired slot's name is also what the window calls it.
#define OMBREL_RETIRED_SLOT(ref, tagLow, idText, nameText) \
    {ref, {0x5F, 0xC1, tagLow}, idText, nameText, nameText, SlotKind::RetiredKeyManagement, PinPolicy::Once, kUseAll}
    OMBREL_RETIRED_SLOT(0x82, 0x0D, "82", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 1")),
    OMBREL_RETIRED_SLOT(0x83, 0x0E, "83", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 2")),
    OMBREL_RETIRED_SLOT(0x84, 0x0F, "84", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 3")),
    OMBREL_RETIRED_SLOT(0x85, 0x10, "85", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 4")),
    OMBREL_RETIRED_SLOT(0x86, 0x11, "86", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 5")),
    OMBREL_RETIRED_SLOT(0x87, 0x12, "87", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 6")),
    OMBREL_RETIRED_SLOT(0x88, 0x13, "88", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 7")),
    OMBREL_RETIRED_SLOT(0x89, 0x14, "89", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 8")),
    OMBREL_RETIRED_SLOT(0x8A, 0x15, "8a", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 9")),
    OMBREL_RETIRED_SLOT(0x8B, 0x16, "8b", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 10")),
    OMBREL_RETIRED_SLOT(0x8C, 0x17, "8c", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 11")),
    OMBREL_RETIRED_SLOT(0x8D, 0x18, "8d", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 12")),
    OMBREL_RETIRED_SLOT(0x8E, 0x19, "8e", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 13")),
    OMBREL_RETIRED_SLOT(0x8F, 0x1A, "8f", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 14")),
    OMBREL_RETIRED_SLOT(0x90, 0x1B, "90", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 15")),
    OMBREL_RETIRED_SLOT(0x91, 0x1C, "91", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 16")),
    OMBREL_RETIRED_SLOT(0x92, 0x1D, "92", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 17")),
    OMBREL_RETIRED_SLOT(0x93, 0x1E, "93", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 18")),
    OMBREL_RETIRED_SLOT(0x94, 0x1F, "94", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 19")),
    OMBREL_RETIRED_SLOT(0x95, 0x20, "95", OMBREL_TRANSLATE_NOOP("OmbrelKey", "Retired Key Management 20")),
#undef OMBREL_RETIRED_SLOT
};
inline constexpr std::size_t kSlotCount = std::size(kSlots);
// The four slots come first in the table; the retired ones follow in reference order.
inline constexpr std::size_t kMainSlotCount = kSlotCount - kRetiredSlotCount;

// The slot's place in the table; nothing for any other key reference.
constexpr std::optional<std::size_t> slotIndex(int keyRef) {
    for (std::size_t i = 0; i < kSlotCount; ++i)
        if (kSlots[i].keyRef == keyRef) return i;
    return std::nullopt;
}

// The slot of a key reference; nullptr for any other.
constexpr const Slot* findSlot(int keyRef) {
    const auto index = slotIndex(keyRef);
    return index ? &kSlots[*index] : nullptr;
}

constexpr bool isRetiredSlot(int keyRef) { return keyRef >= kFirstRetiredSlot && keyRef <= kLastRetiredSlot; }

// 1 for slot 82 ... 20 for slot 95; 0 for a slot that is not retired.
constexpr int retiredNumber(int keyRef) { return isRetiredSlot(keyRef) ? keyRef - kFirstRetiredSlot + 1 : 0; }

// The certificate data object of a slot; nothing for any other key reference.
constexpr std::optional<ObjectTag> slotObjectTag(int keyRef) {
    const Slot* slot = findSlot(keyRef);
    if (!slot) return std::nullopt;
    return slot->objectTag;
}

static_assert(kSlotCount == 24 && kMainSlotCount == 4, "four slots and twenty retired ones");
static_assert(kSlots[kMainSlotCount].keyRef == kFirstRetiredSlot && kSlots[kSlotCount - 1].keyRef == kLastRetiredSlot,
              "the retired slots follow the four, in reference order");

}  // namespace piv
