/*
 * Builds printable copies of text and of raw bytes, both through appendEscaped.
 */
#include "ControlEscape.h"

namespace {

void appendEscaped(QString& out, unsigned value) {
    // Zero padding keeps two digits, so a line feed gives \x0A; toUpper covers the digits alone
    // and the x stays small.
    out += QStringLiteral("\\x") + QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString escapeControls(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (isControlCharacter(c.unicode()))
            appendEscaped(out, c.unicode());
        else
            out += c;
    }
    return out;
}

QString escapeBytes(const char* bytes, std::size_t length) {
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kLastPrintable = 0x7E;
    QString out;
    for (std::size_t i = 0; i < length; ++i) {
        // Without the cast, a signed char of 0xE9 would be negative and widen to far more than two
        // digits.
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= kFirstPrintable && c <= kLastPrintable)
            out += QLatin1Char(static_cast<char>(c));
        else
            appendEscaped(out, c);
    }
    return out;
}
