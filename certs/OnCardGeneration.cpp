#include "OnCardGeneration.h"

#include "CardSigner.h"
#include "CardTransaction.h"
#include "CertificateGenerator.h"
#include "OpenSslPtr.h"
#include "PivApplet.h"
#include "PivSlots.h"
#include "RetiredSlots.h"
#include "SlotKeys.h"
#include "SecureWipe.h"

#include <openssl/x509.h>

namespace certs {
namespace {

constexpr std::size_t kKeyBufferSize = 32;
using Kind = OnCardResult::Kind;

OnCardResult pinFailure(const piv::CredentialOutcome& verified) {
    switch (verified.kind) {
    case piv::CredentialOutcome::Kind::Wrong: return {Kind::WrongPin, verified.triesLeft, 0};
    case piv::CredentialOutcome::Kind::Blocked: return {Kind::PinBlocked, 0, 0};
    case piv::CredentialOutcome::Kind::Refused: return {Kind::BadPin, -1, 0};
    default: return {Kind::Failed, -1, 0};
    }
}

}  // namespace

OnCardResult generateOnCard(CardConnection* card, SlotCertificates& cells, const QString& adminKey, const QString& pin,
                            int keyId, piv::KeyAlgorithm algorithm, const ChangedFn& changed) {
    const auto index = piv::slotIndex(keyId);
    std::uint8_t key[kKeyBufferSize];
    WipeOnExit wipeKey(key);
    if (!index || !managementKeyFromText(adminKey, key, sizeof key)) return {};
    if (card == nullptr) return {Kind::Unreachable, -1, 0};
    const auto slot = static_cast<std::uint8_t>(keyId);

    ossl::X509Ptr made;
    {
        CardTransaction transaction(*card);
        if (!transaction.started()) return {Kind::Unreachable, -1, 0};
        piv::PivApplet applet(*card);
        if (applet.pivSelectApplet() != 0) {
            transaction.endWithoutReset();
            return {};
        }
        // The PIN first: a wrong one stops everything before the slot changes.
        if (piv::slotNeedsPin(slot)) {
            const auto verified = piv::verifyPin(*card, pin);
            if (verified.kind != piv::CredentialOutcome::Kind::Done) {
                transaction.endWithoutReset();
                return pinFailure(verified);
            }
        }
        const int authenticated = applet.pivAuthenticate(key);
        if (authenticated == 1) return {Kind::WrongManagementKey, -1, 0};
        if (authenticated != 0) return {};

        // From here on the slot may have changed, whatever fails: its old certificate no
        // longer fits a key the card may have made.
        const auto slotChanged = [card](std::uint16_t status) {
            OnCardResult result{Kind::KeyWithoutCertificate, -1, status};
            result.keyStopped = card->lastResult() != SCARD_S_SUCCESS;
            return result;
        };
        ossl::EvpPkeyPtr publicKey;
        const auto generated = piv::generateKeyPair(*card, slot, algorithm, publicKey);
        switch (generated.kind) {
        case piv::SlotKeyOutcome::Kind::Done: break;
        // The card's own answer to GENERATE: no key was made.
        case piv::SlotKeyOutcome::Kind::NotSupported: return {Kind::NotSupported, -1, generated.status};
        case piv::SlotKeyOutcome::Kind::NotAllowed:
        case piv::SlotKeyOutcome::Kind::Refused: return {Kind::Failed, -1, generated.status};
        // Its answer lost or no good key: the card may have made one all the same.
        case piv::SlotKeyOutcome::Kind::BadAnswer:
        case piv::SlotKeyOutcome::Kind::Failed: return slotChanged(generated.status);
        }

        const ossl::X509Ptr unsigned_(X509_new());
        if (!unsigned_ || !fillSelfSignedFields(unsigned_.get(), publicKey.get())) return slotChanged(0);
        if (piv::slotNeedsPinEachUse(slot)) {
            const auto again = piv::verifyPin(*card, pin);
            if (again.kind != piv::CredentialOutcome::Kind::Done) return slotChanged(0);
        }
        piv::SlotKeyOutcome signedOutcome;
        made = signCertificateOnCard(*card, slot, algorithm, unsigned_.get(), publicKey.get(), signedOutcome);
        if (!made) return slotChanged(signedOutcome.status);

        unsigned char* der = nullptr;
        const int length = i2d_X509(made.get(), &der);
        const ossl::ByteMemoryPtr derOwner(der);
        if (length <= 0 || applet.pivWriteCert(keyId, der, static_cast<std::size_t>(length)) != 0)
            return slotChanged(0);
        // A retired slot's history follows; failing that, generating again mends it.
        if (keepKeyHistory(applet, keyId, true) != 0) return slotChanged(0);
    }  // the card is reset and closed here: PIN and management key end with the transaction

    unsigned char* der = nullptr;
    const int length = i2d_X509(made.get(), &der);
    const ossl::ByteMemoryPtr derOwner(der);
    if (length > 0) cells.put(keyId, SlotCertificate::fromDer(der, static_cast<std::size_t>(length)));
    changed();
    return {Kind::Done, -1, 0};
}

}  // namespace certs
