#pragma once
#include "sim/Apdu.h"

#include <cstddef>
#include <cstdint>

namespace sim {

// ISO 7816 command chaining: the data of commands sent with the chain bit (CLA 10) are
// gathered until the last command of the chain (same INS P1 P2, chain bit clear).
// The gathered data may hold key material, so it is wiped whenever it is dropped.
class CommandChain {
public:
    explicit CommandChain(std::size_t capacity) : capacity_(capacity) {}
    ~CommandChain() { clear(); }
    CommandChain(const CommandChain&) = delete;
    CommandChain& operator=(const CommandChain&) = delete;

    bool pending() const { return pending_; }
    // True when `apdu` carries on the chain in progress (same instruction and parameters).
    bool continues(const Apdu& apdu) const;
    // Adds one chained command's data; false when the chain would exceed the capacity.
    bool append(const Apdu& apdu);
    // The whole data of the chain ending with `last` (or `last`'s data alone when no
    // chain is in progress). The chain is empty afterwards.
    Bytes finish(const Apdu& last);
    void clear();

private:
    std::size_t capacity_;
    bool pending_ = false;
    std::uint8_t ins_ = 0, p1_ = 0, p2_ = 0;
    Bytes data_;
};

}  // namespace sim
