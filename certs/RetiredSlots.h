#pragma once
#include "CardConnection.h"
#include "KeyCertificates.h"
#include "PivApplet.h"

#include <optional>
#include <vector>

// The retired key-management slots (82 to 95) as the Key History object describes them.
namespace certs {

struct RetiredSlots {
    piv::KeyHistory history;
    std::vector<int> withCertificate;  // key references of the retired slots holding a readable certificate
    std::vector<KeyCertificate> certificates;  // their certificates, as read, in the same order
    int nextFree = 0;                  // the retired slot "Add a retired key" uses; 0 when all 20 are taken
};
// Reads the Key History and the retired slots it names; nothing when the key cannot be read.
std::optional<RetiredSlots> readRetiredSlots(CardConnection* card);

// The Key History alone: nothing when the key cannot be read.
std::optional<piv::KeyHistory> readKeyHistory(CardConnection* card);

// The retired slot a new key goes to: the first of the on-card slots without a
// certificate, else the one after the on-card and off-card keys (those must not be
// overwritten); 0 past slot 95.
int nextFreeRetiredSlot(const piv::KeyHistory& history, const std::vector<int>& withCertificate);

// Keeps the Key History true after slot `keyRef` changed: inside the transaction that
// changed it, the management key proven, right after the slot's object was written
// (`holdsCertificate`) or deleted. onCard becomes the number of the last retired slot
// holding a certificate (0 when none); offCard and the URL stay. 0 done, or nothing to do
// for a slot that is not retired (nothing sent); -1 the history could not be read or written.
int keepKeyHistory(piv::PivApplet& applet, int keyRef, bool holdsCertificate);

}  // namespace certs
