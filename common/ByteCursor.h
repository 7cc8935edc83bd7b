#pragma once
#include <cstddef>
#include <cstdint>

// Reads a byte range front to back; every read checks what remains first and fails
// (leaving the cursor where it was) rather than run past the end.
class ByteCursor {
public:
    ByteCursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(data != nullptr ? size : 0) {}

    std::size_t remaining() const { return size_ - pos_; }
    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ == size_; }
    const std::uint8_t* here() const { return data_ + pos_; }

    bool readByte(std::uint8_t& out) {
        if (remaining() < 1) return false;
        out = data_[pos_++];
        return true;
    }

    bool peekByte(std::uint8_t& out) const {
        if (remaining() < 1) return false;
        out = data_[pos_];
        return true;
    }

    // Steps over the next byte when it has this value.
    bool expectByte(std::uint8_t value) {
        std::uint8_t b = 0;
        if (!peekByte(b) || b != value) return false;
        ++pos_;
        return true;
    }

    // Hands out a view of the next n bytes and steps over them.
    bool take(std::size_t n, const std::uint8_t*& out) {
        if (remaining() < n) return false;
        out = data_ + pos_;
        pos_ += n;
        return true;
    }

    // BER length: 00..7F in one byte, 81 xx, 82 xx xx. The value must also fit in what remains.
    bool readBerLength(std::size_t& out) {
        const std::size_t start = pos_;
        std::uint8_t first = 0;
        if (!readByte(first)) return false;
        std::size_t value = 0;
        if (first < 0x80) {
            value = first;
        } else if (first == 0x81 || first == 0x82) {
            const std::size_t count = first == 0x81 ? 1 : 2;
            for (std::size_t i = 0; i < count; ++i) {
                std::uint8_t b = 0;
                if (!readByte(b)) {
                    pos_ = start;
                    return false;
                }
                value = (value << 8) | b;
            }
        } else {
            pos_ = start;
            return false;
        }
        if (value > remaining()) {
            pos_ = start;
            return false;
        }
        out = value;
        return true;
    }

    // One TLV with a single-byte tag: its tag, and a view of its value.
    bool readTlv(std::uint8_t& tag, const std::uint8_t*& value, std::size_t& length) {
        const std::size_t start = pos_;
        if (readByte(tag) && readBerLength(length) && take(length, value)) return true;
        pos_ = start;
        return false;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
