#include "CertificateGenerator.h"

#include "DebugChannel.h"
#include "OpenSslPtr.h"
#include "PivApplet.h"
#include "Secure.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace certs {
namespace {

constexpr int kRsaBits = 2048;
constexpr long kValiditySeconds = 31536000;  // 365 days
constexpr int kX509Version3 = 2;
constexpr std::size_t kComponentBufferSize = 512;
constexpr std::size_t kImportKeyBufferSize = 32;

// The generated certificate's file: unique, owner-only, in the temporary folder, and
// removed whichever way the call ends.
class TemporaryCertificateFile {
public:
    TemporaryCertificateFile() {
        QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/certfile-XXXXXX"));
        const int fd = ::mkstemp(pattern.data());  // created 0600, never an existing file
        if (fd < 0) {
            error_ = errno != 0 ? errno : EIO;
            return;
        }
        path_ = QFile::decodeName(pattern);
        file_ = ::fdopen(fd, "w");
        if (file_ == nullptr) {
            error_ = errno != 0 ? errno : EIO;
            ::close(fd);
        }
    }
    ~TemporaryCertificateFile() {
        closeFile();
        if (!path_.isEmpty()) QFile::remove(path_);
    }
    TemporaryCertificateFile(const TemporaryCertificateFile&) = delete;
    TemporaryCertificateFile& operator=(const TemporaryCertificateFile&) = delete;

    std::FILE* file() const { return file_; }
    const QString& path() const { return path_; }
    int error() const { return error_; }
    bool closeFile() {
        if (file_ == nullptr) return true;
        const bool ok = std::fclose(file_) == 0;
        file_ = nullptr;
        return ok;
    }

private:
    QString path_;
    std::FILE* file_ = nullptr;
    int error_ = 0;
};

void debugLine(const QString& text) { qDebug().noquote() << text; }

// A serial number of 128 random bits from OpenSSL's generator, top bit set so it is always
// that long, and positive: two certificates of the same issuer never share one.
constexpr int kSerialBits = 128;
bool setRandomSerial(X509* cert) {
    ossl::BignumPtr serial(BN_new());
    if (!serial || BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) != 1) return false;
    return BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert)) != nullptr;
}

}  // namespace

bool fillSelfSignedFields(X509* cert, EVP_PKEY* publicKey) {
    X509_NAME* name = X509_get_subject_name(cert);
    return X509_set_version(cert, kX509Version3) == 1 && setRandomSerial(cert) &&
           X509_gmtime_adj(X509_getm_notBefore(cert), 0) != nullptr &&
           X509_gmtime_adj(X509_getm_notAfter(cert), kValiditySeconds) != nullptr &&
           X509_set_pubkey(cert, publicKey) == 1 &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Admin"), -1,
                                      -1, 0) == 1 &&
           X509_set_issuer_name(cert, name) == 1;
}

int generateKeyPairAndCertificate(std::FILE* pem, std::uint8_t* modulus, std::size_t& modulusLength,
                                  std::uint8_t* exponent, std::size_t& exponentLength) {
    ossl::X509Ptr cert(X509_new());
    ossl::EvpPkeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(kRsaBits)));
    if (!cert || !key) return -1;

    if (!fillSelfSignedFields(cert.get(), key.get()) || X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0)
        return -1;
    debugChannel(QStringLiteral("key pair generated"));

    if (pem == nullptr || PEM_write_X509(pem, cert.get()) != 1) return -1;
    debugChannel(QStringLiteral("cert processed"));

    BIGNUM* n = nullptr;
    BIGNUM* d = nullptr;
    const bool gotN = EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_N, &n) == 1;
    const bool gotD = EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_D, &d) == 1;
    ossl::SecretBignumPtr nOwner(n), dOwner(d);
    if (!gotN || !gotD) return -1;

    const std::size_t componentLength = piv::kRsaComponentLength;
    if (modulus != nullptr && modulusLength > componentLength) {
        modulus[0] = 0x00;
        modulusLength = BN_bn2binpad(n, modulus + 1, static_cast<int>(componentLength)) ==
                                static_cast<int>(componentLength)
                            ? componentLength + 1
                            : 0;
    } else {
        modulusLength = 0;
    }
    if (exponent != nullptr && exponentLength >= componentLength) {
        exponentLength = BN_bn2binpad(d, exponent, static_cast<int>(componentLength)) ==
                                 static_cast<int>(componentLength)
                             ? componentLength
                             : 0;
    } else {
        exponentLength = 0;
    }
    if (modulusLength == 0 || exponentLength == 0) return -1;
    debugChannel(QStringLiteral("pvk processed"));
    return 0;
}

int generateCert(CardConnection* card, SlotCertificates& cells, const QString& adminKey, int keyId,
                 const ChangedFn& changed, bool* certificateWithoutKey) {
    if (certificateWithoutKey != nullptr) *certificateWithoutKey = false;
    // The key import takes the management key into a buffer of its own; a text that does
    // not fit it is refused before anything is made or sent, so a certificate never
    // reaches the key without its private key for that reason.
    std::uint8_t key[kImportKeyBufferSize];
    WipeOnExit wipeKey(key);
    if (!managementKeyFromText(adminKey, key, sizeof key)) {
        debugLine(QStringLiteral("cert generated status -1"));
        return -1;
    }

    std::uint8_t modulus[kComponentBufferSize] = {};
    std::uint8_t exponent[kComponentBufferSize] = {};
    WipeOnExit wipeExponent(exponent);
    std::size_t modulusLength = sizeof modulus;
    std::size_t exponentLength = sizeof exponent;

    int result = -1;
    {
        TemporaryCertificateFile temporary;
        debugLine(QStringLiteral("certFile: ") + temporary.path());
        if (temporary.error() != 0) {
            result = temporary.error();
        } else {
            result = generateKeyPairAndCertificate(temporary.file(), modulus, modulusLength, exponent, exponentLength);
            if (!temporary.closeFile() && result == 0) result = -1;
        }
        if (result == 0) {
            debugLine(QStringLiteral("cert pair generated"));
            if (!cells.put(keyId, SlotCertificate::fromPemFile(temporary.path()))) result = 1;
        }
    }  // the temporary file is gone from here on

    if (result == 0) {
        debugLine(QStringLiteral("cert loaded"));
        // The certificate write and the key import run in one card transaction: no other
        // program comes between them, and the card is reset once both are done.
        bool certificateWritten = false;
        const auto importKey = [&](CardConnection& held) {
            certificateWritten = true;
            debugLine(QStringLiteral("cert imported"));
            piv::PivApplet applet(held);
            int step = applet.pivSelectApplet();
            if (step == 0) step = applet.pivAuthenticate(key);
            if (step == 0) step = applet.pivImportModulus(keyId, modulus);
            if (step == 0) step = applet.pivImportPrivateExponent(keyId, exponent);
            if (step == 0) debugLine(QStringLiteral("pvk updated"));
            return step;
        };
        result = importCert(card, cells, adminKey, keyId, changed, importKey);
        // The certificate is on the key but its private key is not: the two no longer match.
        if (result != 0 && certificateWritten && certificateWithoutKey != nullptr) *certificateWithoutKey = true;
    }
    debugLine(QStringLiteral("cert generated status ") + QString::number(result));
    return result;
}

}  // namespace certs
