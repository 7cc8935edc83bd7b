/*
 * Turns an OpenSSL certificate into text for display and works out how near its end it is.
 * describe and expiryOf are independent entry points: both only read the certificate, and both get
 * its dates through toUtc, so the shown dates and the expiry state rest on the same conversion. A
 * part that cannot be read becomes empty text, or the Unknown state, instead of an error. The
 * Expiry from expiryOf is then handed to expiryMarkReadable, which words it in English and in the
 * desktop's language.
 */
#include "CertificateDetails.h"

#include <QCoreApplication>

#include "OpenSslPtr.h"

#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace certs {
namespace {

// The pointer from BIO_get_mem_data still belongs to the BIO; fromUtf8 copies the bytes, so the
// text outlives it.
QString bioText(BIO* bio) {
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    return length > 0 ? QString::fromUtf8(data, static_cast<int>(length)) : QString();
}

QString nameText(const X509_NAME* name) {
    ossl::BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || name == nullptr) return {};
    // RFC 2253 order and escaping, but UTF-8 characters as they are.
    if (X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB) < 0) return {};
    return bioText(bio.get());
}

// Two digits per byte, zero-padded: the bytes 0x0A 0xFF give "0A:FF". No bytes give an empty
// string.
QString colonHex(const unsigned char* bytes, int length) {
    QString out;
    for (int i = 0; i < length; ++i) {
        if (i > 0) out += QLatin1Char(':');
        out += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

// The null test matters: ASN1_TIME_to_tm takes a null time to mean the current time, which would
// pass for the certificate's own date.
std::optional<QDateTime> toUtc(const ASN1_TIME* time) {
    struct tm tm = {};
    if (time == nullptr || ASN1_TIME_to_tm(time, &tm) != 1) return std::nullopt;
    // struct tm counts years from 1900 and months from 0: 126, 2, 5 is 2026-03-05.
    const QDate date(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    const QTime clock(tm.tm_hour, tm.tm_min, tm.tm_sec);
    if (!date.isValid() || !clock.isValid()) return std::nullopt;
    return QDateTime(date, clock, Qt::UTC);
}

QString timeText(const ASN1_TIME* time) {
    const auto utc = toUtc(time);
    return utc ? utc->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC") : QString();
}

QString serialText(const X509* cert) {
    const ASN1_INTEGER* serial = X509_get0_serialNumber(cert);
    if (serial == nullptr) return {};
    // ASN1_INTEGER holds the magnitude, so the zero byte DER puts before a high top bit does not
    // show up here.
    return colonHex(ASN1_STRING_get0_data(serial), ASN1_STRING_length(serial));
}

QString keyTypeText(const X509* cert) {
    // Borrowed from the certificate, so it is not freed here.
    EVP_PKEY* key = X509_get0_pubkey(cert);
    if (key == nullptr) return {};
    const int bits = EVP_PKEY_get_bits(key);
    const int id = EVP_PKEY_get_base_id(key);
    QString type;
    if (id == EVP_PKEY_RSA) type = QStringLiteral("RSA");
    else if (id == EVP_PKEY_EC) type = QStringLiteral("EC");
    else if (id == EVP_PKEY_ED25519) type = QStringLiteral("Ed25519");
    else type = QString::fromLatin1(OBJ_nid2sn(id));
    QString text = QCoreApplication::translate("Certificates", "%1 %2 bits").arg(type, QString::number(bits));
    // For EC keys the bit count alone does not name the curve, so the group name is added; if it
    // cannot be read, the text ends after the bits.
    if (id == EVP_PKEY_EC) {
        char curve[80] = {};
        if (EVP_PKEY_get_utf8_string_param(key, "group", curve, sizeof curve, nullptr) == 1)
            text += QStringLiteral(" (%1)").arg(QString::fromLatin1(curve));
    }
    return text;
}

QString fingerprintText(const X509* cert) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (X509_digest(cert, EVP_sha256(), digest, &length) != 1) return {};
    // SHA-256 gives 32 bytes, so the text is 64 digits and 31 colons, 95 characters.
    return colonHex(digest, static_cast<int>(length));
}

QString keyUsageText(const X509* cert) {
    // The bits of the key usage extension, in the order RFC 5280 numbers them.
    static const struct {
        std::uint32_t bit;
        const char* name;
    } kUsages[] = {
        {KU_DIGITAL_SIGNATURE, QT_TRANSLATE_NOOP("Certificates", "Digital Signature")},
        {KU_NON_REPUDIATION, QT_TRANSLATE_NOOP("Certificates", "Non Repudiation")},
        {KU_KEY_ENCIPHERMENT, QT_TRANSLATE_NOOP("Certificates", "Key Encipherment")},
        {KU_DATA_ENCIPHERMENT, QT_TRANSLATE_NOOP("Certificates", "Data Encipherment")},
        {KU_KEY_AGREEMENT, QT_TRANSLATE_NOOP("Certificates", "Key Agreement")},
        {KU_KEY_CERT_SIGN, QT_TRANSLATE_NOOP("Certificates", "Certificate Sign")},
        {KU_CRL_SIGN, QT_TRANSLATE_NOOP("Certificates", "CRL Sign")},
        {KU_ENCIPHER_ONLY, QT_TRANSLATE_NOOP("Certificates", "Encipher Only")},
        {KU_DECIPHER_ONLY, QT_TRANSLATE_NOOP("Certificates", "Decipher Only")},
    };
    X509* mutableCert = const_cast<X509*>(cert);  // the library caches the extensions it decodes
    // Without the extension X509_get_key_usage returns a value with all bits set, which would list
    // every usage in the table; hence this test first.
    if ((X509_get_extension_flags(mutableCert) & EXFLAG_KUSAGE) == 0) return {};
    const std::uint32_t usage = X509_get_key_usage(mutableCert);
    QStringList names;
    // 0xA0 is 0x80 and 0x20: "Digital Signature, Key Encipherment". The names are translated here,
    // at each call; the table holds the English source.
    for (const auto& u : kUsages)
        if (usage & u.bit) names << QCoreApplication::translate("Certificates", u.name);
    return names.join(QStringLiteral(", "));
}

}  // namespace

// Only a null certificate gives no result; a field that cannot be read stays empty beside the
// others.
std::optional<CertificateDetails> describe(const X509* cert) {
    if (cert == nullptr) return std::nullopt;
    CertificateDetails d;
    d.subject = nameText(X509_get_subject_name(cert));
    d.issuer = nameText(X509_get_issuer_name(cert));
    d.serial = serialText(cert);
    d.validFrom = timeText(X509_get0_notBefore(cert));
    d.validTo = timeText(X509_get0_notAfter(cert));
    d.keyType = keyTypeText(cert);
    d.fingerprint = fingerprintText(cert);
    d.keyUsage = keyUsageText(cert);
    return d;
}

// Null or an unreadable end date leaves the state Unknown. `now` may be in any time zone, since it
// is converted before days are counted.
Expiry expiryOf(const X509* cert, const QDateTime& now) {
    if (cert == nullptr) return {};
    const auto end = toUtc(X509_get0_notAfter(cert));
    if (!end) return {};
    Expiry e;
    e.notAfter = *end;
    // A certificate ending in this very second is not yet expired.
    if (now.secsTo(*end) < 0) {
        e.state = Expiry::State::Expired;
    } else {
        // Calendar days in UTC: a certificate ending later today has 0 days left.
        e.daysLeft = static_cast<int>(now.toUTC().date().daysTo(end->date()));
        // 30 days left is still ExpiringSoon, 31 is Valid. Days are date steps, not spans of 24
        // hours: from 23:00 to 01:00 the next day counts as 1.
        e.state = e.daysLeft <= kExpiringSoonDays ? Expiry::State::ExpiringSoon : Expiry::State::Valid;
    }
    return e;
}

QString expiryMark(const Expiry& expiry) { return expiryMarkReadable(expiry).shown; }

ReadableText expiryMarkReadable(const Expiry& expiry) {
    const QDate d = expiry.notAfter.date();
    const auto text = [](const char* source) { return readable("Certificates", source); };
    switch (expiry.state) {
    case Expiry::State::Expired: {
        // Month, day, year: a translation may order them as its language writes dates.
        const ReadableText mark = text(QT_TRANSLATE_NOOP("Certificates", "expired on %1-%2-%3"));
        const QString month = QString::number(d.month()), day = QString::number(d.day()), year = QString::number(d.year());
        // The three-argument arg fills all places in one pass, so a translation may put %3 before
        // %1. Numbers are not padded: 3-5-2026.
        return {mark.english.arg(month, day, year), mark.shown.arg(month, day, year)};
    }
    case Expiry::State::ExpiringSoon:
        // 0 and 1 have sentences of their own, so the English text below needs only the plural; %n
        // lets the translation choose its language's plural form.
        if (expiry.daysLeft == 0) return text(QT_TRANSLATE_NOOP("Certificates", "expires today"));
        if (expiry.daysLeft == 1) return text(QT_TRANSLATE_NOOP("Certificates", "expires in 1 day"));
        return {QStringLiteral("expires in %1 days").arg(expiry.daysLeft),
                QCoreApplication::translate("Certificates", "expires in %n days", nullptr, expiry.daysLeft)};
    case Expiry::State::Valid:
    case Expiry::State::Unknown:
        break;
    }
    return {};
}

}  // namespace certs
