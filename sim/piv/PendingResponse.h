#pragma once
#include "sim/Apdu.h"

#include <cstddef>

namespace sim {

// Long answers: the key hands out at most Le (up to 256) bytes at a time and says
// 61 xx while more wait (xx = 00 when 256 or more remain); GET RESPONSE fetches the rest.
class PendingResponse {
public:
    // Answer with `data` for a command whose Le was `le` (256 when the command had none).
    Bytes start(Bytes data, std::size_t le);
    // GET RESPONSE: the next piece, or nothing when no answer waits.
    bool pending() const { return offset_ < data_.size(); }
    Bytes next(std::size_t le);
    void clear();

private:
    Bytes serve(std::size_t le);

    Bytes data_;
    std::size_t offset_ = 0;
};

}  // namespace sim
