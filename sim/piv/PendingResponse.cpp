/*
 * Keeps one answer with a read offset; start and next both go through serve, which cuts the next
 * piece and drops the answer once its last byte is out.
 */
#include "sim/piv/PendingResponse.h"

#include <algorithm>

namespace sim {

namespace {
constexpr std::size_t kMaxPiece = 256;
}

Bytes PendingResponse::start(Bytes data, std::size_t le) {
    data_ = std::move(data);
    offset_ = 0;
    return serve(le);
}

Bytes PendingResponse::next(std::size_t le) { return serve(le); }

Bytes PendingResponse::serve(std::size_t le) {
    const std::size_t piece = std::min({le == 0 ? kMaxPiece : le, kMaxPiece, data_.size() - offset_});
    const auto first = data_.begin() + static_cast<std::ptrdiff_t>(offset_);
    Bytes out(first, first + static_cast<std::ptrdiff_t>(piece));
    offset_ += piece;
    const std::size_t left = data_.size() - offset_;
    if (left == 0) {
        clear();
        return respond(out, sw::kOk);
    }
    // 300 bytes with no Le go out as 256 with 61 2C, then the last 44 with the final status.
    const auto announced = static_cast<std::uint16_t>(left >= kMaxPiece ? 0x00 : left);
    return respond(out, static_cast<std::uint16_t>(sw::kMoreData | announced));
}

void PendingResponse::clear() {
    data_.clear();
    offset_ = 0;
}

}  // namespace sim
