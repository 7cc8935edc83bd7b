#include "SlotKeyCheck.h"

#include "CardTransaction.h"
#include "OpenSslPtr.h"
#include "PivApplet.h"
#include "PivSession.h"
#include "PivSlots.h"
#include "SlotKeyInfo.h"
#include "SlotKeys.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cstring>
#include <optional>
#include <vector>

namespace health {
namespace {

constexpr std::size_t kRsaBytes = piv::kRsaComponentLength;  // RSA-2048

// The card has no such key to use: wrong data (6A 80), function not supported (6A 81),
// not found (6A 82), wrong P1-P2 (6A 86, also a key of another kind), referenced data not
// found (6A 88).
bool keyRefused(std::uint16_t status) {
    switch (status) {
    case 0x6A80: case 0x6A81: case 0x6A82: case 0x6A86: case 0x6A88: return true;
    default: return false;
    }
}

// The block back from `result` through the public key, compared with `block`.
bool opensWith(EVP_PKEY* key, const std::vector<std::uint8_t>& result, const std::vector<std::uint8_t>& block) {
    const ossl::EvpPkeyCtxPtr ctx(EVP_PKEY_CTX_new(key, nullptr));
    std::vector<std::uint8_t> opened(kRsaBytes);
    std::size_t length = opened.size();
    return ctx && result.size() == kRsaBytes && EVP_PKEY_verify_recover_init(ctx.get()) == 1 &&
           EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_NO_PADDING) == 1 &&
           EVP_PKEY_verify_recover(ctx.get(), opened.data(), &length, result.data(), result.size()) == 1 &&
           length == kRsaBytes && std::memcmp(opened.data(), block.data(), kRsaBytes) == 0;
}

// Whether `signature` (DER ECDSA) is the public key's over `hash`; nothing when it is no
// signature at all.
std::optional<bool> verifies(EVP_PKEY* key, const std::vector<std::uint8_t>& signature,
                             const std::vector<std::uint8_t>& hash) {
    const ossl::EvpPkeyCtxPtr ctx(EVP_PKEY_CTX_new(key, nullptr));
    if (!ctx || EVP_PKEY_verify_init(ctx.get()) != 1) return std::nullopt;
    const int verified = EVP_PKEY_verify(ctx.get(), signature.data(), signature.size(), hash.data(), hash.size());
    if (verified < 0) return std::nullopt;
    return verified == 1;
}

SlotKey ask(CardConnection& card, EVP_PKEY* key, piv::KeyAlgorithm algorithm) {
    std::uint8_t answer[piv::kPinAnswerSize];
    if (!piv::selectPiv(card, answer)) return SlotKey::Unknown;

    // RSA: a random block below the modulus (a zero first byte) for the key to work on;
    // ECC: a random hash of the curve's size for it to sign.
    const bool rsa = algorithm == piv::KeyAlgorithm::Rsa2048;
    std::vector<std::uint8_t> input(rsa ? kRsaBytes : piv::eccFieldLength(algorithm));
    const std::size_t skip = rsa ? 1 : 0;
    if (RAND_bytes(input.data() + skip, static_cast<int>(input.size() - skip)) != 1) return SlotKey::Unknown;

    std::vector<std::uint8_t> result;
    const piv::SlotKeyOutcome outcome =
        piv::signWithSlotKey(card, piv::kSlot9E, algorithm, input.data(), input.size(), result);
    if (outcome.kind == piv::SlotKeyOutcome::Kind::Refused)
        return keyRefused(outcome.status) ? SlotKey::Missing : SlotKey::Unknown;
    if (outcome.kind != piv::SlotKeyOutcome::Kind::Done) return SlotKey::Unknown;
    if (rsa) return opensWith(key, result, input) ? SlotKey::Matches : SlotKey::Differs;
    const auto good = verifies(key, result, input);
    if (!good) return SlotKey::Unknown;
    return *good ? SlotKey::Matches : SlotKey::Differs;
}

}  // namespace

SlotKey cardAuthenticationKeyOf(CardConnection* card, X509* certificate) {
    const auto algorithm = certs::slotKeyAlgorithm(certificate);
    if (!algorithm || card == nullptr) return SlotKey::Unknown;
    // The chained command and the answer in parts go as one transaction, so no other
    // program's command comes between them. Using the slot's key unlocks nothing, so the
    // transaction ends leaving the card as it is for the others.
    CardTransaction transaction(*card);
    if (!transaction.started()) return SlotKey::Unknown;
    transaction.endWithoutReset();
    return ask(*card, X509_get0_pubkey(certificate), *algorithm);
}

}  // namespace health
