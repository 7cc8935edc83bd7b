#pragma once
#include "ReadableText.h"
#include <QDateTime>
#include <QString>

#include <optional>

typedef struct x509_st X509;

// What the details view of a slot shows of its certificate, and how near its end it is.
namespace certs {

struct CertificateDetails {
    QString subject;       // the whole name, RFC 2253 order, UTF-8
    QString issuer;
    QString serial;        // hexadecimal, colon-separated bytes
    QString validFrom;     // "2026-03-05 14:00:00 UTC"
    QString validTo;
    QString keyType;       // "RSA 2048 bits", "EC 256 bits (prime256v1)"
    QString fingerprint;   // SHA-256 of the DER form, colon-separated upper-case hex
    QString keyUsage;      // "Digital Signature, Key Encipherment"; empty when absent
};

// Empty when `cert` is null.
std::optional<CertificateDetails> describe(const X509* cert);

// A certificate ending within this many days is marked.
constexpr int kExpiringSoonDays = 30;

struct Expiry {
    enum class State { Valid, ExpiringSoon, Expired, Unknown };
    State state = State::Unknown;
    int daysLeft = 0;    // calendar days (UTC) to the end; 0: it ends later today
    QDateTime notAfter;  // UTC
};
Expiry expiryOf(const X509* cert, const QDateTime& now);

// "expires in 12 days", "expires in 1 day", "expires today", "expired on 3-5-2026" (the
// date as month-day-year, as the slot pages show it); empty for a certificate still far
// from its end or whose date cannot be read.
QString expiryMark(const Expiry& expiry);
ReadableText expiryMarkReadable(const Expiry& expiry);   // the same, in English and in the desktop's language

}  // namespace certs
