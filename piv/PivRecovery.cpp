#include "PivRecovery.h"

#include "CardTransaction.h"
#include "PivApplet.h"
#include "PivSession.h"
#include "SecureWipe.h"

namespace piv {
namespace {
constexpr std::uint8_t kInsChangeReference = 0x24;
constexpr std::uint8_t kInsResetRetryCounter = 0x2C;
constexpr std::uint16_t kWrongData = 0x6A80;
constexpr std::uint16_t kReferenceNotFound = 0x6A88;

CredentialOutcome exchangeTwoFields(CardConnection& card, const std::uint8_t* command, std::size_t length) {
    std::uint8_t answer[kPinAnswerSize];
    if (!selectPiv(card, answer)) return {};
    const auto sw = exchangeForStatus(card, command, length, answer);
    if (!sw) return {};
    if (sw->ok()) return {CredentialOutcome::Kind::Done, -1};
    if (const auto tries = sw->retriesLeft()) return {CredentialOutcome::Kind::Wrong, *tries};
    if (sw->blocked()) return {CredentialOutcome::Kind::Blocked, 0};
    if (sw->value() == kWrongData) return {CredentialOutcome::Kind::Refused, -1};
    return {};
}

// Sends `ins` with two FF-padded 8-byte fields (the value checked, then the new value).
CredentialOutcome sendTwoFields(CardConnection* card, std::uint8_t ins, std::uint8_t reference,
                                const QString& checked, const QString& replacement) {
    if (card == nullptr) return {};
    std::uint8_t command[kHeaderLength + 2 * kPinFieldLength] = {0x00, ins, 0x00, reference, 2 * kPinFieldLength};
    WipeOnExit wipeCommand(command);
    // Texts longer than a field are refused before the card is touched.
    if (!fillPinField(command + kHeaderLength, checked) ||
        !fillPinField(command + kHeaderLength + kPinFieldLength, replacement))
        return {CredentialOutcome::Kind::Refused, -1};
    // One transaction: the key is the one chosen, and no other program comes between
    // the SELECT and the command. A new value set unlocks the reference (as a VERIFY
    // would): the reset at the end closes it again.
    CardTransaction transaction(*card);
    if (!transaction.started()) return {};
    const CredentialOutcome outcome = exchangeTwoFields(*card, command, sizeof command);
    using Kind = CredentialOutcome::Kind;
    if (outcome.kind == Kind::Wrong || outcome.kind == Kind::Blocked || outcome.kind == Kind::Refused)
        transaction.endWithoutReset();
    return outcome;
}
}  // namespace

ReferenceStatus queryReferenceStatus(CardConnection* card, std::uint8_t reference) {
    if (card == nullptr || !connectCard(*card)) return {};
    std::uint8_t answer[kPinAnswerSize];
    if (!selectPiv(*card, answer)) return {};
    const std::uint8_t verify[] = {0x00, kInsVerify, 0x00, reference, 0x00};
    const auto sw = exchangeForStatus(*card, verify, sizeof verify, answer);
    if (!sw) return {};
    if (const auto tries = sw->retriesLeft()) return {ReferenceStatus::Kind::Tries, *tries};
    if (sw->blocked()) return {ReferenceStatus::Kind::Blocked, 0};
    if (sw->ok()) return {ReferenceStatus::Kind::Verified, -1};
    if (sw->value() == kReferenceNotFound) return {ReferenceStatus::Kind::NotQueryable, -1};
    return {};
}

CredentialOutcome changeReferenceData(CardConnection* card, std::uint8_t reference, const QString& current,
                                      const QString& replacement) {
    return sendTwoFields(card, kInsChangeReference, reference, current, replacement);
}

CredentialOutcome unblockPin(CardConnection* card, const QString& puk, const QString& newPin) {
    return sendTwoFields(card, kInsResetRetryCounter, kPinRef, puk, newPin);
}

}  // namespace piv
