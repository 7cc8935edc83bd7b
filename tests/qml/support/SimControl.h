#pragma once
#include "sim/KeyFactory.h"
#include "sim/SimulatedPcsc.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QTemporaryDir>

#include <memory>

class QQmlContext;
struct SimFidoSide;
class QmlCppBridge;
class SettingsObject;
class LogCapture;

// What a screen test can do to the world around the manager: plug and pull simulated
// keys, add other readers, stop the smart-card service. Published as "simKeys"; it also
// publishes a fresh bridge on the simulated service as "qmlCppBridge".
class SimControl : public QObject {
    Q_OBJECT
public:
    static constexpr int kTouchRequestLimitSeconds = 10;

    explicit SimControl(QQmlContext* context, QObject* parent = nullptr);
    ~SimControl() override;

    sim::SimulatedPcsc& pcsc() { return *pcsc_; }

    // A new bridge on a new simulated service with no reader: the start of a test.
    Q_INVOKABLE void reset();
    // Plugs a key into reader slot `index` (0 or 1); returns its reader name.
    Q_INVOKABLE QString plugKey(int index, const QString& serialHex = QStringLiteral("01AB00FF"),
                                const QString& version = QStringLiteral("5.7"), int modelType = 1);
    Q_INVOKABLE void unplugKey(int index);
    // Another key, with serial number `serialHex`, takes the place of the key in reader slot
    // `index`: the reader keeps its name, as a key swapped into the same port does.
    Q_INVOKABLE void swapKey(int index, const QString& serialHex);
    // The card leaves its reader right after it answered the next command with instruction
    // `ins` (0x47: the key pulled once told to make a key pair); unplugKey then takes the
    // reader away, as a key pulled out of its port does.
    Q_INVOKABLE void pullKeyAfterInstruction(int ins);
    // The key last unplugged from reader slot `index` plugged in again, as it was.
    Q_INVOKABLE void plugBackKey(int index);
    Q_INVOKABLE void addOtherReader(const QString& name);
    Q_INVOKABLE void stopService();
    // Another program holds the key in slot `index` with exclusive access (or lets go).
    Q_INVOKABLE void holdExclusively(int index, bool held);
    Q_INVOKABLE void startService();
    // Key in reader slot `index`, for tests that look inside it.
    sim::SimulatedKey* key(int index) const;
    // One value of the saved state of the key in slot `index` (names as in the state file,
    // e.g. "piv.pinTries", "otp.secret"); empty when the name or the key is absent.
    Q_INVOKABLE QString keyState(int index, const QString& name) const;
    // Sets one value of that state, keeping every other value (e.g. a certificate object
    // "piv.object.5FC105").
    Q_INVOKABLE void setKeyState(int index, const QString& name, const QString& value);
    // Commands the key in slot `index` has received whose first bytes are `headHex` (every
    // command when empty), e.g. "0087039B" for the management-key question.
    Q_INVOKABLE int receivedCount(int index, const QString& headHex = QString()) const;
    // The OTP application of the key in slot `index` answers its next command with
    // instruction `ins` with `statusWord` instead of carrying it out.
    Q_INVOKABLE void forceOtpStatus(int index, int ins, int statusWord);
    // The PIV application likewise answers the (skip+1)-th command with instruction `ins`
    // from now (A4 for SELECT) with `statusWord` instead of carrying it out.
    Q_INVOKABLE void forcePivStatus(int index, int ins, int statusWord, int skip = 0);

    // Certificates made at test time (EC P-256, signed with their own key), for the
    // certificate screens. Each file is new, in a folder of this object's own, and its
    // name holds a space; the result is its file URL, empty on failure. `format` is
    // "pem" or "der"; `keyType` "ec" (P-256) or "rsa" (2048 bits), a key made for it alone.
    Q_INVOKABLE QString makeCertificateFile(const QString& subjectCommonName, const QString& issuerCommonName,
                                            int validDays, const QString& format = QStringLiteral("pem"),
                                            const QString& keyType = QStringLiteral("ec"));
    // Common name of the first certificate in a PEM file given by its URL; empty when none.
    Q_INVOKABLE QString certificateFileCommonName(const QString& fileUrl) const;
    // Puts the PEM file's certificate into the key in slot `index` as the data object
    // `objectTag` (e.g. "5FC105" for slot 9A), as a PUT DATA of the manager would.
    Q_INVOKABLE bool putCertificateOnKey(int index, const QString& objectTag, const QString& fileUrl);
    // The largest data object the key stores, in bytes from its 53 tag on.
    Q_INVOKABLE int largestPivObject() const;
    // A symbolic link to the file `targetUrl` names (which need not exist), in a new folder
    // of this object's own; its file URL. With `plantedByOther` the folder is sticky and
    // writable by everyone, and folder and link belong to two other users: empty when that
    // cannot be done (it needs root).
    Q_INVOKABLE QString makeLink(const QString& targetUrl, bool plantedByOther);
    // Common name of the certificate the key holds in data object `objectTag`; empty when
    // the object is absent or holds no certificate.
    Q_INVOKABLE QString keyCertificateCommonName(int index, const QString& objectTag) const;

