#include "QmlCppBridge.h"

#include "CertificateGenerator.h"
#include "FidoOperations.h"
#include "LinuxHidDiscovery.h"
#include "OtpWriter.h"
#include "PivCredentials.h"
#include "Secure.h"
#include "SystemPcsc.h"
#include "TokenIdentity.h"
#include "TokenPresence.h"

#include <QDebug>

#include <cstdlib>
#include <ctime>

namespace {
PcscApi& systemPcsc() {
    static SystemPcsc pcsc;
    return pcsc;
}
}  // namespace

QmlCppBridge::QmlCppBridge(QObject* parent) : QmlCppBridge(systemPcsc(), parent) {}

QmlCppBridge::QmlCppBridge(PcscApi& pcsc, QObject* parent) : QmlCppBridge(pcsc, systemHidDiscovery(), {}, parent) {}

QmlCppBridge::QmlCppBridge(const HidDiscovery& hid, FidoIoSelector fidoIo, QObject* parent)
    : QmlCppBridge(systemPcsc(), hid, std::move(fidoIo), parent) {}

QmlCppBridge::QmlCppBridge(PcscApi& pcsc, const HidDiscovery& hid, FidoIoSelector fidoIo, QObject* parent)
    : QObject(parent),
      pcsc_(pcsc),
      presence_(std::make_unique<TokenPresence>(pcsc)),
      hidDiscovery_(hid),
      fidoIo_(std::move(fidoIo)) {
    qDebug().noquote() << QStringLiteral("QmlCppBridge::constructor");
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

QmlCppBridge::~QmlCppBridge() = default;

void QmlCppBridge::printHello() { qDebug().noquote() << QStringLiteral("Hello from QML\n"); }

int QmlCppBridge::getIntValue() {
    qDebug().noquote() << QStringLiteral("getIntValue: ") + QString::number(intValue) + QStringLiteral("\n");
    return intValue;
}

// --- key presence -------------------------------------------------------------------

int QmlCppBridge::getFidoTokenCount() {
    fidoTokenCount = presence_->countKeys(fidoTokenCount);
    qDebug().noquote() << QStringLiteral("cppbridge fidoTokenCount ") + QString::number(fidoTokenCount);
    return fidoTokenCount;
}

int QmlCppBridge::checkFidoTokenCount() {
    const int previous = fidoTokenCount;
    getFidoTokenCount();
    if (fidoTokenCount != previous) emit fidoTokenCountChanged(fidoTokenCount);
    return fidoTokenCount;
}

QString QmlCppBridge::getFidoTokenDeviceName() {
    return QString::fromStdString(presence_->firstKeyReaderName());
}

int QmlCppBridge::initializeDevice(QString pcscName) {
    return presence_->initializeDevice(pcscName.toStdString());
}

// --- key identity -------------------------------------------------------------------

QString QmlCppBridge::fetchTokenSerialNumberString() {
    CardConnection* card = presence_->connection();
    return card != nullptr ? identity::readSerialNumber(*card) : QString();
}

QString QmlCppBridge::fetchTokenVersionString() {
    CardConnection* card = presence_->connection();
    return card != nullptr ? identity::readVersion(*card) : QString();
}

QString QmlCppBridge::fetchTokenDeviceName() {
    if (CardConnection* card = presence_->connection()) tokenType = identity::readModelType(*card, tokenType);
    return identity::modelName(tokenType);
}

QString QmlCppBridge::fetchTokenImageName() { return identity::modelImage(tokenType); }

bool QmlCppBridge::isNfcPlus() { return true; }

int QmlCppBridge::getTokenType() { return tokenType; }

// --- OTP ----------------------------------------------------------------------------

int QmlCppBridge::writeOtpKey(QString key) {
    const int result = otp::writeOtpKey(presence_->connection(), key);
    secureWipe(key);
    return result;
}

// --- PIV PIN, PUK and management key -------------------------------------------------

int QmlCppBridge::getPivPinRetriesLeft() { return piv::pinRetriesLeft(presence_->connection()); }

int QmlCppBridge::changePivPin(QString oldPin, QString newPin) {
    const int result = piv::changePin(presence_->connection(), oldPin, newPin);
    secureWipe(oldPin);
    secureWipe(newPin);
    return result;
}

int QmlCppBridge::changePivPuk(QString oldPuk, QString newPuk) {
    const int result = piv::changePuk(presence_->connection(), oldPuk, newPuk);
    secureWipe(oldPuk);
    secureWipe(newPuk);
    return result;
}

int QmlCppBridge::changePivAdminKey(QString oldKey, QString newKey) {
    const int result = piv::changeManagementKey(presence_->connection(), oldKey, newKey);
    secureWipe(oldKey);
    secureWipe(newKey);
    return result;
}

int QmlCppBridge::getNumPivCertsOnToken() { return piv::countCertificates(presence_->connection()); }

QString QmlCppBridge::generatePivAdminKey() { return piv::generateManagementKey(); }

int QmlCppBridge::readPivPinRetries() { return piv::readPinRetries(presence_->connection()); }

// --- slot certificates --------------------------------------------------------------

certs::ChangedFn QmlCppBridge::certChangedSignal(int keyId) {
    switch (keyId) {
    case 0x9A: return [this] { emit certChanged9a(); };
    case 0x9C: return [this] { emit certChanged9c(); };
    case 0x9D: return [this] { emit certChanged9d(); };
    case 0x9E: return [this] { emit certChanged9e(); };
    default: return [] {};
    }
}

int QmlCppBridge::loadX509CertFile(QString certFile, int keyId) {
    return certs::loadCertFile(slotCertificates_, certFile, keyId);
}

int QmlCppBridge::saveX509CertFile(QString certFile, int keyId) {
    return certs::saveCertFile(slotCertificates_, certFile, keyId);
}

int QmlCppBridge::authenticateAndImportX509Cert(QString adminKey, int keyId) {
    const int result = certs::importCert(presence_->connection(), slotCertificates_, adminKey, keyId,
                                         certChangedSignal(keyId));
    secureWipe(adminKey);
    return result;
}

int QmlCppBridge::deletePivCert(QString adminKey, int keyId) {
    const int result = certs::deleteCert(presence_->connection(), slotCertificates_, adminKey, keyId,
                                         certChangedSignal(keyId));
    secureWipe(adminKey);
    return result;
}

bool QmlCppBridge::isCertValid(int keyId) { return slotCertificates_.get(keyId) != nullptr; }

int QmlCppBridge::generatePivCert(QString adminKey, int keyId) {
    bool certificateWithoutKey = false;
    const int result = certs::generateCert(presence_->connection(), slotCertificates_, adminKey, keyId,
                                           certChangedSignal(keyId), &certificateWithoutKey);
    secureWipe(adminKey);
    if (certificateWithoutKey)
        certWithoutKey_.insert(keyId);
    else if (result == 0)
        certWithoutKey_.remove(keyId);
    return result;
}

bool QmlCppBridge::isPivCertKeyMismatch(int keyId) { return certWithoutKey_.contains(keyId); }

int QmlCppBridge::reloadPivCert(int keyId) {
    return certs::reloadSlot(presence_->connection(), slotCertificates_, keyId, certChangedSignal(keyId));
}

QString QmlCppBridge::getCertSubjectName(int keyId) {
    const SlotCertificate* holder = slotCertificates_.get(keyId);
    return holder != nullptr ? commonNameOf(holder->subjectOneLine()) : QString();
}

QString QmlCppBridge::getCertIssuerName(int keyId) {
    const SlotCertificate* holder = slotCertificates_.get(keyId);
    return holder != nullptr ? commonNameOf(holder->issuerOneLine()) : QString();
}

QString QmlCppBridge::getCertExpiryDate(int keyId) {
    const SlotCertificate* holder = slotCertificates_.get(keyId);
    return holder != nullptr ? holder->expiryText() : QString();
}

int QmlCppBridge::checkAndLoadCert(int keyId) {
    return certs::checkAndLoadCert(presence_->connection(), slotCertificates_, keyId, certChangedSignal(keyId));
}

// --- FIDO2 --------------------------------------------------------------------------

int QmlCppBridge::initializeFidoInterface() {
    return fido::initializeInterface(currentFidoDevice, hidDiscovery_, fidoIo_);
}

int QmlCppBridge::resetFidoDevice() { return fido::reset(currentFidoDevice.get()); }

bool QmlCppBridge::getFidoClientPin() { return fido::clientPinSet(currentFidoDevice.get()); }

int QmlCppBridge::setFidoDevicePin(QString oldPin, QString newPin) {
    const int result = fido::setPin(currentFidoDevice.get(), oldPin, newPin);
    secureWipe(oldPin);
    secureWipe(newPin);
    return result;
}

int QmlCppBridge::getFidoDevicePinRetryCount() { return fido::pinRetryCount(currentFidoDevice.get()); }
