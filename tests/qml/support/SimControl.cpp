/*
 * Builds the simulated security key that the screen tests drive, and gives QML the means to plug
 * it, change it and look into it. Each reset makes a fresh PC/SC simulation, a fresh FIDO2 side
 * and a bridge that uses both, then publishes the bridge to QML in place of the last one. Smart
 * card keys sit in two slots, and most card calls go through the bounds-checked lookup of a slot.
 * The FIDO2 calls act on a software authenticator, whose port can come and go while its state
 * stays. The rest makes certificate files and links, captures logs and checks certificate
 * requests.
 */
#include "SimControl.h"

#include "sim/piv/SimPivApplet.h"

#include "DebugChannel.h"
#include "QmlCppBridge.h"
#include "SettingsObject.h"
#include "ByteCursor.h"
#include "Hex.h"
#include "LogCapture.h"
#include "OpenSslPtr.h"
#include "PlantedLink.h"
#include "sim/otp/SimOtpApplet.h"
#include "sim/hid/MemoryHidDiscovery.h"
#include "sim/hid/SoftFidoIo.h"
#include "sim/fido/PinProtocolOne.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/PlatformCredential.h"
#include "sim/fido/SoftFidoTransport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlContext>
#include <QStringList>
#include <QUrl>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {
// The index becomes the second digit of "00" or "01", so index 1 ends in "01 00". Adding, removing
// and holding a reader all find it by this text, so they must build it here.
std::string readerName(int index) {
    return "Halvorn Ombrel FIDO2 Security Key 0" + std::to_string(index) + " 00";
}

using ossl::BioPtr;
using ossl::X509Ptr;
using PkeyPtr = ossl::EvpPkeyPtr;

// The slot's certificate data object: 53 { 70 certificate, 71 CertInfo, FE error detection }.
constexpr std::uint8_t kTagDataObject = 0x53;
constexpr std::uint8_t kTagCertificate = 0x70;
constexpr std::uint8_t kTagCertInfo = 0x71;
constexpr std::uint8_t kTagErrorDetection = 0xFE;
constexpr std::uint8_t kCertInfoUncompressed = 0x00;
// The largest lengths that fit each form: 127, 255 and 65535 bytes.
constexpr std::size_t kOneByteLengthMax = 0x7F;
constexpr std::size_t kTwoByteLengthMax = 0xFF;
constexpr std::size_t kThreeByteLengthMax = 0xFFFF;
constexpr long kSecondsPerDay = 86400;

// BER length as the key writes it: one byte up to 7F, then 81 xx, then 82 xx xx.
bool appendTlv(std::vector<std::uint8_t>& out, std::uint8_t tag, const std::vector<std::uint8_t>& value) {
    // A value that is too long is refused before anything is written, so `out` is unchanged on
    // failure. A length of 100 is written as 64, 200 as 81 C8, and 300 as 82 01 2C.
    const std::size_t n = value.size();
    if (n > kThreeByteLengthMax) return false;
    out.push_back(tag);
    if (n > kTwoByteLengthMax) {
        out.push_back(0x82);
        out.push_back(static_cast<std::uint8_t>(n >> 8));
    } else if (n > kOneByteLengthMax) {
        out.push_back(0x81);
    }
    // The low byte ends all three forms; in the short one it is the whole length.
    out.push_back(static_cast<std::uint8_t>(n & 0xFF));
    out.insert(out.end(), value.begin(), value.end());
    return true;
}

// The bytes are declared as UTF-8, so names with letters beyond ASCII keep them. The entry is
// appended after those already in the name.
bool addCommonName(X509_NAME* name, const QString& commonName) {
    const QByteArray utf8 = commonName.toUtf8();
    return X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(utf8.constData()),
                                      utf8.size(), -1, 0) == 1;
}

