#include "GetResponse.h"

namespace {
constexpr std::uint8_t kInsGetResponse = 0xC0;
constexpr std::size_t kStatusWordLength = 2;
constexpr std::size_t kLargestPart = 256;  // announced as 61 00
}  // namespace

ResponseChain collectResponseChain(CardConnection& card, StatusWord pending, std::uint8_t* buffer,
                                   std::size_t capacity, std::size_t& length) {
    // Every round either adds at least one byte or ends, and the buffer bounds the bytes:
    // a card that keeps saying 61 xx cannot hold the caller here. A part is asked for only
    // when all it may hold fits, so an answer larger than the buffer never fails in
    // transport (61 xx announces xx bytes, 61 00 up to 256).
    while (pending.moreData()) {
        const std::size_t announced = pending.sw2 == 0 ? kLargestPart : pending.sw2;
        if (length > capacity || capacity - length < announced + kStatusWordLength) return ResponseChain::TooLong;
        const std::uint8_t getResponse[] = {0x00, kInsGetResponse, 0x00, 0x00, pending.sw2};
        DWORD received = static_cast<DWORD>(capacity - length);
        if (card.transmit(getResponse, sizeof getResponse, buffer + length, &received) != SCARD_S_SUCCESS)
            return ResponseChain::Cut;
        const auto sw = StatusWord::of(buffer + length, received);
        if (!sw) return ResponseChain::Refused;
        const std::size_t data = received - kStatusWordLength;
        length += data;
        if (sw->moreData() && data == 0) return ResponseChain::Stalled;
        if (!sw->moreData() && !sw->ok()) return ResponseChain::Refused;
        pending = *sw;
    }
    return ResponseChain::Complete;
}
