#include "SlotCertificate.h"

#include "DebugChannel.h"

#include <QFile>
#include <QUrl>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t kDisplayNameMax = 255;
constexpr char kCommonNameMarker[] = "/CN=";

// The one-line form X509_NAME_oneline gives: "/" short name "=" value, control and
// non-ASCII bytes as \xHH.
std::string oneLine(const X509_NAME* name) {
    if (name == nullptr) return {};
    char* text = X509_NAME_oneline(name, nullptr, 0);
    if (text == nullptr) return {};
    std::string result(text);
    OPENSSL_free(text);
    return result;
}

FILE* openFile(const QString& localPath, const char* mode) {
    if (localPath.isEmpty()) {
        errno = ENOENT;
        return nullptr;
    }
    return std::fopen(QFile::encodeName(localPath).constData(), mode);
}
}  // namespace

std::unique_ptr<SlotCertificate> SlotCertificate::fromDer(const std::uint8_t* bytes, std::size_t length) {
    X509* cert = nullptr;
    if (bytes != nullptr && length > 0 && length <= static_cast<std::size_t>(INT32_MAX)) {
        if (BIO* bio = BIO_new(BIO_s_mem())) {
            if (BIO_write(bio, bytes, static_cast<int>(length)) == static_cast<int>(length))
                cert = d2i_X509_bio(bio, nullptr);
            BIO_free(bio);
        }
    }
    return std::unique_ptr<SlotCertificate>(new SlotCertificate(cert));
}

std::unique_ptr<SlotCertificate> SlotCertificate::fromPemFile(const QString& localPath) {
    debugChannel(localPath);
    X509* cert = nullptr;
    if (FILE* file = openFile(localPath, "r")) {
        cert = PEM_read_X509(file, nullptr, nullptr, nullptr);
        std::fclose(file);
    }
    return std::unique_ptr<SlotCertificate>(new SlotCertificate(cert));
}

SlotCertificate::~SlotCertificate() { X509_free(cert_); }

std::size_t SlotCertificate::toDer(std::uint8_t* out, std::size_t capacity) const {
    if (cert_ == nullptr) return 0;
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio == nullptr) return 0;
    std::size_t length = 0;
    if (i2d_X509_bio(bio, cert_) == 1) {
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        if (size > 0 && data != nullptr) {
            length = static_cast<std::size_t>(size);
            if (out != nullptr && length <= capacity) std::memcpy(out, data, length);
        }
    }
    BIO_free(bio);
    return length;
}

int SlotCertificate::savePemFile(const QString& localPath) const {
    debugChannel(localPath);
    if (localPath.isEmpty()) return ENOENT;
    // The PEM goes to a new file beside the target and is renamed over it only once it
    // is whole, so a failed export never leaves a cut file or loses the previous one.
    const QByteArray target = QFile::encodeName(localPath);
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return errno != 0 ? errno : -1;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);  // a certificate is public: the usual mode of a new file
    FILE* file = ::fdopen(fd, "w");
    if (file == nullptr) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return error != 0 ? error : -1;
    }
    bool ok = cert_ != nullptr && PEM_write_X509(file, cert_) == 1;
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && std::rename(temporary.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(temporary.constData());
        return -1;
    }
    return 0;
}

QString SlotCertificate::expiryText() const {
    if (cert_ == nullptr) return {};
    std::tm tm{};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(cert_), &tm) != 1) return {};
    return QStringLiteral("%1-%2-%3").arg(tm.tm_mon + 1).arg(tm.tm_mday).arg(tm.tm_year + 1900);
}

std::string SlotCertificate::subjectOneLine() const {
    return cert_ != nullptr ? oneLine(X509_get_subject_name(cert_)) : std::string();
}

std::string SlotCertificate::issuerOneLine() const {
    return cert_ != nullptr ? oneLine(X509_get_issuer_name(cert_)) : std::string();
}

QString commonNameOf(const std::string& text) {
    std::string name = text;
    const auto marker = text.find(kCommonNameMarker);
    if (marker != std::string::npos) {
        const auto start = marker + std::strlen(kCommonNameMarker);
        auto end = text.find('/', start);
        // The one-line form writes a "/" inside a value as "\/": the name still ends
        // there, without the backslash.
        if (end != std::string::npos && end > start && text[end - 1] == '\\') --end;
        name = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    if (name.size() > kDisplayNameMax) name.resize(kDisplayNameMax);
    return QString::fromLatin1(name.data(), static_cast<int>(name.size()));
}

QString localPathFromUrl(const QString& url) {
    const QUrl parsed(url);
    if (parsed.isLocalFile()) return parsed.toLocalFile();
    if (parsed.scheme().isEmpty()) return url;
    return {};
}