// Takes the first common name of the subject, converted to UTF-8 whatever string type the
// certificate holds. The result is empty when there is none or the conversion fails.
QString commonNameOf(const X509* cert) {
    const X509_NAME* name = X509_get_subject_name(cert);
    const int index = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
    if (index < 0) return {};
    unsigned char* converted = nullptr;
    const int length = ASN1_STRING_to_UTF8(&converted, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index)));
    // OpenSSL allocated the converted text; it is owned from here on, before the length is looked
    // at, so that every return frees it.
    const ossl::ByteMemoryPtr utf8(converted);
    if (length < 0) return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8.get()), length);
}

// Null when the file cannot be opened or holds no PEM certificate; a DER file gives null too.
X509Ptr readPemFile(const QString& fileUrl) {
    QFile file(QUrl(fileUrl).toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray pem = file.readAll();
    // The BIO reads straight from `pem` without a copy, so `pem` has to outlive it.
    BioPtr bio(BIO_new_mem_buf(pem.constData(), pem.size()));
    if (!bio) return nullptr;
    return X509Ptr(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

// Signs with the certificate's own new key even when the issuer name differs from the subject, so
// the issuer is a name only. The private key is dropped on return.
X509Ptr makeCertificate(const QString& subjectCommonName, const QString& issuerCommonName, int validDays,
                        long serial, bool rsa) {
    // The key size goes through a variable argument list, where nothing converts it: it has to be
    // passed as a size_t.
    PkeyPtr key(rsa ? EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048))
                    : EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    X509Ptr cert(X509_new());
    if (!key || !cert) return nullptr;
    X509_NAME* subject = X509_get_subject_name(cert.get());
    X509_NAME* issuer = X509_get_issuer_name(cert.get());
    // Version 2 in the encoding means X.509 v3. Validity starts now and ends `validDays` later: 30
    // gives 2592000 seconds, while -1 gives an end one day ago, which makes an expired
    // certificate. The chain stops at the first step that fails.
    const bool built = X509_set_version(cert.get(), 2) == 1 &&
                       ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial) == 1 &&
                       X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0) != nullptr &&
                       X509_gmtime_adj(X509_getm_notAfter(cert.get()), validDays * kSecondsPerDay) != nullptr &&
                       X509_set_pubkey(cert.get(), key.get()) == 1 && addCommonName(subject, subjectCommonName) &&
                       addCommonName(issuer, issuerCommonName) && X509_sign(cert.get(), key.get(), EVP_sha256()) > 0;
    return built ? std::move(cert) : nullptr;
}

// Log lines kept for tests that look at what the manager wrote (and did not write).
QMutex& logMutex() {
    // Made on first use, so that a line logged early finds it ready.
    static QMutex mutex;
    return mutex;
}
QStringList& keptLogLines() {
    static QStringList lines;
    return lines;
}
// Where keepLogLine sends the louder lines; null until captureLog has replaced a handler.
QtMessageHandler previousLogHandler = nullptr;

// Debug lines stay out of the test log unless a test captures them.
void quietLog() { QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false")); }

// Captured debug lines are kept, not printed; anything louder goes on to the test log.
void keepLogLine(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    {
        // The lock covers the append alone. It is released before the previous handler runs, since
        // a handler that logs in turn would otherwise wait for this same mutex.
        QMutexLocker lock(&logMutex());
        keptLogLines().append(message);
    }
    if (type != QtDebugMsg && previousLogHandler) previousLogHandler(type, context, message);
}

// LEFT(SHA-256(pin), 16) of the PIN's UTF-8, as the authenticator keeps it; false when
// hashing failed.
bool pinHash(const QString& pin, std::array<std::uint8_t, 16>& out) {
    // This UTF-8 copy of the PIN and the full digest are both wiped below, whether hashing worked
    // or not. On failure `out` keeps what it had.
    QByteArray bytes = pin.toUtf8();
    std::uint8_t digest[sim::ctap::kSha256Size];
    const bool ok = sim::ctap::sha256(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size()), digest);
    if (ok) std::copy(digest, digest + out.size(), out.begin());
    OPENSSL_cleanse(digest, sizeof digest);
    OPENSSL_cleanse(bytes.data(), static_cast<std::size_t>(bytes.size()));
    return ok;
}

}  // namespace

