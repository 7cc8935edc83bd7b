#include "SlotCertificates.h"

namespace {
int cellIndex(int keyId) {
    switch (keyId) {
    case 0x9A: return 0;
    case 0x9C: return 1;
    case 0x9D: return 2;
    case 0x9E: return 3;
    default: return -1;
    }
}
}  // namespace

std::unique_ptr<SlotCertificate>* SlotCertificates::cell(int keyId) {
    const int index = cellIndex(keyId);
    return index < 0 ? nullptr : &cells_[index];
}

const SlotCertificate* SlotCertificates::get(int keyId) const {
    const int index = cellIndex(keyId);
    return index < 0 ? nullptr : cells_[index].get();
}

bool SlotCertificates::put(int keyId, std::unique_ptr<SlotCertificate> holder) {
    auto* c = cell(keyId);
    if (c == nullptr) return false;
    c->reset();  // the old holder goes first
    if (holder && holder->hasCertificate()) *c = std::move(holder);
    return *c != nullptr;
}

void SlotCertificates::clear(int keyId) {
    if (auto* c = cell(keyId)) c->reset();
}
