#include "SlotKeyCheck.h"

#include "ByteCursor.h"
#include "CardTransaction.h"
#include "GetResponse.h"
#include "OpenSslPtr.h"
#include "PivApplet.h"
#include "PivSession.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <array>
#include <cstring>
#include <vector>

namespace health {
namespace {

constexpr std::size_t kRsaBytes = piv::kRsaComponentLength;  // RSA-2048
constexpr int kRsaBits = 2048;
constexpr std::uint8_t kLongestPart = 0xFF;
// Dynamic authentication template: 7C { 82 00 (the result, asked for), 81 (the block) }.
constexpr std::uint8_t kTemplateHead[] = {piv::kTagAuthTemplate, 0x82, 0x01, 0x06, piv::kTagResponse, 0x00,
                                          piv::kTagChallenge, 0x82, 0x01, 0x00};
// 7C 82 01 04 82 82 01 00 and the result, then the status word.
constexpr std::size_t kAnswerCapacity = 8 + kRsaBytes + 2;
// The card has no such key to use: wrong data (6A 80), function not supported (6A 81),
// not found (6A 82), wrong P1-P2 (6A 86), referenced data not found (6A 88).
bool keyRefused(StatusWord sw) {
    switch (sw.value()) {
    case 0x6A80: case 0x6A81: case 0x6A82: case 0x6A86: case 0x6A88: return true;
    default: return false;
    }
}

// The block back from `result` through the public key, compared with `block`.
bool opensWith(EVP_PKEY* key, const std::uint8_t* result, const std::array<std::uint8_t, kRsaBytes>& block) {
    const ossl::EvpPkeyCtxPtr ctx(EVP_PKEY_CTX_new(key, nullptr));
    std::array<std::uint8_t, kRsaBytes> opened{};
    std::size_t length = opened.size();
    return ctx && EVP_PKEY_verify_recover_init(ctx.get()) == 1 &&
           EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_NO_PADDING) == 1 &&
           EVP_PKEY_verify_recover(ctx.get(), opened.data(), &length, result, kRsaBytes) == 1 &&
           length == kRsaBytes && std::memcmp(opened.data(), block.data(), kRsaBytes) == 0;
}

// The result inside the card's answer template; nullptr when the answer is not one.
const std::uint8_t* resultIn(const std::uint8_t* answer, std::size_t length) {
    ByteCursor outer(answer, length);
    std::uint8_t tag = 0;
    const std::uint8_t* value = nullptr;
    std::size_t size = 0;
    if (!outer.readTlv(tag, value, size) || tag != piv::kTagAuthTemplate) return nullptr;
    ByteCursor inner(value, size);
    while (inner.readTlv(tag, value, size))
        if (tag == piv::kTagResponse) return size == kRsaBytes ? value : nullptr;
    return nullptr;
}

SlotKey ask(CardConnection& card, EVP_PKEY* key) {
    std::uint8_t answer[piv::kPinAnswerSize];
    if (!piv::selectPiv(card, answer)) return SlotKey::Unknown;

    // A random block below the modulus (a zero first byte), for the key to work on.
    std::array<std::uint8_t, kRsaBytes> block{};
    if (RAND_bytes(block.data() + 1, static_cast<int>(block.size() - 1)) != 1) return SlotKey::Unknown;
    std::vector<std::uint8_t> data(std::begin(kTemplateHead), std::end(kTemplateHead));
    data.insert(data.end(), block.begin(), block.end());

    // The data in parts of at most 255 bytes, all but the last chained.
    std::uint8_t reply[kAnswerCapacity] = {};
    DWORD received = 0;
    for (std::size_t at = 0; at < data.size();) {
        const std::size_t part = std::min<std::size_t>(kLongestPart, data.size() - at);
        const bool last = at + part == data.size();
        std::vector<std::uint8_t> command = {last ? piv::kClaLast : piv::kClaChained, piv::kInsGeneralAuthenticate,
                                             piv::kAlgRsa2048, piv::kSlot9E, static_cast<std::uint8_t>(part)};
        command.insert(command.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + part));
        if (last) command.push_back(0x00);  // Le: the whole result
        received = sizeof reply;
        if (card.transmit(command.data(), command.size(), reply, &received) != SCARD_S_SUCCESS)
            return SlotKey::Unknown;
        at += part;
        const auto sw = StatusWord::of(reply, received);
        if (!sw) return SlotKey::Unknown;
        if (!last && !sw->ok()) return keyRefused(*sw) ? SlotKey::Missing : SlotKey::Unknown;
    }

    const auto sw = StatusWord::of(reply, received);
    std::size_t length = received - 2;
    if (sw->moreData()) {
        if (collectResponseChain(card, *sw, reply, sizeof reply, length) != ResponseChain::Complete)
            return SlotKey::Unknown;
    } else if (!sw->ok()) {
        return keyRefused(*sw) ? SlotKey::Missing : SlotKey::Unknown;
    }
    const std::uint8_t* result = resultIn(reply, length);
    if (result == nullptr) return SlotKey::Unknown;
    return opensWith(key, result, block) ? SlotKey::Matches : SlotKey::Differs;
}

}  // namespace

SlotKey cardAuthenticationKeyOf(CardConnection* card, X509* certificate) {
    EVP_PKEY* key = certificate != nullptr ? X509_get0_pubkey(certificate) : nullptr;
    if (key == nullptr || EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA || EVP_PKEY_get_bits(key) != kRsaBits ||
        card == nullptr)
        return SlotKey::Unknown;
    // The chained command and the answer in parts go as one transaction, so no other
    // program's command comes between them. Using the slot's key unlocks nothing, so the
    // transaction ends leaving the card as it is for the others.
    CardTransaction transaction(*card);
    if (!transaction.started()) return SlotKey::Unknown;
    transaction.endWithoutReset();
    return ask(*card, key);
}

}  // namespace health
