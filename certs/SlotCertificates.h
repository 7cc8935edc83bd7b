#pragma once
#include "PivSlots.h"
#include "SlotCertificate.h"

#include <memory>

// The four cells of the PIV slots 9A, 9C, 9D and 9E, each empty or holding one
// certificate. A cell never holds a holder without a certificate.
class SlotCertificates {
public:
    // The cell of a slot; nullptr for any other key reference.
    std::unique_ptr<SlotCertificate>* cell(int keyId);
    const SlotCertificate* get(int keyId) const;
    // Puts a holder in the slot's cell when it has a certificate, else empties the
    // cell. True when the cell now holds a certificate.
    bool put(int keyId, std::unique_ptr<SlotCertificate> holder);
    void clear(int keyId);

private:
    std::unique_ptr<SlotCertificate> cells_[piv::kSlotCount];
};
