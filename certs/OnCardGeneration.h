#pragma once
#include "CardConnection.h"
#include "KeyAlgorithm.h"
#include "SlotCertificates.h"
#include "SlotOperations.h"

#include <QString>

#include <cstdint>

// A new key pair made on the card in a slot, and its self-signed certificate (as the
// computer-made one: CN "Admin", 128-bit random serial, 365 days) signed by the card with
// the new key, then written into the slot. The private key never leaves the card.
//
// One card transaction that ends with a card reset: SELECT, VERIFY of the PIN (not for
// 9E), the management key, GENERATE ASYMMETRIC KEY PAIR, GENERAL AUTHENTICATE over the
// certificate (for 9C after a second VERIFY, the signature key wanting the PIN right
// before each use), PUT DATA of the certificate (then of the Key History for a retired
// slot). Meant for a worker thread that owns
// `card` for the whole call.
namespace certs {

struct OnCardResult {
    enum class Kind {
        Done,                 // key and certificate in the slot; the cell holds the certificate
        NotSupported,         // the card answered 6D 00 to GENERATE: it cannot make keys (nothing changed)
        WrongPin,             // `triesLeft` tries remain (0: now blocked); nothing changed
        PinBlocked,           // nothing changed
        BadPin,               // the PIN text does not fit (more than 8 characters); nothing sent
        WrongManagementKey,   // nothing changed
        KeyWithoutCertificate,// GENERATE was sent and a later step failed (its answer lost, the key pulled,
                              // the certificate not made or not written): the slot may hold a new key, and
                              // its certificate (if any) no longer fits it; generating again mends it
        Unreachable,          // no card, or it could not be held, before GENERATE was sent
        Failed,               // the card refused a step (GENERATE included), or OpenSSL failed, before
                              // the key was made
    };
    Kind kind = Kind::Failed;
    int triesLeft = -1;
    std::uint16_t status = 0;  // the card's status word when it refused a step
    // KeyWithoutCertificate: the key stopped answering on the way (pulled out, or the
    // service gone), so the slot could not be read back.
    bool keyStopped = false;
};

OnCardResult generateOnCard(CardConnection* card, SlotCertificates& cells, const QString& adminKey, const QString& pin,
                            int keyId, piv::KeyAlgorithm algorithm, const ChangedFn& changed);

}  // namespace certs
