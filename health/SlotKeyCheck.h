#pragma once
// Whether the private key in the card authentication slot (9E) belongs to the certificate
// held there. The card uses that key without a PIN, and nothing counts its use, so the
// question costs no try. The other three slots use their keys only after the PIN, so for
// them it cannot be asked without one.
#include "CardConnection.h"

typedef struct x509_st X509;

namespace health {

enum class SlotKey {
    Matches,   // the key in the slot answers as the certificate's public key expects
    Differs,   // the slot holds another key
    Missing,   // the card has no RSA-2048 key in the slot to use
    Unknown,   // not asked (no RSA-2048 certificate, no key reached) or no clear answer
};

// Asks the card to apply the slot 9E key to a random block (GENERAL AUTHENTICATE, raw
// RSA-2048) and checks the result with `certificate`'s public key. Connects, selects the
// PIV application and asks within one transaction, then disconnects leaving the card.
SlotKey cardAuthenticationKeyOf(CardConnection* card, X509* certificate);

}  // namespace health
