#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

// The status word is the last two bytes of an answer, SW1 SW2; an answer shorter than two
// bytes has none. The connection itself never judges it: each application's code does,
// with this.
struct StatusWord {
    static constexpr std::size_t kLength = 2;               // bytes at the end of an answer
    static constexpr std::uint8_t kSw1Ok = 0x90;
    static constexpr std::uint8_t kSw2Ok = 0x00;
    static constexpr std::uint8_t kSw1MoreData = 0x61;      // 61 xx: xx more bytes (00: 256) wait
    static constexpr std::uint8_t kSw1RetriesLeft = 0x63;   // 63 Cx: x tries left
    static constexpr std::uint8_t kRetriesMarker = 0xC0;
    static constexpr std::uint16_t kBlocked = 0x6983;       // the reference data is blocked

    std::uint8_t sw1 = 0;
    std::uint8_t sw2 = 0;

    // The status word ending `answer`; nothing when the answer is shorter than two bytes.
    static std::optional<StatusWord> of(const std::uint8_t* answer, std::size_t length) {
        if (answer == nullptr || length < 2) return std::nullopt;
        return StatusWord{answer[length - 2], answer[length - 1]};
    }

    constexpr std::uint16_t value() const { return static_cast<std::uint16_t>((sw1 << 8) | sw2); }
    // 90 00: the command was carried out.
    constexpr bool ok() const { return sw1 == kSw1Ok && sw2 == kSw2Ok; }
    // 61 xx: more answer bytes wait for GET RESPONSE, which asks for them with Le = xx.
    constexpr bool moreData() const { return sw1 == kSw1MoreData; }
    constexpr bool blocked() const { return value() == kBlocked; }
    // 63 Cx (SW2 from C0 to FF): the tries left, else nothing.
    constexpr std::optional<int> retriesLeft() const {
        if (sw1 != kSw1RetriesLeft || (sw2 & kRetriesMarker) != kRetriesMarker) return std::nullopt;
        return sw2 & 0x0F;
    }
};

inline bool statusWordIs(const std::uint8_t* answer, std::size_t length, std::uint8_t sw1, std::uint8_t sw2) {
    const auto sw = StatusWord::of(answer, length);
    return sw && sw->sw1 == sw1 && sw->sw2 == sw2;
}

// 90 00: the command was carried out.
inline bool statusOk(const std::uint8_t* answer, std::size_t length) {
    const auto sw = StatusWord::of(answer, length);
    return sw && sw->ok();
}
