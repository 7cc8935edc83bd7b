#pragma once
#include "ReadableText.h"
#include "CardConnection.h"
#include "CertificateDetails.h"
#include "SlotCertificate.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The certificates the key holds now, read straight from its four slots (the slot pages'
// cache is left alone), and the ones near or past their end.
namespace certs {

struct KeyCertificate {
    int keyId = 0;
    std::unique_ptr<SlotCertificate> holder;   // always holds a certificate
};

// Slots 9A, 9C, 9D, 9E, then the retired slots the Key History names as holding on-card
// certificates, in this order, those holding a readable certificate; nothing when the key
// cannot be reached or the PIV application not selected.
std::optional<std::vector<KeyCertificate>> readKeyCertificates(CardConnection* card);

// The slot's name as its tab shows it: "Authentication", "Digital Signature", ...,
// "Retired Key Management 1", ...
QString slotName(int keyId);
ReadableText slotNameReadable(int keyId);   // the same, in English and in the desktop's language

struct ExpiryNote {
    int keyId = 0;
    Expiry expiry;
};
// The certificates expired or expiring within kExpiringSoonDays of `now`.
std::vector<ExpiryNote> expiryNotes(const std::vector<KeyCertificate>& certificates, const QDateTime& now);

}  // namespace certs
