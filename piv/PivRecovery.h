#pragma once
#include "CardConnection.h"

#include <QString>

#include <cstdint>

// PIN and PUK state as the card tells it, and getting back into a PIV application whose
// PIN is used up: RESET RETRY COUNTER with the PUK. A null connection gives Failed.
namespace piv {

// What a VERIFY without data tells about a reference (80 the PIN, 81 the PUK). It never
// uses up a try: ISO 7816-4 makes a VERIFY without data a status query.
struct ReferenceStatus {
    enum class Kind {
        Tries,         // 63 Cx: `tries` left, not verified
        Verified,      // 90 00: already verified in this card session
        Blocked,       // 69 83
        NotQueryable,  // the card keeps the count to itself (SP 800-73-4 cards answer 6A 88 for the PUK)
        Failed,        // no key, no answer, or another status
    };
    Kind kind = Kind::Failed;
    int tries = -1;
};
ReferenceStatus queryReferenceStatus(CardConnection* card, std::uint8_t reference);

// The outcome of a command that checks a PIN or PUK.
struct CredentialOutcome {
    enum class Kind {
        Done,      // 90 00
        Wrong,     // 63 Cx: the value given was wrong; `triesLeft` tries remain (0: now blocked)
        Blocked,   // 69 83: blocked before the command
        Refused,   // the new value was refused (6A 80), or a text longer than 8 characters
        Failed,    // no key, transport failure, or another status
    };
    Kind kind = Kind::Failed;
    int triesLeft = -1;
};

// CHANGE REFERENCE DATA (00 24 00 ref 10, current then new value, each in 8 bytes FF-padded).
// One card transaction (CardTransaction), ended with a card reset once the card took it.
CredentialOutcome changeReferenceData(CardConnection* card, std::uint8_t reference, const QString& current,
                                      const QString& replacement);

// RESET RETRY COUNTER of the PIN (00 2C 00 80 10, PUK then new PIN, each in 8 bytes
// FF-padded). Wrong, Blocked and triesLeft speak of the PUK. One card transaction, as above.
CredentialOutcome unblockPin(CardConnection* card, const QString& puk, const QString& newPin);

}  // namespace piv
