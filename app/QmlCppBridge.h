#pragma once
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "CardWork.h"
#include "FidoSettings.h"
#include "FidoTouchWork.h"
#include "FidoDevice.h"
#include "KeyHealth.h"
#include "Passkeys.h"
#include "PivRecovery.h"
#include "PivSlotList.h"
#include "SlotCertificates.h"
#include "SlotKeyInfo.h"
#include "SlotOperations.h"

#include <QHash>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class PcscApi;
class TokenPresence;

// The one object through which every screen reaches the key. Each invokable does one
// complete, synchronous piece of work on the user-interface thread, but for the
// asynchronous ones (named ...Async), which start card work that can take seconds on a
// worker and tell its end through `cardWork`.
class QmlCppBridge : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "auto")
    // Its `busy` state and completion signals (signals of the bridge itself would move
    // the indices of its methods).
    Q_PROPERTY(CardWork* cardWork READ cardWork CONSTANT)
    // The FIDO2 settings page's calls, on the FIDO2 page's device.
    Q_PROPERTY(FidoSettings* fidoSettings READ fidoSettings CONSTANT)
    // FIDO2 calls that wait for a touch (the reset), on the FIDO2 page's device, off this
    // thread; the device is taken for each and handed back.
    Q_PROPERTY(FidoTouchWork* fidoTouchWork READ fidoTouchWork CONSTANT)
    // The PIV slots from the slot table, the key's retired slots, and a slot's certificate
    // changed (the four slots' own signals below stay).
    Q_PROPERTY(PivSlotList* pivSlots READ pivSlots CONSTANT)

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

    CardWork* cardWork() { return cardWork_; }
    FidoSettings* fidoSettings() { return fidoSettings_; }
    FidoTouchWork* fidoTouchWork() { return fidoTouchWork_; }
    PivSlotList* pivSlots() { return pivSlots_; }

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
    // Reads the slot from the key again; the cache then holds exactly the key's
    // certificate. 0 a certificate (the slot's change signal emitted); 1 no certificate
    // object; 2 an object that is not a readable certificate; -1 the key was not reached.
    Q_INVOKABLE int reloadPivCert(int keyId);
    // True when the slot's last generation wrote its certificate but not its private key.
    Q_INVOKABLE bool isPivCertKeyMismatch(int keyId);
    // Where an export to the file (its URL) writes, asked before saveX509CertFile: "kind"
    // "ready" with the file written as "target" and "replaces" true when a file is there (or
    // the name is a link); "refusedLink" with the "link" that is not followed (another
    // user's, in a folder everyone may write to); "failed" when the export cannot work.
    Q_INVOKABLE QVariantMap getExportTarget(QString certFile);
    // The authenticator's details and passkeys (for the FIDO2 pages): see FidoScreenValues.h.
    Q_INVOKABLE QVariantMap getFidoAuthenticatorInfo();
    // Lists the passkeys with the PIN, which is kept for this visit to the passkeys page only.
    Q_INVOKABLE int unlockFidoPasskeys(QString pin);
    Q_INVOKABLE QVariantList getFidoPasskeys();
    Q_INVOKABLE int getFidoPasskeyRoom();
    Q_INVOKABLE int deleteFidoPasskey(QString credentialId);
    // The visit ends: the PIN is wiped.
    Q_INVOKABLE void closeFidoPasskeys();
    // Passkeys counted since the PIN was given while this FIDO2 page is open; -1 when not known.
    Q_INVOKABLE int getFidoPasskeyCount();
    // Whether a typed FIDO2 PIN can be sent, counted as the authenticator counts it: 0 it
    // fits, 1 fewer than 4 characters, 2 more than 63 bytes of UTF-8, 3 not text (a NUL or
    // a lone surrogate). The PIN pages ask before sending, so a PIN that cannot be right
    // costs no try.
    Q_INVOKABLE int getFidoPinFit(QString pin);

    // PIN state without using a try: "state" is "tries", "verified", "blocked" or "unknown";
    // "tries" the count for "tries".
    Q_INVOKABLE QVariantMap getPivPinStatus();
    // PUK tries left as far as they can be known without using one (the card's answer to a
    // status query, else its answer to the last wrong PUK in this session); -1 unknown.
    Q_INVOKABLE int getPivPukRetriesKnown();
    // Unblocks the PIN with the PUK and sets a new PIN. 0 done; 1 wrong PUK (tries left in
    // getPivPukRetriesKnown); 2 the PUK is blocked; 3 the new PIN was refused; -1 any other failure.
    Q_INVOKABLE int unblockPivPin(QString puk, QString newPin);

    // The slot's cached certificate in full: subject, issuer, serial, validFrom, validTo,
    // keyType, fingerprint, keyUsage (texts); empty when the cell is empty.
    Q_INVOKABLE QVariantMap getCertDetails(int keyId);
    // "expires in 12 days", "expired on 3-5-2026"; empty when the cached certificate is
    // not near its end (or there is none).
    Q_INVOKABLE QString getCertExpiryMark(int keyId);
    // The key's certificates near or past their end, read from the key, one line each:
    // "Authentication: expires in 12 days".
    Q_INVOKABLE QStringList getPivCertExpiryNotes();

    // Why no key is shown: one entry per finding, most fundamental first, each with
    // "kind", "title" and "fix" (texts).
    Q_INVOKABLE QVariantList diagnoseConnection();

    // What needs attention on the key, read without using up a try: one entry per item,
    // most urgent first, each with "kind", "text" and "page" (the page that fixes it).
    // Read when the key arrives and when the person asks: the question about the factory
    // management key resets the card when that key is still set.
    Q_INVOKABLE QVariantList getKeyHealth();
    // What the last getKeyHealth() of this key found, less what a change made here since
    // has mended (and a FIDO2 reset's missing PIN); nothing is read from the key. Empty
    // before the key's first read.
    Q_INVOKABLE QVariantList getKnownKeyHealth();
    // What the last getKeyHealth() found that is shown apart and not counted (a retired
    // slot's certificate past its end, kept to decrypt older messages), as its items.
    Q_INVOKABLE QVariantList getKeyHealthNotes();

    // --- keys made on the card, certificate requests, SSH keys --------------------------
    // Makes a key pair of `algorithm` (0x07 RSA-2048, 0x11 ECC P-256, 0x14 ECC P-384) on the
    // card in the slot and its self-signed certificate, signed there (the PIN is not used
    // for 9E). False, and nothing started, while other card work runs or for an unknown
    // algorithm. The end comes as cardWork.pivKeyGenerated(keyId, result, details):
    // result 0 done (the slot's change signal emitted before); 1 the card cannot make keys
    // (nothing changed); 2 wrong PIN (details.triesLeft); 3 PIN blocked; 4 a PIN that does
    // not fit; 5 wrong management key; 6 the card was told to make the key, but then the
    // work broke off (its answer lost, the key pulled, the certificate not written): the
    // slot may hold a new key its certificate does not fit; details.keyStopped tells that
    // the key stopped answering, details.notice says it all in one text (slot and key
    // named); -1 the key was not reached or refused. A key that is not the one whose page
    // is showing tells cardWork.keyNotChosen first.
    Q_INVOKABLE bool generatePivKeyAsync(QString adminKey, QString pin, int keyId, int algorithm);
    // Whether a certificate request naming `subject` can be made: empty, or why not. The
    // subject holds the texts commonName, organisation, organisationalUnit, country,
    // email, and altEmails and altDns (comma-separated).
    Q_INVOKABLE QString certificateRequestProblem(QVariantMap subject);
    // Has the card sign a certificate request for the slot's key. False while other card
    // work runs. The end comes as cardWork.certificateRequestMade(keyId, result, details):
    // 0 made (kept for saveCertificateRequest); 1 no certificate in the slot; 2 a key of
    // another kind; 3 bad subject (details.problem); 4 wrong PIN (details.triesLeft);
    // 5 PIN blocked; 6 a PIN that does not fit; 7 the card refused to sign; 8 the card's
    // key is not the certificate's; -1 the key was not reached or another failure.
    Q_INVOKABLE bool makeCertificateRequestAsync(QString pin, int keyId, QVariantMap subject);
    // Writes the last request made as PEM to the file the URL names, whole or not at all.
    // 0 written; -1 no request or a failed write; the errno of a file that cannot be written.
    Q_INVOKABLE int saveCertificateRequest(QString requestFile);
    // Whether the certificate in the file holds the key of the slot's certificate:
    // 0 it does, or the slot holds none; 1 it holds another key; -1 the file holds no
    // readable certificate.
    Q_INVOKABLE int certificateFileFitsSlotKey(QString certFile, int keyId);
    // Puts the slot's public key as one OpenSSH line on the clipboard: 0 done; 1 no
    // certificate in the slot; 2 a key OpenSSH lines are not made for here.
    Q_INVOKABLE int copyPivSshKey(int keyId);
    // True once after this key (by its serial number) came back, for a slot whose key pair
    // making was broken off after the card was told to make it and that has not been
    // changed here since: the slot's page says so again.
    Q_INVOKABLE bool takePivSlotInDoubt(int keyId);
    // Whether such a slot of this key has not been changed here since: its page marks it.
    Q_INVOKABLE bool isPivSlotInDoubt(int keyId);

