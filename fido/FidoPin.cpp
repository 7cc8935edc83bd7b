/*
 * Converts a typed PIN into the zero-terminated UTF-8 bytes libfido2 takes, and records why when
 * it cannot. Terminal bytes are first decoded strictly to a QString, then both constructors meet
 * in take, which normalizes, encodes and measures the text. Temporary copies are wiped on the way,
 * and a PIN that does not fit is wiped from the object too, leaving only fit_ to tell the reason.
 */
#include "FidoPin.h"

#include "ByteCursor.h"
#include "Secure.h"

#include <cstdint>
#include <cstring>

namespace fido {

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr std::size_t kMaxUtf8Length = 4;

// Strict UTF-8 into `out`: no overlong forms, no surrogates, nothing past U+10FFFF, no
// sequence cut short. `out` is reserved beforehand, so it never moves to a new buffer and
// leaves no copy of the PIN behind.
bool decodeUtf8(const char* bytes, std::size_t size, QString& out) {
    out.reserve(static_cast<int>(size) + 1);   // never more UTF-16 units than UTF-8 bytes
    ByteCursor cursor(reinterpret_cast<const std::uint8_t*>(bytes), size);
    std::uint8_t lead = 0;
    while (cursor.readByte(lead)) {
        std::size_t following = 0;
        char32_t codePoint = 0;
        char32_t least = 0;   // the smallest code point the sequence's length may carry
        // The lead byte's high bits give the number of following bytes, its low bits the top of
        // the code point. For E2 82 AC, the lead gives 2, then 0x82, then 0x20AC. A stray
        // continuation byte such as 0x80 matches no form and is refused.
        if (lead < 0x80) {
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            following = 1;
            codePoint = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            following = 2;
            codePoint = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            following = 3;
            codePoint = lead & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        for (std::size_t i = 0; i < following; ++i) {
            std::uint8_t next = 0;
            if (!cursor.readByte(next) || (next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Comparing with least catches overlong forms: C0 80 decodes to 0, below the 0x80 that a
        // two-byte sequence must reach.
        if (codePoint < least || codePoint > kLastCodePoint ||
            (codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate))
            return false;
        if (QChar::requiresSurrogates(codePoint)) {
            out.append(QChar(QChar::highSurrogate(codePoint)));
            out.append(QChar(QChar::lowSurrogate(codePoint)));
        } else {
            out.append(QChar(static_cast<char16_t>(codePoint)));
        }
    }
    return true;
}

// Writes 1 to 4 bytes and returns how many, without a terminator. The caller must pass a valid
// code point, as nothing is checked here.
std::size_t encodeUtf8(char32_t codePoint, char (&out)[kMaxUtf8Length]) {
    const auto byte = [](char32_t value) { return static_cast<char>(static_cast<std::uint8_t>(value)); };
    if (codePoint < 0x80) {
        out[0] = byte(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        out[0] = byte(0xC0 | (codePoint >> 6));
        out[1] = byte(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000) {
        out[0] = byte(0xE0 | (codePoint >> 12));
        out[1] = byte(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = byte(0x80 | (codePoint & 0x3F));
        return 3;
    }
    out[0] = byte(0xF0 | (codePoint >> 18));
    out[1] = byte(0x80 | ((codePoint >> 12) & 0x3F));
    out[2] = byte(0x80 | ((codePoint >> 6) & 0x3F));
    out[3] = byte(0x80 | (codePoint & 0x3F));
    return 4;
}

// The UTF-8 of `text` into `out` (zero-terminated), counting code points on the way.
PinFit toPinBytes(const QString& text, char (&out)[kMaxPinBytes + 1], std::size_t& size, std::size_t& characters) {
    size = 0;
    characters = 0;
    char encoded[kMaxUtf8Length] = {};
    WipeOnExit<char, kMaxUtf8Length> wipeEncoded(encoded);
    const int units = text.size();
    for (int i = 0; i < units; ++i) {
        const QChar unit = text.at(i);
        char32_t codePoint = unit.unicode();
        // A surrogate pair is joined into one code point, so it counts as one character: three
        // emoji outside the 16-bit range are 6 units and 12 bytes, yet too short. A zero character
        // is refused because it would end the text early for libfido2.
        if (unit.isHighSurrogate() && i + 1 < units && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, text.at(i + 1));
            ++i;
        } else if (unit.isSurrogate() || codePoint == 0) {
            return PinFit::NotText;
        }
        const std::size_t length = encodeUtf8(codePoint, encoded);
        // Checked before the copy, so the last byte of out stays free for the terminator: with 62
        // bytes written, a two-byte character would make 64 and is refused.
        if (size + length > kMaxPinBytes) return PinFit::TooLong;
        std::memcpy(out + size, encoded, length);
        size += length;
        ++characters;
    }
    out[size] = '\0';
    return characters < kMinPinCharacters ? PinFit::TooShort : PinFit::Fits;
}

}  // namespace

FidoPin::FidoPin(const QString& typed) { take(typed); }

FidoPin::FidoPin(const char* typedBytes, std::size_t size) {
    QString text;
    if (typedBytes != nullptr && decodeUtf8(typedBytes, size, text))
        take(text);
    else
        fit_ = PinFit::NotText;
    // Runs on both branches, since a failed decode may already have put the first characters of
    // the PIN into text.
    secureWipe(text);
}

FidoPin::~FidoPin() { wipe(); }

void FidoPin::take(const QString& typed) {
    // A letter typed as a base and a combining mark becomes the one precomposed character a
    // browser would send.
    QString normal = typed.normalized(QString::NormalizationForm_C);
    fit_ = toPinBytes(normal, bytes_, size_, characters_);
    secureWipe(normal);
    // An early return leaves part of the PIN in bytes_, and a short one is there in full. The wipe
    // removes it but leaves fit_ as it is, so fit() still gives the reason.
    if (!fits()) wipe();
}

void FidoPin::wipe() {
    secureWipe(bytes_, sizeof bytes_);
    size_ = 0;
    characters_ = 0;
}

PinFit pinFit(const QString& typed) { return FidoPin(typed).fit(); }

}  // namespace fido
