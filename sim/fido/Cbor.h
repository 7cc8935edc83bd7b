#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The small part of CBOR (RFC 8949) that CTAP2 messages use: unsigned and negative integers,
// byte and text strings, arrays, maps, true, false and null, all of definite length.
// Decoding is bounded by the input and by a nesting limit; nothing else is accepted.
// Hand-written, not libcbor: libfido2 parses with libcbor on the other side, so the two cannot share a bug.
namespace sim::ctap {

struct CborValue {
    enum class Type { Unsigned, Negative, Bytes, Text, Array, Map, Bool, Null };
    Type type = Type::Null;
    std::uint64_t number = 0;          // Unsigned: the value; Negative: the value is -1 - number
    bool flag = false;                 // Bool
    std::vector<std::uint8_t> bytes;   // Bytes and Text (UTF-8 as received)
    std::vector<CborValue> items;      // Array: elements; Map: key, value, key, value...
    std::size_t begin = 0, end = 0;    // where the item's encoding lies in the decoded input

    // The value as a signed integer, when it is an integer that fits.
    bool asInt(std::int64_t& out) const;
    // Map lookup by integer key; nullptr when absent or when this is not a map.
    const CborValue* find(std::int64_t key) const;
};

enum class CborResult { Ok, Malformed, Unsupported, TooDeep, Trailing };

constexpr int kCborMaxDepth = 4;        // CTAP2 requests nest at most 3 levels
constexpr std::size_t kCborMaxItems = 64;

// Decodes exactly one item that fills data[0..size).
CborResult decodeCbor(const std::uint8_t* data, std::size_t size, CborValue& out);

// Appends items in the order given; the caller writes map keys in canonical order.
class CborWriter {
public:
    void unsignedInt(std::uint64_t value) { head(0, value); }
    void integer(std::int64_t value);
    void bytes(const std::uint8_t* data, std::size_t size);
    void bytes(const std::vector<std::uint8_t>& data) { bytes(data.data(), data.size()); }
    void text(const char* text);
    void array(std::size_t count) { head(4, count); }
    void map(std::size_t pairs) { head(5, pairs); }
    void boolean(bool value) { out_.push_back(value ? 0xF5 : 0xF4); }

    const std::vector<std::uint8_t>& data() const { return out_; }

private:
    void head(std::uint8_t major, std::uint64_t value);
    std::vector<std::uint8_t> out_;
};

}  // namespace sim::ctap
