/*
 * Reads a key's certificates over one card connection and picks out those expired or soon to
 * expire. The list readKeyCertificates fills is all expiryNotes needs, so the expiry check never
 * touches the card. Slot names come from the piv slot table, also without the card.
 */
#include "KeyCertificates.h"

#include "PivApplet.h"
#include "PivSession.h"

namespace certs {
namespace {
constexpr std::size_t kReadBufferSize = 4096;
}  // namespace

// An empty list differs from nullopt: the applet was selected, but no slot gave a usable
// certificate.
std::optional<std::vector<KeyCertificate>> readKeyCertificates(CardConnection* card) {
    if (card == nullptr || !piv::connectCard(*card)) return std::nullopt;
    std::vector<KeyCertificate> found;
    {
        piv::PivApplet applet(*card);
        if (applet.pivSelectApplet() != 0) return std::nullopt;
        std::uint8_t buffer[kReadBufferSize];
        const auto readSlot = [&](int keyId) {
            const int size = applet.pivReadCert(keyId, buffer, sizeof buffer);
            // A slot that gives no data is passed over, so the remaining slots are still read.
            if (size <= 0) return;
            auto holder = SlotCertificate::fromDer(buffer, static_cast<std::size_t>(size));
            // expiryNotes dereferences each holder unchecked, so only entries with a certificate
            // may enter the list.
            if (holder && holder->hasCertificate()) found.push_back({keyId, std::move(holder)});
        };
        for (std::size_t i = 0; i < piv::kMainSlotCount; ++i) readSlot(piv::kSlots[i].keyRef);
        // Only the retired slots the Key History names; a key that cannot tell has none read.
        if (const auto history = applet.readKeyHistory())
            for (const int keyId : piv::onCardRetiredSlots(*history)) readSlot(keyId);
    }
    card->disconnectLeave();
    return found;
}

ReadableText slotNameReadable(int keyId) {
    // As the window calls the slot: "Authentication", "Retired Key Management 1".
    const piv::Slot* slot = piv::findSlot(keyId);
    return slot != nullptr ? readable("OmbrelKey", slot->tabName) : ReadableText{};
}

QString slotName(int keyId) { return slotNameReadable(keyId).shown; }

std::vector<ExpiryNote> expiryNotes(const std::vector<KeyCertificate>& certificates, const QDateTime& now) {
    std::vector<ExpiryNote> notes;
    for (const auto& c : certificates) {
        const Expiry e = expiryOf(c.holder->certificate(), now);
        // Notes keep the order of the input; certificates in other states add none.
        if (e.state == Expiry::State::Expired || e.state == Expiry::State::ExpiringSoon) notes.push_back({c.keyId, e});
    }
    return notes;
}

}  // namespace certs
