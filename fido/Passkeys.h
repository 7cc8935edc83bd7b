#pragma once
// The discoverable credentials (passkeys) on the authenticator, through libfido2's credential
// management (fido_credman_*): counted, listed by relying party, deleted one at a time.
#include "FidoDevice.h"
#include "FidoPin.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace fido {

struct Passkey {
    QString rpId;
    QString rpName;
    QString userName;
    QString displayName;
    QByteArray userId;
    QByteArray credentialId;
    int protection = 0;   // its credProtect level (FIDO_CRED_PROT_*); 0 when the key does not say
};

struct PasskeyListing {
    std::vector<Passkey> passkeys;   // relying parties in the key's order, each one's passkeys in order
    std::int64_t remaining = -1;     // room for more; -1 when the key does not say
};

// The listing, or libfido2's error (FIDO_ERR_PIN_INVALID, FIDO_ERR_PIN_BLOCKED...). A key
// without credentials gives FIDO_OK and an empty listing. `pin` is zero-terminated.
int listPasskeys(fido_dev_t* dev, const char* pin, PasskeyListing& out);
int deletePasskey(fido_dev_t* dev, const char* pin, const QByteArray& credentialId);

// What a passkey's protection asks, for showing ("always needs PIN"); empty for the lowest
// level, which asks nothing more than any passkey.
QString protectionText(int level);

// "a1b2c3d4…9f0e": the start and end of a credential id in hexadecimal, for showing.
QString shortCredentialId(const QByteArray& credentialId);

// One visit to the passkeys page: the PIN given once is kept in a fixed buffer for the deletes
// of the same visit, and wiped when the visit ends (close), when the key refuses it, and when
// the session is destroyed. The count of passkeys seen stays known until forget().
class PasskeySession {
public:
    PasskeySession() = default;
    ~PasskeySession();
    PasskeySession(const PasskeySession&) = delete;
    PasskeySession& operator=(const PasskeySession&) = delete;

    // Lists with the PIN as FidoPin makes it (one that does not fit gives
    // FidoDevice::kPinRefused before anything is sent). On FIDO_OK the PIN is kept for this visit.
    int unlock(FidoDevice* device, const QString& pin);
    int unlock(FidoDevice* device, const FidoPin& pin);
    // Deletes the credential (its id in hexadecimal as listed) and lists again.
    int remove(FidoDevice* device, const QString& credentialIdHex);
    void close();    // the visit ends: the PIN is wiped, the listing dropped
    void forget();   // also the count (a new device, or the key was reset)

    bool unlocked() const { return unlocked_; }
    const PasskeyListing& listing() const { return listing_; }
    // Passkeys counted since the PIN was last given; -1 when not known.
    int knownCount() const { return knownCount_; }

private:
    int relist(fido_dev_t* dev);
    void wipePin();

    char pin_[kMaxPinBytes + 1] = {};
    bool unlocked_ = false;
    PasskeyListing listing_;
    int knownCount_ = -1;
};

}  // namespace fido
