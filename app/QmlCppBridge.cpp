#include "QmlCppBridge.h"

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

QmlCppBridge::QmlCppBridge(PcscApi& pcsc, QObject* parent)
    : QObject(parent), pcsc_(pcsc), presence_(std::make_unique<TokenPresence>(pcsc)) {
    qDebug().noquote() << QStringLiteral("QmlCppBridge::constructor");
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

QmlCppBridge::~QmlCppBridge() = default;

void QmlCppBridge::printHello() { qDebug().noquote() << QStringLiteral("Hello from QML"); }

int QmlCppBridge::getIntValue() {
    qDebug().noquote() << QStringLiteral("getIntValue: ") + QString::number(intValue);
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

// --- slot certificates --------------------------------------------------------------

int QmlCppBridge::loadX509CertFile(QString certFile, int keyId) {
    Q_UNUSED(certFile);
    Q_UNUSED(keyId);
    return 1;
}

int QmlCppBridge::saveX509CertFile(QString certFile, int keyId) {
    Q_UNUSED(certFile);
    Q_UNUSED(keyId);
    return -1;
}

int QmlCppBridge::authenticateAndImportX509Cert(QString adminKey, int keyId) {
    Q_UNUSED(adminKey);
    Q_UNUSED(keyId);
    return -1;
}

int QmlCppBridge::deletePivCert(QString adminKey, int keyId) {
    Q_UNUSED(adminKey);
    Q_UNUSED(keyId);
    return -1;
}

bool QmlCppBridge::isCertValid(int keyId) {
    Q_UNUSED(keyId);
    return false;
}

int QmlCppBridge::generatePivCert(QString adminKey, int keyId) {
    Q_UNUSED(adminKey);
    Q_UNUSED(keyId);
    return -1;
}

QString QmlCppBridge::getCertSubjectName(int keyId) {
    Q_UNUSED(keyId);
    return QString();
}

QString QmlCppBridge::getCertIssuerName(int keyId) {
    Q_UNUSED(keyId);
    return QString();
}

QString QmlCppBridge::getCertExpiryDate(int keyId) {
    Q_UNUSED(keyId);
    return QString();
}

int QmlCppBridge::checkAndLoadCert(int keyId) {
    Q_UNUSED(keyId);
    return -1;
}

// --- FIDO2 --------------------------------------------------------------------------

int QmlCppBridge::initializeFidoInterface() { return -2; }

int QmlCppBridge::resetFidoDevice() { return -1; }

bool QmlCppBridge::getFidoClientPin() { return false; }

int QmlCppBridge::setFidoDevicePin(QString oldPin, QString newPin) {
    Q_UNUSED(oldPin);
    Q_UNUSED(newPin);
    return -1;
}

int QmlCppBridge::getFidoDevicePinRetryCount() { return -1; }
