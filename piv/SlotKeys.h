#pragma once
#include "CardConnection.h"
#include "KeyAlgorithm.h"
#include "OpenSslPtr.h"
#include "PivRecovery.h"
#include "PivSlots.h"
#include "StatusWord.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// The keys in the PIV slots: made on the card (GENERATE ASYMMETRIC KEY PAIR) and used
// there (GENERAL AUTHENTICATE), with the PIN verified first where the slot asks for it.
// Each function sends its commands over a card already connected, with the PIV
// application selected; none connects, disconnects or selects.
namespace piv {

constexpr std::uint8_t kInsGenerateKeyPair = 0x47;

// What came of a command to a slot's key.
struct SlotKeyOutcome {
    enum class Kind {
        Done,
        NotSupported,     // 6D 00: the card does not know the instruction
        NotAllowed,       // 69 82: management key (generation) or PIN (signing) not proven
        Refused,          // another status word (`status`)
        BadAnswer,        // 90 00 but not the answer the command asks for, or a key that fails its checks
        Failed,           // transport failure or an answer without a status word
    };
    Kind kind = Kind::Failed;
    std::uint16_t status = 0;
};

// The slot's key wants the PIN verified before use (all slots but 9E), as the slot table says.
constexpr bool slotNeedsPin(std::uint8_t slot) {
    const Slot* row = findSlot(slot);
    return row == nullptr || row->pin != PinPolicy::Never;
}
// The digital signature key wants it verified right before each use.
constexpr bool slotNeedsPinEachUse(std::uint8_t slot) {
    const Slot* row = findSlot(slot);
    return row != nullptr && row->pin == PinPolicy::Always;
}

// VERIFY of the PIN (00 20 00 80 08, the PIN FF-padded to 8 bytes).
CredentialOutcome verifyPin(CardConnection& card, const QString& pin);

// Makes a new key of `algorithm` in `slot` (00 47 00 slot 05 AC 03 80 01 alg); the card
// must hold the management key's authentication. On Done, `publicKey` is the new key's
// public half, checked: RSA of exactly 2048 bits with a sane public exponent, or a point
// on the curve. NotSupported, NotAllowed and Refused are the card's own answer to the
// command (no key was made); after Failed and BadAnswer the slot may hold a new key.
SlotKeyOutcome generateKeyPair(CardConnection& card, std::uint8_t slot, KeyAlgorithm algorithm,
                               ossl::EvpPkeyPtr& publicKey);

// The public key in a public key template 7F49 { 81 n, 82 e } or 7F49 { 86 04 X Y },
// checked as above; null when it is anything else.
ossl::EvpPkeyPtr publicKeyFromTemplate(KeyAlgorithm algorithm, const std::uint8_t* data, std::size_t length);

// The slot's key applied to `input` (GENERAL AUTHENTICATE, 7C { 82 00, 81 input }): for
// RSA the 256-byte padded block, answered with the 256-byte result; for ECC the hash,
// answered with the DER ECDSA signature. The result lands in `result`.
SlotKeyOutcome signWithSlotKey(CardConnection& card, std::uint8_t slot, KeyAlgorithm algorithm,
                               const std::uint8_t* input, std::size_t length, std::vector<std::uint8_t>& result);

// One command with data of any length up to a few kilobytes: parts of at most 255 bytes,
// all but the last chained (CLA 10), the last with Le 00; then GET RESPONSE while the
// card says 61 xx. `data` receives the answer (status word removed), at most
// `maxAnswer` bytes.
struct CommandAnswer {
    bool transported = false;  // every exchange went through and ended with a status word
    // The card took the command: it answered 90 00, or 61 xx with more to fetch (whatever
    // came of the fetching).
    bool accepted = false;
    StatusWord sw;
    std::vector<std::uint8_t> data;
};
CommandAnswer sendCommand(CardConnection& card, std::uint8_t ins, std::uint8_t p1, std::uint8_t p2,
                          const std::vector<std::uint8_t>& data, std::size_t maxAnswer);

}  // namespace piv
