#pragma once
// What a careful administrator checks on a key, from what can be read without using up a
// PIN or PUK try, each finding with the page that fixes it.
#include "CardConnection.h"
#include "SlotKeyInfo.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace health {

struct Item {
    enum class Kind {
        FactoryManagementKey,   // the PIV management key is still the factory default
        NoFidoPin,              // the FIDO2 authenticator has no PIN
        PinBlocked,             // the PIV PIN is blocked
        FewPinTries,            // one or two PIV PIN tries left
        CertificateExpired,
        CertificateExpiringSoon,
        CertificateWithoutKey,  // the private key of the slot's certificate is not there: slot 9E as the
                                // card answers, any slot whose key making here was broken off
    };
    Kind kind;
    int keyId = 0;    // the slot, for the certificate items
    QString text;     // one line, as the key's page shows it (the health page adds keyNote())
    QString page;     // the page that fixes it: "PivManagementKey", "Fido2", "PivPinUnblock",
                      // "PivPinChange", "PivCertificates"
    // The certificate items': the kind of the certificate's key ("RSA 2048", "ECC P-256",
    // "ECC P-384"; empty for another kind) and where it was made, as far as known.
    QString keyType = {};
    certs::KeyOrigin keyOrigin = certs::KeyOrigin::Unknown;
    QString englishText = {};   // `text` in English, for --json
};

// PIN tries at or below this count are few.
constexpr int kFewPinTries = 2;

struct Inputs {
    CardConnection* card = nullptr;
    // Whether the FIDO2 authenticator has a PIN; nothing when it could not be asked.
    std::optional<bool> fidoPinSet;
    // The factory management key as text (48 hex digits); empty skips that check.
    QString factoryManagementKey;
    QDateTime now;
    // Where the keys this program made were made; none knows nothing of any key.
    const certs::KeyOrigins* keyOrigins = nullptr;
    // Slots of this key where a key pair was being made when the work broke off after the
    // card was told to make it: the slot may hold a new key its certificate does not fit.
    std::vector<int> slotsInDoubt = {};
};

// The items that need attention, most urgent first. Card checks that cannot be made (no
// key, no answer) give no item. A retired key-management slot's certificate that expired
// or soon expires is no problem (it is kept to decrypt older messages): it goes to
// `shownOnly`, when given, to be shown apart and not counted.
std::vector<Item> check(const Inputs& in, std::vector<Item>* shownOnly = nullptr);

// Keeping a list that check() gave up to date with changes made since, without asking the
// key again. `mended`: a change mended the items of `kinds` (of slot `keyId` alone, when not 0).
void mended(std::vector<Item>& items, std::initializer_list<Item::Kind> kinds, int keyId = 0);
// Slot `keyId`'s key pair making here broke off after GENERATE, its certificate being
// `certificate` (null: none, nothing to mark): marked as check() marks it.
void slotInDoubt(std::vector<Item>& items, int keyId, const X509* certificate, const certs::KeyOrigins* origins);
// The FIDO2 authenticator was reset: it has no PIN now.
void fidoPinRemoved(std::vector<Item>& items);

// True when the key accepts `key` as its management key. The card keeps no retry counter
// for the management key (SP 800-73-4 defines none, and the simulated key shows none:
// any number of wrong answers leaves the right key working), so asking costs nothing.
// Nothing when the key cannot be asked.
std::optional<bool> managementKeyIs(CardConnection* card, const QString& key);

// The key for the page that links the item: "managementKey", "fidoPin", ...
QString kindName(Item::Kind kind);

// What a certificate item adds to its text where there is room (the health page, the
// command line): " (ECC P-256 key, made here on the card)", or " (RSA 2048 key)" while
// where the key was made is not known; empty for other items and keys of another kind.
QString keyNote(const Item& item);
QString englishKeyNote(const Item& item);   // the same, in English for --json

}  // namespace health
