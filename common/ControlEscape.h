#pragma once
#include <QString>

#include <cstddef>

// Text from outside (names chosen by websites, certificate names, reader and process
// names) as the program prints or shows it: every control character, C0 (line ends and tabs
// included), DEL and C1, is written as a backslash, the letter x and two upper-case
// hexadecimal digits ("\x1B"), the form the one-line X.509 name uses for bytes it does not
// show. Everything else, letters of any script included, stays as it is. So such a text
// cannot move a terminal's cursor, change its colours or start a line of its own.
QString escapeControls(const QString& text);

// Bytes of unknown encoding: printable ASCII as it is, every other byte as \xHH.
QString escapeBytes(const char* bytes, std::size_t length);

// Whether `c` is a control character escapeControls writes as \xHH.
constexpr bool isControlCharacter(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
