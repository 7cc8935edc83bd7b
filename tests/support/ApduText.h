#pragma once
// Command and answer bytes written as hexadecimal text, for tests that talk to the
// simulated key with raw APDUs.
#include "sim/Apdu.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>

namespace apdutext {

using sim::Bytes;

// "00 A4 04 00" → bytes; spaces are ignored. Test texts are always well formed.
inline Bytes hx(const QString& text) {
    const QByteArray digits = QByteArray::fromHex(QString(text).remove(' ').toLatin1());
    return Bytes(digits.begin(), digits.end());
}

inline QString toHex(const Bytes& b) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()))
                                   .toHex()
                                   .toUpper());
}

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::uint16_t swOf(const Bytes& answer) {
    if (answer.size() < 2) return 0;
    return static_cast<std::uint16_t>((answer[answer.size() - 2] << 8) | answer.back());
}

inline Bytes dataOf(const Bytes& answer) {
    return answer.size() < 2 ? Bytes{} : Bytes(answer.begin(), answer.end() - 2);
}

// A PIN or PUK as the manager sends it: its characters, then FF up to 8 bytes.
inline Bytes padded(const char* text) {
    Bytes field(8, 0xFF);
    std::memcpy(field.data(), text, std::strlen(text));
    return field;
}

// Short command: header, Lc and data (when any), Le (when given, 0 standing for 256).
inline Bytes command(std::uint8_t cla, std::uint8_t ins, std::uint8_t p1, std::uint8_t p2, const Bytes& data,
                     int le = -1) {
    Bytes c{cla, ins, p1, p2};
    if (!data.empty()) {
        c.push_back(static_cast<std::uint8_t>(data.size()));
        c.insert(c.end(), data.begin(), data.end());
    }
    if (le >= 0) c.push_back(static_cast<std::uint8_t>(le));
    return c;
}

}  // namespace apdutext
