/*
 * Decodes one CBOR item into a tree of values and writes items out as bytes. Decoding recurses: a
 * head gives the major type and a number, which is the value itself, a length or an element count,
 * and containers decode their children one level deeper. The first result other than Ok ends the
 * decoding and is passed up unchanged. Writing keeps no nesting state, so after a container's head
 * the caller must append exactly the announced items.
 */
#include "sim/fido/Cbor.h"

#include "ByteCursor.h"

#include <cstring>
#include <limits>

namespace sim::ctap {

namespace {

constexpr std::uint8_t kMajorUnsigned = 0;
constexpr std::uint8_t kMajorNegative = 1;
constexpr std::uint8_t kMajorBytes = 2;
constexpr std::uint8_t kMajorText = 3;
constexpr std::uint8_t kMajorArray = 4;
constexpr std::uint8_t kMajorMap = 5;
constexpr std::uint8_t kMajorSimple = 7;

constexpr std::uint8_t kInfoOneByte = 24;
constexpr std::uint8_t kInfoEightBytes = 27;
constexpr std::uint8_t kInfoIndefinite = 31;

constexpr std::uint8_t kSimpleFalse = 20;
constexpr std::uint8_t kSimpleTrue = 21;
constexpr std::uint8_t kSimpleNull = 22;

// Below 24, info is the value itself; 24 to 27 announce 1, 2, 4 or 8 big-endian bytes. The bytes
// 19 01 F4 (hex) give major 0, info 25 and value 500.
CborResult readHead(ByteCursor& in, std::uint8_t& major, std::uint8_t& info, std::uint64_t& value) {
    std::uint8_t initial = 0;
    if (!in.readByte(initial)) return CborResult::Malformed;
    major = static_cast<std::uint8_t>(initial >> 5);
    info = static_cast<std::uint8_t>(initial & 0x1F);
    if (info < kInfoOneByte) {
        value = info;
        return CborResult::Ok;
    }
    // Indefinite lengths are valid CBOR but not served, hence a different result from the reserved
    // 28 to 30 below.
    if (info == kInfoIndefinite) return CborResult::Unsupported;
    if (info > kInfoEightBytes) return CborResult::Malformed;
    const std::size_t width = std::size_t{1} << (info - kInfoOneByte);   // 1, 2, 4, 8
    const std::uint8_t* raw = nullptr;
    if (!in.take(width, raw)) return CborResult::Malformed;
    value = 0;
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | raw[i];
    return CborResult::Ok;
}

CborResult decodeBody(ByteCursor& in, CborValue& out, int depth);

CborResult decodeItem(ByteCursor& in, CborValue& out, int depth) {
    // The outermost item has depth 1, so with a limit of 4 a scalar may sit inside three
    // containers, while a fourth container can only be empty.
    if (depth > kCborMaxDepth) return CborResult::TooDeep;
    out.begin = in.position();
    const CborResult r = decodeBody(in, out, depth);
    out.end = in.position();
    return r;
}

CborResult decodeBody(ByteCursor& in, CborValue& out, int depth) {
    std::uint8_t major = 0, info = 0;
    std::uint64_t value = 0;
    const CborResult head = readHead(in, major, info, value);
    if (head != CborResult::Ok) return head;

    switch (major) {
    case kMajorUnsigned:
    case kMajorNegative:
        out.type = major == kMajorUnsigned ? CborValue::Type::Unsigned : CborValue::Type::Negative;
        out.number = value;
        return CborResult::Ok;
    case kMajorBytes:
    case kMajorText: {
        if (value > in.remaining()) return CborResult::Malformed;
        const std::uint8_t* raw = nullptr;
        if (!in.take(static_cast<std::size_t>(value), raw)) return CborResult::Malformed;
        out.type = major == kMajorBytes ? CborValue::Type::Bytes : CborValue::Type::Text;
        out.bytes.assign(raw, raw + value);
        return CborResult::Ok;
    }
    case kMajorArray:
    case kMajorMap: {
        // Doubling can wrap for a huge pair count, but such a value already exceeds kCborMaxItems.
        // Every item takes at least one byte, so a count above the bytes left is refused before
        // memory is allocated: a map of 2 pairs needs at least 4 more bytes.
        const std::uint64_t count = major == kMajorMap ? value * 2 : value;
        if (value > kCborMaxItems || count > in.remaining()) return CborResult::Malformed;
        out.type = major == kMajorArray ? CborValue::Type::Array : CborValue::Type::Map;
        out.items.assign(static_cast<std::size_t>(count), CborValue{});
        for (auto& item : out.items) {
            const CborResult r = decodeItem(in, item, depth + 1);
            if (r != CborResult::Ok) return r;
        }
        return CborResult::Ok;
    }
    case kMajorSimple:
        if (info == kSimpleFalse || info == kSimpleTrue) {
            out.type = CborValue::Type::Bool;
            out.flag = info == kSimpleTrue;
            return CborResult::Ok;
        }
        if (info == kSimpleNull) {
            out.type = CborValue::Type::Null;
            return CborResult::Ok;
        }
        return CborResult::Unsupported;   // floats, undefined, other simple values
    default:
        return CborResult::Unsupported;   // tags
    }
}

}  // namespace

bool CborValue::asInt(std::int64_t& out) const {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (type == Type::Unsigned && number <= kMax) {
        out = static_cast<std::int64_t>(number);
        return true;
    }
    // The same bound serves both signs: number 6 gives -7, and the largest accepted number gives
    // exactly the smallest int64_t, without overflow.
    if (type == Type::Negative && number <= kMax) {
        out = -1 - static_cast<std::int64_t>(number);
        return true;
    }
    return false;
}

// Keys that are not integers are skipped, and of duplicate keys the first wins. The pointer refers
// into items, so it lasts only as long as they stay unchanged.
const CborValue* CborValue::find(std::int64_t key) const {
    if (type != Type::Map) return nullptr;
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        std::int64_t k = 0;
        if (items[i].asInt(k) && k == key) return &items[i + 1];
    }
    return nullptr;
}

