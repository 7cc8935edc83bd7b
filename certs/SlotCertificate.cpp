/*
 * Turns DER bytes or PEM files into certificate holders and back, and produces the texts shown for
 * them. Both factories return a holder even when parsing failed, so callers have to ask
 * hasCertificate; the conversions answer an absent certificate with zero, an empty text or a
 * failed save. Attribute values pass through valueText, which escapes control characters, both in
 * the one-line form and in a common name shown alone.
 */
#include "SlotCertificate.h"

#include "ControlEscape.h"
#include "DebugChannel.h"
#include "FileWriting.h"

#include <QFile>
#include <QUrl>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
constexpr std::size_t kDisplayNameMax = 255;
constexpr int kObjectTextMax = 80;   // a dotted object identifier that has no short name

// An attribute value as shown: its characters decoded from its string type (UTF8String,
// BMPString and UniversalString as Unicode, the one-byte types as Latin-1), control
// characters escaped; a value that does not decode (a UTF8String that is no UTF-8, an
// OCTET STRING) byte by byte, each byte outside printable ASCII as \xHH.
QString valueText(const ASN1_STRING* value) {
    if (value == nullptr) return {};
    unsigned char* converted = nullptr;
    // OpenSSL allocates the buffer on success only; the owner on the next line frees it on both
    // returns and holds null after a failure.
    const int length = ASN1_STRING_to_UTF8(&converted, value);
    const ossl::ByteMemoryPtr utf8(converted);
    // A negative length means the value did not convert; zero is a valid empty value and takes
    // this path too.
    if (length >= 0) return escapeControls(QString::fromUtf8(reinterpret_cast<const char*>(utf8.get()), length));
    return escapeBytes(reinterpret_cast<const char*>(ASN1_STRING_get0_data(value)),
                       static_cast<std::size_t>(std::max(0, ASN1_STRING_length(value))));
}

// The one-line form of a name: its attributes in their stored order, each as "/", the
// attribute's short name (or its dotted number), "=" and the value as valueText shows it.
QString oneLine(const X509_NAME* name) {
    QString text;
    if (name == nullptr) return text;
    for (int i = 0; i < X509_NAME_entry_count(name); ++i) {
        const X509_NAME_ENTRY* entry = X509_NAME_get_entry(name, i);
        const ASN1_OBJECT* object = X509_NAME_ENTRY_get_object(entry);
        const int nid = OBJ_obj2nid(object);
        char field[kObjectTextMax] = {};
        if (nid != NID_undef)
            std::snprintf(field, sizeof field, "%s", OBJ_nid2sn(nid));
        else
            OBJ_obj2txt(field, sizeof field, object, 1);
        text += QLatin1Char('/') + QString::fromLatin1(field) + QLatin1Char('=') + valueText(X509_NAME_ENTRY_get_data(entry));
    }
    return text;
}

FILE* openFile(const QString& localPath, const char* mode) {
    // An empty path sets errno itself, so a null return comes with an error code here just as it
    // does after a failed fopen.
    if (localPath.isEmpty()) {
        errno = ENOENT;
        return nullptr;
    }
    return std::fopen(QFile::encodeName(localPath).constData(), mode);
}
}  // namespace

std::unique_ptr<SlotCertificate> SlotCertificate::fromDer(const std::uint8_t* bytes, std::size_t length) {
    ossl::X509Ptr cert;
    // BIO_write takes an int length, so a larger one is refused before the cast; null or empty
    // input also leaves the certificate absent.
    if (bytes != nullptr && length > 0 && length <= static_cast<std::size_t>(INT32_MAX)) {
        if (const ossl::BioPtr bio{BIO_new(BIO_s_mem())}) {
            if (BIO_write(bio.get(), bytes, static_cast<int>(length)) == static_cast<int>(length))
                cert.reset(d2i_X509_bio(bio.get(), nullptr));
        }
    }
    return std::unique_ptr<SlotCertificate>(new SlotCertificate(std::move(cert)));
}

