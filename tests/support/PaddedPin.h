#pragma once
#include <QByteArray>
#include <QString>

// A PIN or PUK as the key keeps it, in hexadecimal text: its characters, then FF up to 8 bytes.
inline QString paddedHex(const QByteArray& text) {
    return (QString::fromLatin1(text.toHex()).toUpper() + QStringLiteral("FF").repeated(8)).left(16);
}
inline QString paddedHex(const QString& text) { return paddedHex(text.toLatin1()); }
inline QString paddedHex(const char* text) { return paddedHex(QByteArray(text)); }