CborResult decodeCbor(const std::uint8_t* data, std::size_t size, CborValue& out) {
    if (data == nullptr && size != 0) return CborResult::Malformed;
    ByteCursor in(data, size);
    out = CborValue{};
    const CborResult r = decodeItem(in, out, 1);
    if (r != CborResult::Ok) return r;
    return in.remaining() == 0 ? CborResult::Ok : CborResult::Trailing;
}

// Picks the shortest form: with major 0, 23 fits in the first byte, 24 becomes 18 18 and 256
// becomes 19 01 00 (hex).
void CborWriter::head(std::uint8_t major, std::uint64_t value) {
    const auto initial = static_cast<std::uint8_t>(major << 5);
    if (value < kInfoOneByte) {
        out_.push_back(static_cast<std::uint8_t>(initial | value));
        return;
    }
    std::size_t width = 8;
    std::uint8_t info = kInfoEightBytes;
    if (value <= 0xFF) {
        width = 1;
        info = kInfoOneByte;
    } else if (value <= 0xFFFF) {
        width = 2;
        info = kInfoOneByte + 1;
    } else if (value <= 0xFFFFFFFFu) {
        width = 4;
        info = kInfoOneByte + 2;
    }
    out_.push_back(static_cast<std::uint8_t>(initial | info));
    for (std::size_t i = width; i > 0; --i) out_.push_back(static_cast<std::uint8_t>(value >> (8 * (i - 1))));
}

void CborWriter::integer(std::int64_t value) {
    if (value >= 0)
        head(kMajorUnsigned, static_cast<std::uint64_t>(value));
    else
        head(kMajorNegative, static_cast<std::uint64_t>(-1 - value));
}

void CborWriter::bytes(const std::uint8_t* data, std::size_t size) {
    head(kMajorBytes, size);
    if (size > 0) out_.insert(out_.end(), data, data + size);
}

void CborWriter::text(const char* text) {
    const std::size_t size = std::strlen(text);
    head(kMajorText, size);
    out_.insert(out_.end(), text, text + size);
}

}  // namespace sim::ctap