std::unique_ptr<SlotCertificate> SlotCertificate::fromPemFile(const QString& localPath) {
    debugChannel(localPath);
    ossl::X509Ptr cert;
    if (FILE* file = openFile(localPath, "r")) {
        cert.reset(PEM_read_X509(file, nullptr, nullptr, nullptr));
        std::fclose(file);
    }
    return std::unique_ptr<SlotCertificate>(new SlotCertificate(std::move(cert)));
}

std::size_t SlotCertificate::toDer(std::uint8_t* out, std::size_t capacity) const {
    if (cert_ == nullptr) return 0;
    const ossl::BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio) return 0;
    std::size_t length = 0;
    if (i2d_X509_bio(bio.get(), cert_.get()) == 1) {
        char* data = nullptr;
        // The pointer leads into the BIO's own memory, so the copy has to be made before bio goes
        // out of scope.
        const long size = BIO_get_mem_data(bio.get(), &data);
        if (size > 0 && data != nullptr) {
            length = static_cast<std::size_t>(size);
            if (out != nullptr && length <= capacity) std::memcpy(out, data, length);
        }
    }
    return length;
}

int SlotCertificate::savePemFile(const QString& localPath) const {
    debugChannel(localPath);
    // PEM_write_X509 returns 1 on success; an absent certificate makes the callback report failure
    // in the same way, without writing anything.
    return certs::writeFileWhole(localPath, [this](std::FILE* file) {
        return cert_ != nullptr && PEM_write_X509(file, cert_.get()) == 1;
    });
}

QString SlotCertificate::expiryText() const {
    if (cert_ == nullptr) return {};
    std::tm tm{};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(cert_.get()), &tm) != 1) return {};
    // tm_mon counts from 0 and tm_year from 1900: the values 0, 5 and 130 give "1-5-2030".
    return QStringLiteral("%1-%2-%3").arg(QString::number(tm.tm_mon + 1), QString::number(tm.tm_mday),
                                            QString::number(tm.tm_year + 1900));
}

QString SlotCertificate::subjectOneLine() const {
    return cert_ != nullptr ? oneLine(X509_get_subject_name(cert_.get())) : QString();
}

QString SlotCertificate::issuerOneLine() const {
    return cert_ != nullptr ? oneLine(X509_get_issuer_name(cert_.get())) : QString();
}

QString displayNameOf(const X509_NAME* name) {
    if (name == nullptr) return {};
    int last = -1;
    // Each search starts after the index it is given, -1 meaning from the beginning, so the loop
    // keeps the last match: CN entries at 1 and 4 leave last at 4. With no CN it stays -1 and the
    // one-line form is used.
    for (int i = X509_NAME_get_index_by_NID(name, NID_commonName, -1); i >= 0;
         i = X509_NAME_get_index_by_NID(name, NID_commonName, i))
        last = i;
    QString shown = last >= 0 ? valueText(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, last))) : oneLine(name);
    // QString counts UTF-16 units, so the cut may split a surrogate pair: a pair at units 254 and
    // 255 (from 0) loses its second half, and the chop then leaves 254 units.
    if (shown.size() > static_cast<int>(kDisplayNameMax)) {
        shown.truncate(static_cast<int>(kDisplayNameMax));
        if (shown.at(shown.size() - 1).isHighSurrogate()) shown.chop(1);   // never half a character
    }
    return shown;
}

QString SlotCertificate::subjectDisplayName() const {
    return cert_ != nullptr ? displayNameOf(X509_get_subject_name(cert_.get())) : QString();
}

QString SlotCertificate::issuerDisplayName() const {
    return cert_ != nullptr ? displayNameOf(X509_get_issuer_name(cert_.get())) : QString();
}

QString localPathFromUrl(const QString& url) {
    const QUrl parsed(url);
    if (parsed.isLocalFile()) return parsed.toLocalFile();
    // The text is returned as given, not as QUrl parsed it, so a plain path holding % or # keeps
    // those characters.
    if (parsed.scheme().isEmpty()) return url;
    return {};
}
