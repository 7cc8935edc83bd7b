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
    Missing,   // the card has no key of the certificate's kind in the slot to use
    Unknown,   // not asked (a certificate of a kind a slot cannot hold, no key reached) or no clear answer
};

// Asks the card to apply the slot 9E key (GENERAL AUTHENTICATE) and checks the result with
// `certificate`'s public key: for RSA 2048 raw RSA on a random block, opened again; for
// ECC P-256 and P-384 an ECDSA signature of a random hash, verified. Selects the PIV
// application and asks within one transaction, leaving the card as it was.
SlotKey cardAuthenticationKeyOf(CardConnection* card, X509* certificate);

}  // namespace health
