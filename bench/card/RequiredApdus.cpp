#include "RequiredApdus.h"

namespace bench::required {

namespace {
constexpr std::size_t kShortAnswerData = 256;
constexpr std::size_t kSingleSegmentMax = 249;
constexpr std::size_t kFirstSegment = 244;
constexpr std::size_t kNextSegmentMax = 249;
constexpr std::size_t kTagListSize = 5;         // 5C 03 T1 T2 T3
constexpr std::size_t kObjectTrailerSize = 5;   // 71 01 00 FE 00
constexpr int kSelectAndAuthenticate = 3;

// Bytes of a BER length field for `length`.
std::size_t lengthFieldSize(std::size_t length) { return length < 0x80 ? 1 : length < 0x100 ? 2 : 3; }

std::size_t objectContentSize(std::size_t certificateSize) {
    return 1 + lengthFieldSize(certificateSize) + certificateSize + kObjectTrailerSize;
}

std::size_t ceilDiv(std::size_t a, std::size_t b) { return (a + b - 1) / b; }
}  // namespace

std::size_t certificateObjectSize(std::size_t certificateSize) {
    const std::size_t content = objectContentSize(certificateSize);
    return 1 + lengthFieldSize(content) + content;
}

int certificateRead(std::size_t certificateSize) {
    return 1 + static_cast<int>(ceilDiv(certificateObjectSize(certificateSize), kShortAnswerData));
}

int putDataSegments(std::size_t certificateSize) {
    const std::size_t data = kTagListSize + certificateObjectSize(certificateSize);
    if (data <= kSingleSegmentMax) return 1;
    return 1 + static_cast<int>(ceilDiv(data - kFirstSegment, kNextSegmentMax));
}

int certificateImport(std::size_t certificateSize) {
    return kSelectAndAuthenticate + putDataSegments(certificateSize);
}

int generation(std::size_t certificateSize) { return certificateImport(certificateSize) + kKeyImport; }

}  // namespace bench::required
