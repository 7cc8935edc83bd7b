#pragma once
#include "CardConnection.h"
#include "SlotCertificates.h"

#include <QString>

#include <functional>

// What the certificate screens do with a slot: read it from the key, load or save a
// file, write it to the key, delete it. `changed` tells the screens the slot changed
// (the slot's change signal). A null card means no key yet: nothing is sent.
namespace certs {

using ChangedFn = std::function<void()>;

// 0 read and cached (changed told); 1 selection refused or bytes not a certificate
// (cell emptied); -1 no connection, selection transport failure, or nothing read.
int checkAndLoadCert(CardConnection* card, SlotCertificates& cells, int keyId, const ChangedFn& changed);
// What a slot holds on the key, as read afresh by reloadSlot.
enum SlotContent : int {
    kSlotUnreachable = -1,  // the key or its PIV application could not be reached
    kSlotCertificate = 0,   // a certificate, now cached (changed told)
    kSlotEmpty = 1,         // no certificate object
    kSlotUnreadable = 2,    // an object that is no certificate, or too large to read back
};
// Reads the slot from the key again so that the cell holds exactly the key's
// certificate: any other content (an unimported file, a certificate that never reached
// the key) leaves the cell empty. Only kSlotCertificate tells `changed`.
SlotContent reloadSlot(CardConnection* card, SlotCertificates& cells, int keyId, const ChangedFn& changed);
// 0 the file's certificate fills the cell; 1 none could be read (cell emptied).
int loadCertFile(SlotCertificates& cells, const QString& certFileUrl, int keyId);
// 0 written; -1 empty cell or PEM write failed; the errno of a failed open.
int saveCertFile(const SlotCertificates& cells, const QString& certFileUrl, int keyId);
// More work on the card inside an operation's transaction, after its own steps succeeded;
// 0 on success, else the operation's result.
using HeldCardStep = std::function<int(CardConnection&)>;

// 0 written to the key (changed told); 1 selection or authentication refused; -1 otherwise.
// A retired slot's write is followed by the Key History's (keepKeyHistory).
// The whole operation, and `then` after a successful write, runs in one card transaction
// that ends with a card reset (CardTransaction); changed is told once it has ended.
int importCert(CardConnection* card, const SlotCertificates& cells, const QString& adminKey, int keyId,
               const ChangedFn& changed, const HeldCardStep& then = {});
// 0 deleted (cell emptied, changed told); 1 refused; -1 failure (also when a retired slot's
// object went and the Key History could not follow: the cell is emptied then too); a PC/SC
// code when the delete itself fails in transport. One card transaction, ended with a card reset.
int deleteCert(CardConnection* card, SlotCertificates& cells, const QString& adminKey, int keyId,
               const ChangedFn& changed);

// The 24-byte management key from its hex text into a zero-filled buffer; false when
// the text is longer than the buffer holds.
bool managementKeyFromText(const QString& adminKey, std::uint8_t* out, std::size_t capacity);

}  // namespace certs
