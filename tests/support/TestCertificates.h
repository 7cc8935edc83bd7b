#pragma once
// Certificates made by OpenSSL at test time.
#include "OpenSslPtr.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>

#include <ctime>

namespace testcerts {

// One name attribute: short name and value bytes (UTF-8 when utf8 is set; the bytes of an
// ASN.1 string of that type, as they are, when type is given, e.g. V_ASN1_BMPSTRING).
struct Attribute {
    const char* field;
    QByteArray value;
    bool utf8 = false;
    int type = 0;
};

inline EVP_PKEY* ecKey() {
    static EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    return key;
}

// RSA signatures have a fixed length, so certificates signed with this key have a
// predictable size.
inline EVP_PKEY* rsaKey() {
    static EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048));
    return key;
}

inline void addAttributes(X509_NAME* name, const QList<Attribute>& attributes) {
    for (const auto& a : attributes)
        X509_NAME_add_entry_by_txt(name, a.field, a.type != 0 ? a.type : a.utf8 ? MBSTRING_UTF8 : MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(a.value.constData()), a.value.size(), -1, 0);
}

// A certificate valid until `notAfter` (UTC seconds); `padding` bytes of comment extension
// let a test reach an exact DER size.
inline X509* make(const QList<Attribute>& subject, const QList<Attribute>& issuer, std::time_t notAfter,
                  int padding = 0, EVP_PKEY* key = ecKey()) {
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 42);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    ASN1_TIME_set(X509_getm_notAfter(cert), notAfter);
    X509_set_pubkey(cert, key);
    addAttributes(X509_get_subject_name(cert), subject);
    addAttributes(X509_get_issuer_name(cert), issuer.isEmpty() ? subject : issuer);
    if (padding > 0) {
        const ossl::Asn1OctetStringPtr data(ASN1_OCTET_STRING_new());
        const QByteArray filler(padding, 'p');
        ASN1_OCTET_STRING_set(data.get(), reinterpret_cast<const unsigned char*>(filler.constData()), filler.size());
        const ossl::Asn1ObjectPtr oid(OBJ_txt2obj("1.3.6.1.4.1.99999.1", 1));
        const ossl::X509ExtensionPtr ext(X509_EXTENSION_create_by_OBJ(nullptr, oid.get(), 0, data.get()));
        X509_add_ext(cert, ext.get(), -1);
    }
    X509_sign(cert, key, EVP_sha256());
    return cert;
}

inline QByteArray der(X509* cert) {
    unsigned char* out = nullptr;
    const int n = i2d_X509(cert, &out);
    const ossl::ByteMemoryPtr owner(out);
    return QByteArray(reinterpret_cast<const char*>(owner.get()), n);
}

inline QByteArray bioBytes(BIO* bio) {
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<int>(n));
}

inline QByteArray pem(X509* cert) {
    const ossl::BioPtr bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), cert);
    return bioBytes(bio.get());
}

inline QByteArray privateKeyPem() {
    const ossl::BioPtr bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(bio.get(), ecKey(), nullptr, nullptr, 0, nullptr, nullptr);
    return bioBytes(bio.get());
}

// UTC seconds of a calendar day at noon.
inline std::time_t utcDay(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    return timegm(&tm);
}

// A certificate whose DER encoding is exactly `size` bytes (sizes around 1 to 4 KB).
inline X509* ofDerSize(int size) {
    int padding = size - 300;
    for (int round = 0; round < 8; ++round) {
        X509* cert = make({{"CN", "Sized"}}, {}, utcDay(2031, 1, 1), padding, rsaKey());
        const int got = der(cert).size();
        if (got == size) return cert;
        X509_free(cert);
        padding += size - got;
    }
    return nullptr;
}

// Writes `cert` as PEM to a new file at `path` and frees it; true when all of it was written.
inline bool writePemFile(const QString& path, X509* cert) {
    const QByteArray text = pem(cert);
    X509_free(cert);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
}

}  // namespace testcerts
