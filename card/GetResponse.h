#pragma once
#include "CardConnection.h"
#include "StatusWord.h"

#include <cstddef>
#include <cstdint>

// The rest of an answer that ended 61 xx: GET RESPONSE (00 C0 00 00, Le = the last SW2)
// until the card says 90 00. Each part is received into `buffer` at `length`, over the
// status word before it, with the room left as its capacity; `length` counts the data
// bytes collected so far and grows with every part.
enum class ResponseChain {
    Complete,       // 90 00 after the last part
    Cut,            // a GET RESPONSE failed in transport: `length` holds what came before
    Refused,        // a status other than 61 xx or 90 00, or an answer without a status word
    Stalled,        // 61 xx with no data in the part
    TooLong,        // more announced than the buffer has room for: it is not asked for, so
                    // nothing fails in transport and the card is left answering as before
};

ResponseChain collectResponseChain(CardConnection& card, StatusWord pending, std::uint8_t* buffer,
                                   std::size_t capacity, std::size_t& length);
