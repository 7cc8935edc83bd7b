#pragma once

#include <QCoreApplication>
#include <QString>

// A text a person reads, kept in two forms side by side: the English source (what --json
// output and logs carry, whatever the language) and the text in the desktop's language
// (what the window and the terminal show). The source is marked where it is written, e.g.
// readable("Doctor", QT_TRANSLATE_NOOP("Doctor", "The key is there and answers")).
struct ReadableText {
    QString english;
    QString shown;

    // %1, %2, ... filled in both forms; a ReadableText argument gives each form its own.
    ReadableText arg(const QString& a) const { return {english.arg(a), shown.arg(a)}; }
    ReadableText arg(const QString& a, const QString& b) const { return {english.arg(a, b), shown.arg(a, b)}; }
    ReadableText arg(const ReadableText& a) const { return {english.arg(a.english), shown.arg(a.shown)}; }
    ReadableText arg(const ReadableText& a, const ReadableText& b) const {
        return {english.arg(a.english, b.english), shown.arg(a.shown, b.shown)};
    }
};

inline ReadableText readable(const char* context, const char* source) {
    return {QString::fromUtf8(source), QCoreApplication::translate(context, source)};
}
