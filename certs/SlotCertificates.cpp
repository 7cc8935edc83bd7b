/*
 * Maps a key reference to its cell through piv::slotIndex; for a reference without an index,
 * lookups give nullptr, put returns false and clear does nothing.
 */
#include "SlotCertificates.h"

std::unique_ptr<SlotCertificate>* SlotCertificates::cell(int keyId) {
    const auto index = piv::slotIndex(keyId);
    return index ? &cells_[*index] : nullptr;
}

const SlotCertificate* SlotCertificates::get(int keyId) const {
    const auto index = piv::slotIndex(keyId);
    return index ? cells_[*index].get() : nullptr;
}

bool SlotCertificates::put(int keyId, std::unique_ptr<SlotCertificate> holder) {
    auto* c = cell(keyId);
    if (c == nullptr) return false;
    c->reset();  // the old holder goes first
    // A holder without a certificate is destroyed on return, and the slot's former certificate is
    // already gone.
    if (holder && holder->hasCertificate()) *c = std::move(holder);
    return *c != nullptr;
}

void SlotCertificates::clear(int keyId) {
    if (auto* c = cell(keyId)) c->reset();
}
