#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Takes a fuzzer's bytes apart: small numbers and length-prefixed pieces, never reading
// past the end.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t word() { return static_cast<std::uint16_t>((byte() << 8) | byte()); }
    // A piece of up to 65535 bytes: its length first, then as many bytes as remain.
    std::vector<std::uint8_t> piece() {
        std::size_t n = word();
        if (n > size_ - pos_) n = size_ - pos_;
        std::vector<std::uint8_t> out(data_ + pos_, data_ + pos_ + n);
        pos_ += n;
        return out;
    }
    std::vector<std::uint8_t> rest() {
        std::vector<std::uint8_t> out(data_ + pos_, data_ + size_);
        pos_ = size_;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
