#pragma once
#include <QObject>
#include <QSet>
#include <QString>

#include "FidoDevice.h"
#include "SlotCertificates.h"
#include "SlotOperations.h"

#include <memory>

class PcscApi;
class TokenPresence;

// The one object through which every screen reaches the key. Each invokable does one
// complete, synchronous piece of work on the user-interface thread.
class QmlCppBridge : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "auto")

public:
    // Talks to the platform's smart-card service.
    explicit QmlCppBridge(QObject* parent = nullptr);
    // Talks to the given PC/SC implementation (the simulated key in tests and demos).
    explicit QmlCppBridge(PcscApi& pcsc, QObject* parent = nullptr);
    // Also finds FIDO interfaces through `hid` and reaches each with the libfido2 I/O that
    // `fidoIo` picks for its path (libfido2's own HID I/O where it picks none).
    QmlCppBridge(PcscApi& pcsc, const HidDiscovery& hid, FidoIoSelector fidoIo = {}, QObject* parent = nullptr);
    // The platform's smart-card service, FIDO interfaces as above (the simulated key's demo).
    explicit QmlCppBridge(const HidDiscovery& hid, FidoIoSelector fidoIo = {}, QObject* parent = nullptr);
    ~QmlCppBridge() override;

signals:
    void fidoTokenCountChanged(int count);
    void certChanged9a();
    void certChanged9c();
    void certChanged9d();
    void certChanged9e();
    void clearSerialNumberDisplay();

public:
    Q_INVOKABLE void printHello();
    Q_INVOKABLE int getIntValue();
    Q_INVOKABLE int getFidoTokenCount();
    Q_INVOKABLE int checkFidoTokenCount();
    Q_INVOKABLE QString getFidoTokenDeviceName();
    Q_INVOKABLE int initializeDevice(QString pcscName);
    Q_INVOKABLE QString fetchTokenSerialNumberString();
    Q_INVOKABLE QString fetchTokenVersionString();
    Q_INVOKABLE QString fetchTokenDeviceName();
    Q_INVOKABLE QString fetchTokenImageName();
    Q_INVOKABLE bool isNfcPlus();
    Q_INVOKABLE int getTokenType();
    Q_INVOKABLE int writeOtpKey(QString key);
    Q_INVOKABLE int getPivPinRetriesLeft();
    Q_INVOKABLE int changePivPin(QString oldPin, QString newPin);
    Q_INVOKABLE int changePivPuk(QString oldPuk, QString newPuk);
    Q_INVOKABLE int loadX509CertFile(QString certFile, int keyId);
    Q_INVOKABLE int saveX509CertFile(QString certFile, int keyId);
    Q_INVOKABLE int authenticateAndImportX509Cert(QString adminKey, int keyId);
    Q_INVOKABLE int changePivAdminKey(QString oldKey, QString newKey);
    Q_INVOKABLE int deletePivCert(QString adminKey, int keyId);
    Q_INVOKABLE bool isCertValid(int keyId);
    Q_INVOKABLE int generatePivCert(QString adminKey, int keyId);
    Q_INVOKABLE QString getCertSubjectName(int keyId);
    Q_INVOKABLE QString getCertIssuerName(int keyId);
    Q_INVOKABLE QString getCertExpiryDate(int keyId);
    Q_INVOKABLE int checkAndLoadCert(int keyId);
    Q_INVOKABLE int getNumPivCertsOnToken();
    Q_INVOKABLE int initializeFidoInterface();
    Q_INVOKABLE int resetFidoDevice();
    Q_INVOKABLE bool getFidoClientPin();
    Q_INVOKABLE int setFidoDevicePin(QString oldPin, QString newPin);
    Q_INVOKABLE int getFidoDevicePinRetryCount();
    Q_INVOKABLE QString generatePivAdminKey();
    // PIN tries left (0 to 15, 0 for a blocked PIN), or -1 when the count could not be read.
    Q_INVOKABLE int readPivPinRetries();
    // Reads the slot from the key again; the cache then holds exactly the key's
    // certificate. 0 a certificate (the slot's change signal emitted); 1 no certificate
    // object; 2 an object that is not a readable certificate; -1 the key was not reached.
    Q_INVOKABLE int reloadPivCert(int keyId);
    // True when the slot's last generation wrote its certificate but not its private key.
    Q_INVOKABLE bool isPivCertKeyMismatch(int keyId);

private:
    PcscApi& pcsc_;
    std::unique_ptr<TokenPresence> presence_;
    SlotCertificates slotCertificates_;
    const HidDiscovery& hidDiscovery_;
    FidoIoSelector fidoIo_;
    std::unique_ptr<FidoDevice> currentFidoDevice;

    // The slot's change signal, to be emitted when the slot changed.
    certs::ChangedFn certChangedSignal(int keyId);

    // Slots whose last generation left a certificate without its private key.
    QSet<int> certWithoutKey_;

    int intValue = 0;
    int fidoTokenCount = 0;
    int tokenType = 0;
};