// The FIDO2 side of the simulated key for one test: the software authenticator, its
// in-process HID port (none while the key is pulled out; a new one, with a new path, each
// time it is plugged in), and what the manager's HID search finds of it, which the window's
// worker asks while the test plugs and pulls.
struct SimFidoSide final : HidDiscovery {
    // Absent leaves the interface out of the list even while the key is plugged in; Denied lists
    // it but has the access probe answer EACCES.
    enum class Interface { Present, Absent, Denied };

    // Declared before `port_`, which is built from it and must be destroyed first. It stays when
    // the port goes, so a PIN and passkeys survive pulling the key out.
    sim::SoftAuthenticator authenticator;

    // Each question is put to a snapshot made for it alone, so a plug or pull between two
    // questions shows in the second answer.
    HidInterfaceList listInterfaces() const override { return view().listInterfaces(); }
    HidUsagePageQuery queryUsagePage(const HidInterfaceInfo& hid) const override { return view().queryUsagePage(hid); }
    std::uint32_t probeReadWrite(const HidInterfaceInfo& hid) const override { return view().probeReadWrite(hid); }
    std::optional<std::chrono::milliseconds> timeSincePlugged(const HidInterfaceInfo& hid) const override {
        {
            // No time is given unless a test asked for it, the key is in, and the path is that of
            // the present port; a path from an earlier plugging no longer matches. The lock ends
            // before the authenticator is asked.
            std::lock_guard<std::mutex> lock(mutex_);
            if (!tellsPlugTime_ || port_ == nullptr || hid.path != port_->path()) return std::nullopt;
        }
        return authenticator.sincePluggedIn();
    }

    void show(Interface shown) {
        std::lock_guard<std::mutex> lock(mutex_);
        shown_ = shown;
    }
    void setPlugged(bool plugged) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Plugging in a key that is already in changes nothing; without this check it would get a
        // new port, and with it a new path.
        if (plugged == (port_ != nullptr)) return;
        if (plugged) port_ = std::make_unique<sim::SoftFidoPort>(authenticator);
        else port_.reset();
    }
    // The platform tells how long ago the key was plugged in (else it cannot tell).
    void tellPlugTime(bool tell) {
        std::lock_guard<std::mutex> lock(mutex_);
        tellsPlugTime_ = tell;
    }
    // Its device path; empty while it is pulled out.
    std::string path() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return port_ != nullptr ? port_->path() : std::string();
    }

private:
    // Copies the present state into a discovery of its own, so the answer needs no lock
    // afterwards. The mutex is not recursive: a caller must not hold it.
    MemoryHidDiscovery view() const {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<MemoryHidInterface> interfaces;
        if (shown_ != Interface::Absent && port_ != nullptr) {
            const KeyUsbIds ids = keyUsbIds();
            MemoryHidInterface fido = MemoryHidDiscovery::fidoInterface(port_->path(), ids.vendor, ids.product);
            if (shown_ == Interface::Denied) fido.probeError = EACCES;
            interfaces.push_back(fido);
        }
        return MemoryHidDiscovery(std::move(interfaces));
    }

    // Guards the three members below, which the test changes while the window's worker reads them.
    // It does not cover the authenticator.
    mutable std::mutex mutex_;
    std::unique_ptr<sim::SoftFidoPort> port_ = std::make_unique<sim::SoftFidoPort>(authenticator);
    Interface shown_ = Interface::Present;
    bool tellsPlugTime_ = false;
};

// The settings object and this object are published once and stay for all tests; the bridge is
// published by reset(), which replaces it each time.
SimControl::SimControl(QQmlContext* context, QObject* parent)
    : QObject(parent), context_(context), settings_(std::make_unique<SettingsObject>()) {
    context_->setContextProperty(QStringLiteral("buildSettings"), settings_.get());
    context_->setContextProperty(QStringLiteral("simKeys"), this);
    reset();
}

SimControl::~SimControl() = default;

