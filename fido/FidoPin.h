#pragma once
// A FIDO2 PIN as an authenticator takes it and as a browser sends it: the UTF-8 bytes of what
// the person typed, in Unicode normal form C, of at least 4 characters (code points) and at
// most 63 bytes. Every path that hands a PIN to libfido2 (the window's PIN page, the passkeys
// page, the command line) makes it here and nowhere else, so a PIN set on one opens the others.
#include <QString>

#include <cstddef>

namespace fido {

// How a typed PIN fits the authenticator's rule; the callers say it in their own words.
enum class PinFit {
    Fits,
    TooShort,   // fewer than kMinPinCharacters code points (an empty text too)
    TooLong,    // more than kMaxPinBytes bytes of UTF-8
    NotText,    // typed bytes that are not UTF-8, a lone surrogate, or a NUL character
};

constexpr std::size_t kMinPinCharacters = 4;
constexpr std::size_t kMaxPinBytes = 63;

// The PIN in a fixed buffer, wiped when the object goes away. Nothing of it is kept when it
// does not fit: utf8() is then "".
class FidoPin {
public:
    // What was typed in a window.
    explicit FidoPin(const QString& typed);
    // Bytes typed on a terminal or read from standard input, taken as UTF-8.
    FidoPin(const char* typedBytes, std::size_t size);
    ~FidoPin();
    FidoPin(const FidoPin&) = delete;
    FidoPin& operator=(const FidoPin&) = delete;

    PinFit fit() const { return fit_; }
    bool fits() const { return fit_ == PinFit::Fits; }
    // Zero-terminated, for libfido2.
    const char* utf8() const { return bytes_; }
    std::size_t size() const { return size_; }
    // Code points, as the authenticator counts them against its minimum length.
    std::size_t characters() const { return fits() ? characters_ : 0; }

private:
    void take(const QString& typed);
    void wipe();

    char bytes_[kMaxPinBytes + 1] = {};
    std::size_t size_ = 0;
    std::size_t characters_ = 0;
    PinFit fit_ = PinFit::TooShort;
};

// The fit alone, for a screen that explains a refusal before anything is sent.
PinFit pinFit(const QString& typed);

}  // namespace fido
