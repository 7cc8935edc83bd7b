/*
 * Fills, compares and wipes a fixed character buffer, with size_ marking how much of it counts.
 */
#include "SecretText.h"

#include "Secure.h"

#include <cstring>

namespace cli {

SecretText::~SecretText() { clear(); }

bool SecretText::append(char c) {
    if (size_ >= kCapacity) {
        tooLong_ = true;
        return false;
    }
    bytes_[size_++] = c;
    return true;
}

void SecretText::clear() {
    secureWipe(bytes_, sizeof bytes_);
    size_ = 0;
    tooLong_ = false;
}

bool SecretText::sameAs(const SecretText& other) const {
    // Sizes are compared first, so memcmp covers just the bytes both texts hold; two empty texts
    // are equal.
    return size_ == other.size_ && std::memcmp(bytes_, other.bytes_, size_) == 0;
}

QString SecretText::toQString() const { return QString::fromLatin1(bytes_, static_cast<int>(size_)); }

WipedString::~WipedString() { secureWipe(text_); }

}  // namespace cli