private:
    PcscApi& pcsc_;
    std::unique_ptr<TokenPresence> presence_;
    SlotCertificates slotCertificates_;
    const HidDiscovery& hidDiscovery_;
    FidoIoSelector fidoIo_;
    std::unique_ptr<FidoDevice> currentFidoDevice;
    fido::PasskeySession passkeys_;

    // The slot's change signal, to be emitted when the slot changed.
    certs::ChangedFn certChangedSignal(int keyId);
    void rememberPukOutcome(const piv::CredentialOutcome& outcome);

    // PUK tries the card reported on the last wrong PUK of this key; -1 unknown.
    int knownPukTries_ = -1;

    // The last health read of this key, kept up to date with the changes made here.
    std::vector<health::Item> keyHealth_;
    std::vector<health::Item> keyHealthNotes_;   // shown apart, not counted
    // Drops the items of `kinds` (of slot `keyId` alone, when given): a change made here mended them.
    void mendedKeyHealth(std::initializer_list<health::Item::Kind> kinds, int keyId = 0);
    void mendedCertificate(int result, int keyId);

    // Slots whose last generation left a certificate without its private key.
    QSet<int> certWithoutKey_;

    // The serial number of the key whose page is showing, as fetchTokenSerialNumberString
    // last read it for the screens; unset until then for the key initialised. Every change
    // checks it afresh inside its transaction (identity::expectKey).
    std::optional<QString> shownSerial_;
    // Tells the screens, when the connection's last transaction met another key, and forgets it.
    bool toldOtherKey(CardConnection* card);
    // Slots, per key serial number, whose key pair making broke off after GENERATE; each
    // with whether the page said so since the key last came.
    QHash<QString, QHash<int, bool>> slotsInDoubt_;
    std::vector<int> slotsInDoubtOfShownKey() const;

    CardWork* cardWork_;  // a child: ends with the bridge, waiting for work still running
    FidoSettings* fidoSettings_;   // a child
    FidoTouchWork* fidoTouchWork_;   // a child: ends with the bridge, cancelling work still running
    PivSlotList* pivSlots_;   // a child
    certs::KeyOrigins keyOrigins_;
    QByteArray certificateRequest_;  // the last request made, PEM

    int intValue = 0;
    int fidoTokenCount = 0;
    int tokenType = 0;
};
