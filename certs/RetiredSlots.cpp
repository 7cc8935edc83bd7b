/*
 * Decides which of the 20 retired slots a new key takes and keeps the card's Key History in step
 * with what those slots hold. The readers connect, select the applet and fetch the history first,
 * because its on-card count tells them which slots to try; a failure in these steps gives nothing.
 * keepKeyHistory opens no connection: it works on the applet its caller has already selected and
 * authenticated.
 */
#include "RetiredSlots.h"

#include "PivSession.h"
#include "PivSlots.h"
#include "SlotCertificate.h"

#include <algorithm>

namespace certs {
namespace {
constexpr std::size_t kReadBufferSize = 4096;
}  // namespace

int nextFreeRetiredSlot(const piv::KeyHistory& history, const std::vector<int>& withCertificate) {
    for (const int keyRef : piv::onCardRetiredSlots(history))
        if (std::find(withCertificate.begin(), withCertificate.end(), keyRef) == withCertificate.end()) return keyRef;
    // Key references run in step with the slot numbers: with 3 keys on the card and 2 off it, the
    // next is 82 + 5 = 87 (hex).
    const int next = piv::kFirstRetiredSlot + history.onCard + history.offCard;
    return next <= piv::kLastRetiredSlot ? next : 0;
}

std::optional<piv::KeyHistory> readKeyHistory(CardConnection* card) {
    if (card == nullptr || !piv::connectCard(*card)) return std::nullopt;
    std::optional<piv::KeyHistory> history;
    {
        piv::PivApplet applet(*card);
        if (applet.pivSelectApplet() != 0) return std::nullopt;
        history = applet.readKeyHistory();
    }
    if (history) card->disconnectLeave();
    return history;
}

std::optional<RetiredSlots> readRetiredSlots(CardConnection* card) {
    if (card == nullptr || !piv::connectCard(*card)) return std::nullopt;
    RetiredSlots found;
    {
        piv::PivApplet applet(*card);
        if (applet.pivSelectApplet() != 0) return std::nullopt;
        const auto history = applet.readKeyHistory();
        if (!history) return std::nullopt;
        found.history = *history;
        std::uint8_t buffer[kReadBufferSize];
        for (const int keyRef : piv::onCardRetiredSlots(*history)) {
            const int size = applet.pivReadCert(keyRef, buffer, sizeof buffer);
            // A slot skipped here stays out of withCertificate, so nextFreeRetiredSlot may offer
            // it.
            if (size <= 0) continue;
            auto holder = SlotCertificate::fromDer(buffer, static_cast<std::size_t>(size));
            if (!holder || !holder->hasCertificate()) continue;
            found.withCertificate.push_back(keyRef);
            found.certificates.push_back({keyRef, std::move(holder)});
        }
    }
    card->disconnectLeave();
    found.nextFree = nextFreeRetiredSlot(found.history, found.withCertificate);
    return found;
}

int keepKeyHistory(piv::PivApplet& applet, int keyRef, bool holdsCertificate) {
    const int number = piv::retiredNumber(keyRef);
    if (number == 0) return 0;
    auto history = applet.readKeyHistory();
    if (!history) return -1;
    const int onCard = std::min<int>(history->onCard, static_cast<int>(piv::kRetiredSlotCount));
    int last = onCard;
    if (holdsCertificate) {
        // This never lowers the count: with onCard 3, a write to number 6 gives 6, a write to
        // number 2 leaves 3.
        last = std::max(onCard, number);
    } else if (number >= onCard) {
        // The last of them emptied: the one before it that still holds an object ends the run.
        last = 0;
        // With onCard 5 and number 5 deleted, an empty 4 and a filled 3 give 3. A failed query
        // returns before the history is rewritten.
        for (int n = number - 1; n >= 1; --n) {
            const int present = applet.pivObjectPresent(piv::kFirstRetiredSlot + n - 1);
            if (present < 0) return -1;
            if (present == 1) {
                last = n;
                break;
            }
        }
    }
    history->onCard = static_cast<std::uint8_t>(last);
    return applet.writeKeyHistory(*history);
}

}  // namespace certs