void SimControl::reset() {
    if (!capture_ || !capture_->active()) quietLog();  // a capture of everything keeps every line
    // The new parts are complete before an old one goes, and QML is pointed at the new bridge
    // first, so that the context property does not name a destroyed object.
    auto pcsc = std::make_unique<sim::SimulatedPcsc>();
    auto fido = std::make_unique<SimFidoSide>();
    auto bridge = std::make_unique<QmlCppBridge>(*pcsc, *fido, sim::softFidoIoFor);
    context_->setContextProperty(QStringLiteral("qmlCppBridge"), bridge.get());
    bridge_ = std::move(bridge);   // the old bridge goes before the FIDO2 side it used
    fido_ = std::move(fido);
    pcsc_ = std::move(pcsc);
    // The parked keys go as well, so plugBackKey cannot bring a key from one test into the next.
    keys_[0].reset();
    keys_[1].reset();
    unplugged_[0].reset();
    unplugged_[1].reset();
}

QString SimControl::plugKey(int index, const QString& serialHex, const QString& version, int modelType) {
    if (index < 0 || index > 1) return {};
    sim::KeyIdentity id;
    // The serial is read as hexadecimal, so "1A" becomes 26; text that is not a hexadecimal number
    // becomes 0. The model type is cut to its low byte.
    id.icSerial = serialHex.toUInt(nullptr, 16);
    id.version = version.toStdString();
    id.modelType = static_cast<std::uint8_t>(modelType);
    // The slot and the reader are given the same key object, so what a test later sets or reads
    // through the slot concerns the key the manager talks to.
    keys_[index] = std::shared_ptr<sim::SimulatedKey>(sim::makeSimulatedKey(id));
    pcsc_->addReader(readerName(index), keys_[index]);
    return QString::fromStdString(readerName(index));
}

void SimControl::unplugKey(int index) {
    if (index < 0 || index > 1) return;
    pcsc_->removeReader(readerName(index));
    // The key is parked with its state for plugBackKey. Call this once per plugging: a second call
    // in a row moves the empty slot over the parked key.
    unplugged_[index] = std::move(keys_[index]);
    keys_[index].reset();
}

void SimControl::plugBackKey(int index) {
    if (index < 0 || index > 1 || !unplugged_[index]) return;
    // The move empties the parking place, so a second call does nothing.
    keys_[index] = std::move(unplugged_[index]);
    pcsc_->addReader(readerName(index), keys_[index]);
}

// Puts another key into a reader that stays connected, unlike unplugging and plugging, which take
// the reader away too. Only the serial is chosen; the rest of the identity keeps its defaults. An
// empty slot is left alone.
void SimControl::swapKey(int index, const QString& serialHex) {
    if (index < 0 || index > 1 || !keys_[index]) return;
    sim::KeyIdentity id;
    id.icSerial = serialHex.toUInt(nullptr, 16);
    keys_[index] = std::shared_ptr<sim::SimulatedKey>(sim::makeSimulatedKey(id));
    pcsc_->insertCard(readerName(index), keys_[index]);
}

// The slot is not cleared here, so the test can still read the key's state and received commands
// after the card has gone.
void SimControl::pullKeyAfterInstruction(int ins) { pcsc_->removeCardAfterInstruction(static_cast<std::uint8_t>(ins)); }

void SimControl::addOtherReader(const QString& name) { pcsc_->addReader(name.toStdString()); }
void SimControl::stopService() { pcsc_->stopService(); }
void SimControl::holdExclusively(int index, bool held) {
    if (index >= 0 && index <= 1) pcsc_->holdExclusively(readerName(index), held);
}
void SimControl::startService() { pcsc_->startService(); }

// The lookup behind the methods that follow: null for an index other than 0 or 1 as well as for an
// empty slot, so callers need one check.
sim::SimulatedKey* SimControl::key(int index) const {
    return index >= 0 && index <= 1 ? keys_[index].get() : nullptr;
}

