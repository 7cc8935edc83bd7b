/*
 * Makes certificates of a requested size as DER, PEM or a card object, and measures the one in a
 * PEM file. The makers encode an OpenSSL certificate and free it before returning, so callers only
 * ever hold bytes.
 */
#include "BenchCertificates.h"

#include "TestCertificates.h"

#include <cstdio>

namespace bench {

namespace {
constexpr unsigned char kTagContainer = 0x53;
constexpr unsigned char kTagCertificate = 0x70;
constexpr unsigned char kLengthOneByte = 0x81;
constexpr unsigned char kLengthTwoBytes = 0x82;
const QByteArray kCertificateTrailer = QByteArray::fromHex("710100FE00");

// Below 128 the length is its own single byte; above that a prefix tells how many bytes follow.
// 100 gives 64, 200 gives 81 C8 and 2048 gives 82 08 00. Lengths over 65535 do not fit the last
// form.
QByteArray berLength(int length) {
    QByteArray out;
    if (length < 0x80) {
        out.append(static_cast<char>(length));
    } else if (length < 0x100) {
        out.append(static_cast<char>(kLengthOneByte));
        out.append(static_cast<char>(length));
    } else {
        out.append(static_cast<char>(kLengthTwoBytes));
        out.append(static_cast<char>((length >> 8) & 0xFF));
        out.append(static_cast<char>(length & 0xFF));
    }
    return out;
}

// Ends the program on failure, so callers need no null check; they own the result and must free
// it.
X509* sized(int size) {
    X509* cert = testcerts::ofDerSize(size);
    if (cert == nullptr) {
        std::fprintf(stderr, "cannot make a certificate of %d bytes\n", size);
        std::exit(1);
    }
    return cert;
}
}  // namespace

QByteArray certificateOfSize(int size) {
    X509* cert = sized(size);
    const QByteArray der = testcerts::der(cert);
    X509_free(cert);
    return der;
}

QByteArray certificatePemOfSize(int size) {
    X509* cert = sized(size);
    const QByteArray pem = testcerts::pem(cert);
    X509_free(cert);
    return pem;
}

// The inner part is built first because the outer length counts all of it. A certificate of 2048
// bytes makes 1 + 3 + 2048 + 5 = 2057 bytes of content, so the object starts 53 82 08 09 and has
// 2061 bytes.
QByteArray certificateObject(const QByteArray& der) {
    QByteArray content;
    content.append(static_cast<char>(kTagCertificate));
    content.append(berLength(der.size()));
    content.append(der);
    content.append(kCertificateTrailer);
    QByteArray object;
    object.append(static_cast<char>(kTagContainer));
    object.append(berLength(content.size()));
    object.append(content);
    return object;
}

std::size_t pemFileCertificateSize(const QString& path) {
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "r");
    if (file == nullptr) return 0;
    X509* cert = PEM_read_X509(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    if (cert == nullptr) return 0;
    // With a null output pointer the encoder writes nothing and only returns the size.
    const int size = i2d_X509(cert, nullptr);
    X509_free(cert);
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

}  // namespace bench