    // The text on the clipboard.
    Q_INVOKABLE QString clipboardText() const;
    // What `openssl req -verify -noout -subject` says of the request file the URL names
    // ("verify OK" and the subject), empty when it does not accept it.
    Q_INVOKABLE QString verifyRequestFile(const QString& fileUrl) const;

    // ---- the FIDO2 side: one software authenticator per test (made new by reset()) ----
    // Its HID interface as the manager's search sees it: "present" (the default), "absent"
    // (no FIDO interface of the key), "denied" (present, read/write access refused).
    Q_INVOKABLE void fidoInterface(const QString& how);
    // Gives the authenticator a PIN with `retries` tries left (0..8).
    Q_INVOKABLE void fidoSetPin(const QString& pin, int retries = 8);
    Q_INVOKABLE bool fidoHasPin() const;
    // True when a PIN is set and it is `pin`.
    Q_INVOKABLE bool fidoPinIs(const QString& pin) const;
    Q_INVOKABLE int fidoRetries() const;
    // The authenticator answers reset with CTAP2_ERR_NOT_ALLOWED while `refuse` holds.
    Q_INVOKABLE void fidoRefuseReset(bool refuse);
    // From now on the authenticator's answers carry random bytes ("garbage"), or it answers
    // nothing ("silent"), or it works again ("none").
    Q_INVOKABLE void fidoFault(const QString& fault);
    // When the user touches the key while it waits for the touch: "instant" (the default),
    // "never", a number of milliseconds; "now" touches at once. False for another text.
    Q_INVOKABLE bool fidoTouch(const QString& when);
    // How long the key waits for a touch before it gives up (30 s unless set).
    Q_INVOKABLE void fidoUserActionTimeout(int milliseconds);
    // True once a request waits at the key for the touch (false when none does within 10 s).
    Q_INVOKABLE bool fidoAwaitTouchRequest() const;
    // The FIDO2 side pulled out or plugged in again (with a new device path); the card side
    // is unplugKey/plugKey's.
    Q_INVOKABLE void fidoPlugged(bool plugged);
    // The key keeps the 10-second reset rule, the platform tells how long ago it was plugged
    // in, and that was `seconds` ago (plugging it in again starts the window anew).
    Q_INVOKABLE void fidoPluggedInSecondsAgo(int seconds);
    // CTAP2 requests the authenticator has received, and the command byte of the last (-1: none).
    Q_INVOKABLE int fidoRequestCount() const;
    Q_INVOKABLE int fidoLastCommand() const;
    // A passkey made on the authenticator through libfido2, as a browser makes one (with the
    // PIN when it is not empty); true when the key made it.
    // `protection` is the credProtect level asked (1 to 3; 0 asks none).
    Q_INVOKABLE bool fidoMakePasskey(const QString& site, const QString& userName, const QString& displayName,
                                     const QString& pin = QString(), int protection = 0);
    Q_INVOKABLE int fidoPasskeyCount() const;
    // false: the authenticator is of the older model without credential management.
    Q_INVOKABLE void fidoCredentialManagement(bool offered);
    // The authenticator's settings: {minPinLength, forcePinChange, alwaysUv}; and set them.
    Q_INVOKABLE QVariantMap fidoSettings() const;
    Q_INVOKABLE void fidoSetSettings(int minPinLength, bool forcePinChange, bool alwaysUv);

    // ---- the debug log ----
    // Starts keeping every log line written from now on (the lines kept so far are dropped).
    Q_INVOKABLE void captureLog();
    // The lines kept since captureLog(), one per line.
    Q_INVOKABLE QString capturedLog() const;

    // ---- everything written, for the test that no secret reaches a log ----
    // Turns every logging category on at every level and keeps, until endCapture(): every
    // Qt log line as "category: message" (kept only, not passed on to the test runner),
    // every debug-channel line (kept, and written to stderr as without a sink), and all
    // that reaches stderr (file descriptor 2 goes to a scratch file meanwhile). False when
    // stderr could not be redirected.
    Q_INVOKABLE bool captureEverything();
    // Puts stderr, the debug channel, the log handler and the logging rules back; what was
    // kept stays readable. Does nothing when no capture runs.
    Q_INVOKABLE void endCapture();
    // What the last capture kept: `where` is "log", "debugChannel" or "stderr".
    Q_INVOKABLE QString captured(const QString& where) const;

private:
    QQmlContext* context_;
    std::unique_ptr<sim::SimulatedPcsc> pcsc_;
    std::unique_ptr<SimFidoSide> fido_;   // outlives the bridge that uses it
    std::unique_ptr<QmlCppBridge> bridge_;
    std::unique_ptr<SettingsObject> settings_;
    std::unique_ptr<LogCapture> capture_;   // the last captureEverything(), readable after it ends
    std::shared_ptr<sim::SimulatedKey> keys_[2];
    std::shared_ptr<sim::SimulatedKey> unplugged_[2];
    QTemporaryDir certificateDir_;
    int certificateFiles_ = 0;
    int links_ = 0;
};