QString SimControl::keyState(int index, const QString& name) const {
    const sim::SimulatedKey* k = key(index);
    if (!k) return {};
    const sim::StateMap state = k->state();
    const auto it = state.find(name.toStdString());
    // An empty result can mean no key, no such entry or an entry that is empty.
    return it == state.end() ? QString() : QString::fromStdString(it->second);
}

void SimControl::setKeyState(int index, const QString& name, const QString& value) {
    sim::SimulatedKey* k = key(index);
    if (!k) return;
    // The whole state is read, one entry changed or added, and the whole put back, so the other
    // entries keep their values.
    sim::StateMap state = k->state();
    state[name.toStdString()] = value.toStdString();
    k->setState(state);
}

int SimControl::receivedCount(int index, const QString& headHex) const {
    const sim::SimulatedKey* k = key(index);
    if (!k) return 0;
    // With "00A4", commands whose first two bytes are 00 A4 are counted. An empty head matches
    // every command.
    const QByteArray head = QByteArray::fromHex(headHex.toLatin1());
    int count = 0;
    // The length is compared first because std::equal reads as many bytes from the command as the
    // head has. The cast matters where char is signed: A4 would otherwise be negative and never
    // equal 164.
    for (const sim::Bytes& command : k->received())
        if (command.size() >= static_cast<std::size_t>(head.size()) &&
            std::equal(head.begin(), head.end(), command.begin(),
                       [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
            ++count;
    return count;
}

void SimControl::forceOtpStatus(int index, int ins, int statusWord) {
    // QML passes plain integers, so the instruction is cut to 8 bits and the status word to 16.
    // Without a key or this applet, nothing happens.
    sim::SimulatedKey* k = key(index);
    if (!k) return;
    if (auto* otp = k->applet<sim::SimOtpApplet>())
        otp->forceStatus(static_cast<std::uint8_t>(ins), static_cast<std::uint16_t>(statusWord));
}

void SimControl::forcePivStatus(int index, int ins, int statusWord, int skip) {
    sim::SimulatedKey* k = key(index);
    if (!k) return;
    if (auto* piv = k->applet<sim::SimPivApplet>())
        piv->forceStatus(static_cast<std::uint8_t>(ins), static_cast<std::uint16_t>(statusWord), skip);
}

int SimControl::largestPivObject() const { return static_cast<int>(sim::SimPivApplet::kLargestObject); }

QString SimControl::makeLink(const QString& targetUrl, bool plantedByOther) {
    if (!certificateDir_.isValid() || (plantedByOther && !plantedlink::canPlant())) return {};
    // Each call gets a folder of its own, so the fixed name cert.pem is always free in it. The
    // counter is not set back by reset().
    const QString folder = certificateDir_.filePath(QStringLiteral("links %1").arg(++links_));
    const QString target = QUrl(targetUrl).toLocalFile();
    QString link;
    if (plantedByOther) {
        link = plantedlink::plant(folder, target, true);
    } else if (QDir().mkdir(folder) && QFile::link(target, folder + QStringLiteral("/cert.pem"))) {
        link = folder + QStringLiteral("/cert.pem");
    }
    return link.isEmpty() ? QString() : QUrl::fromLocalFile(link).toString();
}

QString SimControl::makeCertificateFile(const QString& subjectCommonName, const QString& issuerCommonName,
                                        int validDays, const QString& format, const QString& keyType) {
    const bool pem = format == QLatin1String("pem");
    const bool rsa = keyType == QLatin1String("rsa");
    if (!certificateDir_.isValid() || (!pem && format != QLatin1String("der")) || (!rsa && keyType != QLatin1String("ec")))
        return {};
    // One counter gives both the serial number and the file name, so two files made from the same
    // arguments still differ. A failed attempt uses up its number.
    const X509Ptr cert = makeCertificate(subjectCommonName, issuerCommonName, validDays, ++certificateFiles_, rsa);
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!cert || !bio) return {};
    if ((pem ? PEM_write_bio_X509(bio.get(), cert.get()) : i2d_X509_bio(bio.get(), cert.get())) != 1) return {};
    char* data = nullptr;
    // `data` points into the BIO's own memory, which must live until the write below is done.
    const long length = BIO_get_mem_data(bio.get(), &data);
    const QString path = certificateDir_.filePath(QStringLiteral("certificate %1.%2")
                                                      .arg(certificateFiles_)
                                                      .arg(pem ? QStringLiteral("crt") : QStringLiteral("der")));
    QFile file(path);
    // An empty encoding is refused before the file is opened, so it leaves no file behind. The
    // file is flushed and closed on return, before the test can use the URL.
    if (length <= 0 || !file.open(QIODevice::WriteOnly) || file.write(data, length) != length) return {};
    return QUrl::fromLocalFile(path).toString();
}

QString SimControl::certificateFileCommonName(const QString& fileUrl) const {
    const X509Ptr cert = readPemFile(fileUrl);
    return cert ? commonNameOf(cert.get()) : QString();
}

bool SimControl::putCertificateOnKey(int index, const QString& objectTag, const QString& fileUrl) {
    if (!key(index)) return false;
    const X509Ptr cert = readPemFile(fileUrl);
    if (!cert) return false;
    // Given a null pointer, i2d_X509 allocates the buffer itself; `der` then owns it.
    unsigned char* encoded = nullptr;
    const int length = i2d_X509(cert.get(), &encoded);
    const ossl::ByteMemoryPtr der(encoded);
    if (length <= 0) return false;
    const std::vector<std::uint8_t> certificate(der.get(), der.get() + length);
    // The inner objects are built first, since the outer header needs their total length. A
    // certificate of 600 bytes gives 70 82 02 58 and its bytes, then 71 01 00 and FE 00: 609 bytes
    // in all, wrapped as 53 82 02 61.
    std::vector<std::uint8_t> content;
    std::vector<std::uint8_t> object;
    if (!appendTlv(content, kTagCertificate, certificate) ||
        !appendTlv(content, kTagCertInfo, {kCertInfoUncompressed}) || !appendTlv(content, kTagErrorDetection, {}) ||
        !appendTlv(object, kTagDataObject, content))
        return false;
    setKeyState(index, QStringLiteral("piv.object.") + objectTag, QString::fromStdString(hex::encode(object)));
    return true;
}

// Reverses putCertificateOnKey: decodes the stored hex, opens the outer object and looks for the
// certificate among the inner ones. Anything that does not parse gives an empty name.
QString SimControl::keyCertificateCommonName(int index, const QString& objectTag) const {
    const auto object = hex::decode(keyState(index, QStringLiteral("piv.object.") + objectTag).toStdString());
    if (!object) return {};
    ByteCursor outer(object->data(), object->size());
    std::uint8_t tag = 0;
    const std::uint8_t* value = nullptr;
    std::size_t length = 0;
    if (!outer.readTlv(tag, value, length) || tag != kTagDataObject) return {};
    ByteCursor inner(value, length);
    while (inner.readTlv(tag, value, length)) {
        // Other tags are passed over, so the certificate need not come first.
        if (tag != kTagCertificate) continue;
        // d2i_X509 moves the pointer it is given past what it read, so it gets a copy.
        const unsigned char* cursor = value;
        const X509Ptr cert(d2i_X509(nullptr, &cursor, static_cast<long>(length)));
        return cert ? commonNameOf(cert.get()) : QString();
    }
    return {};
}

void SimControl::fidoInterface(const QString& how) {
    // Any word other than these two makes the interface present again.
    if (how == QLatin1String("absent")) fido_->show(SimFidoSide::Interface::Absent);
    else if (how == QLatin1String("denied")) fido_->show(SimFidoSide::Interface::Denied);
    else fido_->show(SimFidoSide::Interface::Present);
}

bool SimControl::fidoTouch(const QString& when) {
    const auto touch = sim::SoftAuthenticator::Touch::parse(when.toStdString());
    // A word that does not parse leaves the earlier touch setting in place, and the test gets
    // false.
    if (touch) fido_->authenticator.setTouch(*touch);
    return touch.has_value();
}

void SimControl::fidoUserActionTimeout(int milliseconds) {
    fido_->authenticator.setUserActionTimeout(std::chrono::milliseconds(milliseconds));
}

bool SimControl::fidoAwaitTouchRequest() const {
    return fido_->authenticator.awaitTouchRequest(std::chrono::seconds(kTouchRequestLimitSeconds));
}

void SimControl::fidoPlugged(bool plugged) { fido_->setPlugged(plugged); }

void SimControl::fidoPluggedInSecondsAgo(int seconds) {
    // Sets the authenticator's reset window to its standard length and lets the platform tell the
    // plug time, so that the backdated moment counts on both sides. Until this is called,
    // timeSincePlugged has no answer.
    fido_->authenticator.setResetWindow(sim::SoftAuthenticator::kResetWindow);
    fido_->tellPlugTime(true);
    fido_->authenticator.backdatePluggedIn(std::chrono::seconds(seconds));
}

void SimControl::fidoSetPin(const QString& pin, int retries) {
    sim::SoftFidoState state = fido_->authenticator.state();
    // Only a copy of the state has changed so far, so when hashing fails the authenticator keeps
    // its old PIN.
    if (!pinHash(pin, state.pinHash)) return;
    state.pinSet = true;
    // Counts code points, not UTF-16 units: an emoji that takes two units in a QString counts
    // once.
    state.pinCodePoints = static_cast<std::size_t>(pin.toUcs4().size());
    // Held between 0 and the protocol's maximum, so -1 becomes 0.
    state.retries = std::clamp(retries, 0, static_cast<int>(sim::ctap::pin::kMaxRetries));
    fido_->authenticator.setState(state);
    OPENSSL_cleanse(state.pinHash.data(), state.pinHash.size());
}

bool SimControl::fidoHasPin() const { return fido_->authenticator.hasPin(); }

bool SimControl::fidoPinIs(const QString& pin) const {
    // Compares hashes on a copy of the state instead of trying the PIN on the authenticator, so
    // asking costs no retry. With no PIN set the answer is false for any text.
    sim::SoftFidoState state = fido_->authenticator.state();
    std::array<std::uint8_t, 16> expected{};
    const bool same = state.pinSet && pinHash(pin, expected)
                      && sim::ctap::sameBytes(expected.data(), state.pinHash.data(), expected.size());
    OPENSSL_cleanse(expected.data(), expected.size());
    OPENSSL_cleanse(state.pinHash.data(), state.pinHash.size());
    return same;
}

int SimControl::fidoRetries() const { return fido_->authenticator.pinRetries(); }

void SimControl::fidoRefuseReset(bool refuse) { fido_->authenticator.setRefuseReset(refuse); }

void SimControl::fidoFault(const QString& fault) {
    using Fault = sim::SoftAuthenticator::Fault;
    if (fault == QLatin1String("garbage")) fido_->authenticator.setFault(Fault::Garbage);
    else if (fault == QLatin1String("silent")) fido_->authenticator.setFault(Fault::Silent);
    else fido_->authenticator.setFault(Fault::None);
}

int SimControl::fidoRequestCount() const {
    return static_cast<int>(fido_->authenticator.receivedRequests().size());
}

int SimControl::fidoLastCommand() const {
    const std::vector<sim::Bytes> requests = fido_->authenticator.receivedRequests();
    // -1 cannot be mistaken for a command, since the first byte of a request lies between 0 and
    // 255.
    if (requests.empty() || requests.back().empty()) return -1;
    return requests.back().front();
}

bool SimControl::fidoMakePasskey(const QString& site, const QString& userName, const QString& displayName,
                                 const QString& pin, int protection) {
    sim::PlatformCredentialRequest request;
    request.protection = protection;
    request.rpId = site.toStdString();
    // The id follows from the user name ("anna" gives "user-anna"), so the same name gives the
    // same id again. The cut at 64 characters leaves 59 for the name; longer names alike up to
    // there share an id.
    request.userId = ("user-" + userName).left(64).toStdString();
    request.userName = userName.toStdString();
    request.displayName = displayName.toStdString();
    // Has to live through the call, which gets a pointer into it. An empty PIN is passed as null,
    // meaning no PIN at all.
    const QByteArray pinBytes = pin.toUtf8();
    return sim::makePlatformCredential(fido_->path(), request, pin.isEmpty() ? nullptr : pinBytes.constData())
           == FIDO_OK;
}

int SimControl::fidoPasskeyCount() const { return static_cast<int>(fido_->authenticator.state().credentials.size()); }

void SimControl::fidoCredentialManagement(bool offered) {
    sim::SoftFidoState state = fido_->authenticator.state();
    state.credentialManagement = offered;
    fido_->authenticator.setState(state);
    OPENSSL_cleanse(state.pinHash.data(), state.pinHash.size());
}

QVariantMap SimControl::fidoSettings() const {
    sim::SoftFidoState state = fido_->authenticator.state();
    // The copy of the state carries the PIN hash too, so that is wiped although only the settings
    // are wanted.
    OPENSSL_cleanse(state.pinHash.data(), state.pinHash.size());
    return {{QStringLiteral("minPinLength"), static_cast<int>(state.minPinLength)},
            {QStringLiteral("forcePinChange"), state.forcePinChange},
            {QStringLiteral("alwaysUv"), state.alwaysUv}};
}

void SimControl::fidoSetSettings(int minPinLength, bool forcePinChange, bool alwaysUv) {
    sim::SoftFidoState state = fido_->authenticator.state();
    state.minPinLength = static_cast<std::size_t>(minPinLength);
    state.forcePinChange = forcePinChange;
    state.alwaysUv = alwaysUv;
    fido_->authenticator.setState(state);
    OPENSSL_cleanse(state.pinHash.data(), state.pinHash.size());
}

void SimControl::captureLog() {
    QMutexLocker lock(&logMutex());
    keptLogLines().clear();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    // Installed afresh each time: the test runner installs handlers of its own.
    const QtMessageHandler previous = qInstallMessageHandler(keepLogLine);
    // On a second capture the handler replaced may be keepLogLine itself. Storing it would make
    // keepLogLine call itself without end on the first louder line.
    if (previous != keepLogLine) previousLogHandler = previous;
}

QString SimControl::capturedLog() const {
    QMutexLocker lock(&logMutex());
    return keptLogLines().join(QLatin1Char('\n'));
}

bool SimControl::captureEverything() {
    // A capture still running is finished before a new one starts, so the two never overlap.
    endCapture();
    // The debug channel's lines are kept and still reach stderr, where the capture sees them too.
    capture_ = std::make_unique<LogCapture>(LogCapture::DebugChannelTo::SinkAndStderr);
    return capture_->stderrRedirected();
}

void SimControl::endCapture() {
    // The finished capture is kept, so captured() can still read it. Debug lines are silenced here
    // because reset() leaves the filter alone while a capture is active.
    if (!capture_ || !capture_->active()) return;
    capture_->finish();
    quietLog();
}

QString SimControl::captured(const QString& where) const {
    if (!capture_) return {};
    if (where == QLatin1String("log")) return capture_->qtLog();
    if (where == QLatin1String("debugChannel")) return capture_->debugChannelLines();
    if (where == QLatin1String("stderr")) return QString::fromUtf8(capture_->stderrBytes());
    return {};
}

QString SimControl::clipboardText() const { return QGuiApplication::clipboard()->text(); }

QString SimControl::verifyRequestFile(const QString& fileUrl) const {
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-verify"), QStringLiteral("-noout"),
                                              QStringLiteral("-subject"), QStringLiteral("-in"),
                                              QUrl(fileUrl).toLocalFile()});
    // Empty when the openssl program does not start, takes over 30 seconds or ends with an error.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return {};
    // Both streams are joined because openssl writes the subject to one and its word on the
    // signature to the other.
    return QString::fromUtf8(openssl.readAllStandardOutput() + openssl.readAllStandardError());
}
