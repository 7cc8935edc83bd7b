#pragma once
#include "OpenSslPtr.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

// One parsed X.509 certificate of a PIV slot, with its conversions between DER bytes,
// PEM files and display texts.
class SlotCertificate {
public:
    // Holders whose certificate is absent when the input is not one certificate.
    static std::unique_ptr<SlotCertificate> fromDer(const std::uint8_t* bytes, std::size_t length);
    // The first CERTIFICATE block of a PEM file; other blocks before it are skipped.
    static std::unique_ptr<SlotCertificate> fromPemFile(const QString& localPath);

    SlotCertificate(const SlotCertificate&) = delete;
    SlotCertificate& operator=(const SlotCertificate&) = delete;

    bool hasCertificate() const { return cert_ != nullptr; }
    X509* certificate() const { return cert_.get(); }

    // The DER length, 0 when encoding fails. The bytes are copied only when they fit;
    // a larger length is still returned and the buffer must then not be used.
    std::size_t toDer(std::uint8_t* out, std::size_t capacity) const;
    // 0 written; -1 the PEM write failed; the errno of a failed open.
    int savePemFile(const QString& localPath) const;
    // The notAfter date, UTC, as month-day-year without leading zeros; empty when it
    // cannot be converted.
    QString expiryText() const;
    // The whole subject or issuer name in one line, "/C=DE/O=Example/CN=Jane Doe": each
    // attribute's short name and value, the value's characters decoded (UTF-8 from the
    // certificate's string types) with control characters written as \xHH.
    QString subjectOneLine() const;
    QString issuerOneLine() const;
    // The display names of subject and issuer (displayNameOf); empty without a certificate.
    QString subjectDisplayName() const;
    QString issuerDisplayName() const;

private:
    explicit SlotCertificate(ossl::X509Ptr cert) : cert_(std::move(cert)) {}
    ossl::X509Ptr cert_;
};

typedef struct X509_name_st X509_NAME;

// The display name of an X.509 name: the value of its last common-name (CN) entry, taken
// from the entry itself (never from the one-line text, where a value may hold "/CN="),
// decoded from its string type with control characters written as \xHH (a value that is
// not valid in its type: each byte outside printable ASCII as \xHH); the whole one-line
// form when the name has no common name; at most 255 characters.
QString displayNameOf(const X509_NAME* name);

// The local file a file dialog's URL names (any path, any characters); a text that is
// no URL is taken as a local path. Empty when the URL names no local file.
QString localPathFromUrl(const QString& url);
