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
constexpr std::size_t kLongestCommandData = 255;
constexpr std::size_t kRsaBytes = 256;
constexpr std::size_t kRsaExponentBytes = 3;   // 65537, as keys make it
constexpr int kVerify = 1;

// Bytes of a BER length field for `length`.
std::size_t lengthFieldSize(std::size_t length) { return length < 0x80 ? 1 : length < 0x100 ? 2 : 3; }

std::size_t objectContentSize(std::size_t certificateSize) {
    return 1 + lengthFieldSize(certificateSize) + certificateSize + kObjectTrailerSize;
}

std::size_t ceilDiv(std::size_t a, std::size_t b) { return (a + b - 1) / b; }

// Bytes of a TLV item with a tag of `tagSize` bytes around `valueSize` bytes.
std::size_t tlvSize(std::size_t tagSize, std::size_t valueSize) {
    return tagSize + lengthFieldSize(valueSize) + valueSize;
}

// One command of `data` bytes (chained in parts of 255) whose answer has `answer` bytes:
// the last part's answer carries the first 256, each GET RESPONSE the next 256.
int exchanges(std::size_t data, std::size_t answer) {
    const std::size_t parts = data == 0 ? 1 : ceilDiv(data, kLongestCommandData);
    const std::size_t answers = answer == 0 ? 1 : ceilDiv(answer, kShortAnswerData);
    return static_cast<int>(parts + answers - 1);
}

bool isRsa(piv::KeyAlgorithm algorithm) { return algorithm == piv::KeyAlgorithm::Rsa2048; }

// The longest DER ECDSA-Sig-Value: 30 L { 02 L r, 02 L s }, r and s with a leading zero.
std::size_t longestEcdsaSignature(std::size_t field) { return tlvSize(1, 2 * tlvSize(1, field + 1)); }
}  // namespace

std::size_t certificateObjectSize(std::size_t certificateSize) {
    const std::size_t content = objectContentSize(certificateSize);
    return 1 + lengthFieldSize(content) + content;
}

int certificateRead(std::size_t certificateSize) {
    return 1 + static_cast<int>(ceilDiv(certificateObjectSize(certificateSize), kShortAnswerData));
}

int retiredKeysPage(int retiredOnCard, std::size_t certificateSize) {
    return 1 + kKeyHistoryRead + retiredOnCard * (certificateRead(certificateSize) - 1);
}

int putDataSegments(std::size_t certificateSize) {
    const std::size_t data = kTagListSize + certificateObjectSize(certificateSize);
    if (data <= kSingleSegmentMax) return 1;
    return 1 + static_cast<int>(ceilDiv(data - kFirstSegment, kNextSegmentMax));
}

int certificateImport(std::size_t certificateSize) {
    return kKeyCheck + kSelectAndAuthenticate + putDataSegments(certificateSize);
}

int generation(std::size_t certificateSize) { return certificateImport(certificateSize) + kKeyImport; }

int keyPairGeneration(piv::KeyAlgorithm algorithm) {
    const std::size_t control = tlvSize(1, tlvSize(1, 1));  // AC 03 80 01 alg
    const std::size_t items = isRsa(algorithm) ? tlvSize(1, kRsaBytes) + tlvSize(1, kRsaExponentBytes)
                                               : tlvSize(1, 1 + 2 * piv::eccFieldLength(algorithm));
    return exchanges(control, tlvSize(2, items));
}

int slotKeySigning(piv::KeyAlgorithm algorithm) {
    const std::size_t input = isRsa(algorithm) ? kRsaBytes : piv::eccFieldLength(algorithm);
    const std::size_t result = isRsa(algorithm) ? kRsaBytes : longestEcdsaSignature(piv::eccFieldLength(algorithm));
    return exchanges(tlvSize(1, tlvSize(1, 0) + tlvSize(1, input)), tlvSize(1, tlvSize(1, result)));
}

int onCardGeneration(piv::KeyAlgorithm algorithm, std::size_t certificateSize) {
    return kKeyCheck + kSelectAndAuthenticate + kVerify + keyPairGeneration(algorithm) + slotKeySigning(algorithm) +
           putDataSegments(certificateSize);
}

int certificateRequest(piv::KeyAlgorithm algorithm, std::size_t certificateSize) {
    return certificateRead(certificateSize) + kKeyCheck + kVerify + slotKeySigning(algorithm);
}

}  // namespace bench::required
