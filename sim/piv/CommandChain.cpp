/*
 * Joins the data of chained commands. append() gathers the parts and finish() returns them
 * followed by the last command's data; a different INS, P1 or P2 discards what was gathered. The
 * buffer is wiped whenever it is cleared.
 */
#include "sim/piv/CommandChain.h"

#include "SecureWipe.h"

namespace sim {

bool CommandChain::continues(const Apdu& apdu) const {
    return pending_ && apdu.ins == ins_ && apdu.p1 == p1_ && apdu.p2 == p2_;
}

bool CommandChain::append(const Apdu& apdu) {
    if (!continues(apdu)) {
        clear();
        pending_ = true;
        ins_ = apdu.ins;
        p1_ = apdu.p1;
        p2_ = apdu.p2;
    }
    // With 10 allowed and 8 held, 3 more bytes are refused and the whole chain is dropped.
    if (apdu.data.size() > capacity_ - data_.size()) {
        clear();
        return false;
    }
    data_.insert(data_.end(), apdu.data.begin(), apdu.data.end());
    return true;
}

Bytes CommandChain::finish(const Apdu& last) {
    Bytes whole;
    if (continues(last)) {
        whole.reserve(data_.size() + last.data.size());
        whole = data_;
    }
    whole.insert(whole.end(), last.data.begin(), last.data.end());
    clear();
    return whole;
}

void CommandChain::clear() {
    if (!data_.empty()) secureWipe(data_.data(), data_.size());
    data_.clear();
    pending_ = false;
}

}  // namespace sim
