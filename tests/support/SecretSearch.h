#pragma once
// Looks for a secret in captured text in every form a log or a trace could give it: the
// text itself, the hexadecimal of its characters (as 8-bit or as UTF-16 text), base64, and
// for secrets written in hexadecimal also the bytes they stand for. Case, spaces and line
// breaks between hexadecimal pairs (as a byte trace prints them) do not hide a secret.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace secrets {

struct Secret {
    QString name;
    QString text;
    bool hexText = false;   // the text is the hexadecimal of the secret's bytes
};

struct Form {
    enum class Match {
        AnyCaseAnySpacing,   // in any case, spaces and line breaks inside ignored (hexadecimal forms)
        Standalone,          // in any case, not inside a longer run of hexadecimal digits (a PIN's own
                             // digits: a longer run is a pointer or a number that holds them by chance)
        Exact,               // as it is (base64, raw bytes)
    };
    QString encoding;
    QByteArray needle;
    Match match;
};

inline QByteArray utf16Hex(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes.toHex();
}

// Base64 of the whole three-byte groups: the same whether the secret stands alone or
// begins a longer encoded text.
inline QByteArray base64Start(const QByteArray& bytes) { return bytes.left(bytes.size() / 3 * 3).toBase64(); }

inline std::vector<Form> formsOf(const Secret& secret) {
    std::vector<Form> forms;
    QStringList spellings{secret.text};
    if (secret.hexText) spellings = QStringList{secret.text.toLower(), secret.text.toUpper()};
    using Match = Form::Match;
    // The text as it stands; for a hexadecimal text this is also its bytes in hexadecimal.
    forms.push_back({QStringLiteral("text"), secret.text.toUtf8(), secret.hexText ? Match::AnyCaseAnySpacing : Match::Standalone});
    for (const QString& spelling : spellings) {
        forms.push_back({QStringLiteral("hex of the text \"") + spelling + QLatin1Char('"'), spelling.toUtf8().toHex(),
                         Match::AnyCaseAnySpacing});
        forms.push_back({QStringLiteral("hex of the text as UTF-16 \"") + spelling + QLatin1Char('"'), utf16Hex(spelling),
                         Match::AnyCaseAnySpacing});
        forms.push_back({QStringLiteral("base64 of the text \"") + spelling + QLatin1Char('"'), base64Start(spelling.toUtf8()),
                         Match::Exact});
    }
    if (secret.hexText) {
        const QByteArray bytes = QByteArray::fromHex(secret.text.toLatin1());
        forms.push_back({QStringLiteral("its bytes"), bytes, Match::Exact});
        forms.push_back({QStringLiteral("base64 of its bytes"), base64Start(bytes), Match::Exact});
    }
    return forms;
}

// One capture point, prepared once for all the secrets.
class Haystack {
public:
    Haystack(QString where, const QByteArray& captured)
        : where_(std::move(where)),
          raw_(captured),
          rawLower_(captured.toLower()),
          compact_(withoutWhitespace(captured)),
          compactLower_(compact_.toLower()) {}

    const QString& where() const { return where_; }

    // A description of each form of `secret` found here, with the line it was found in.
    QStringList find(const Secret& secret) const {
        QStringList found;
        for (const Form& form : formsOf(secret)) {
            if (form.needle.isEmpty()) continue;
            bool hit = false;
            switch (form.match) {
            case Form::Match::Exact: hit = raw_.contains(form.needle) || compact_.contains(form.needle); break;
            case Form::Match::AnyCaseAnySpacing: hit = compactLower_.contains(form.needle.toLower()); break;
            case Form::Match::Standalone: hit = standsAlone(form.needle.toLower()); break;
            }
            if (hit)
                found << QStringLiteral("%1 found in %2 as %3 (near: %4)")
                             .arg(secret.name, where_, form.encoding, lineNear(form.needle));
        }
        return found;
    }

private:
    static bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

    bool standsAlone(const QByteArray& needle) const {
        for (int at = rawLower_.indexOf(needle); at >= 0; at = rawLower_.indexOf(needle, at + 1)) {
            const int after = at + needle.size();
            if ((at == 0 || !isHexDigit(rawLower_.at(at - 1))) && (after >= rawLower_.size() || !isHexDigit(rawLower_.at(after))))
                return true;
        }
        return false;
    }

    static QByteArray withoutWhitespace(const QByteArray& text) {
        QByteArray out;
        out.reserve(text.size());
        for (const char c : text)
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out.append(c);
        return out;
    }

    // The captured line holding the needle, when it stands there without spaces.
    QString lineNear(const QByteArray& needle) const {
        int at = raw_.indexOf(needle);
        if (at < 0) at = rawLower_.indexOf(needle.toLower());
        if (at < 0) return QStringLiteral("spread over spaces or lines");
        const int start = raw_.lastIndexOf('\n', at) + 1;
        const int end = raw_.indexOf('\n', at);
        return QString::fromUtf8(raw_.mid(start, (end < 0 ? raw_.size() : end) - start).left(200));
    }

    QString where_;
    QByteArray raw_;
    QByteArray rawLower_;
    QByteArray compact_;
    QByteArray compactLower_;
};

// Lines a byte trace of the card connection would write ("APDU: ", "RESP: ",
// "SCardTransmit = 0x...").
inline QStringList traceLines(const QString& captured) {
    static const QRegularExpression trace(QStringLiteral("^(APDU: |RESP: |SCard(Connect|Transmit|Disconnect) = 0x)"),
                                          QRegularExpression::MultilineOption);
    QStringList lines;
    for (const QString& line : captured.split(QLatin1Char('\n')))
        if (trace.match(line).hasMatch()) lines << line;
    return lines;
}

}  // namespace secrets
