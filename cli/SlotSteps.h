#pragma once
#include "Context.h"
#include "KeyAccess.h"
#include "SecretText.h"
#include "SlotCertificates.h"
#include "Slots.h"

#include <QString>

// Steps the slot commands share. Each returns kExitDone, or the failure already reported.
namespace cli {

int badSlot(const Context& context, const QString& text);
// The file named on the command line, as the certificate code takes it (any characters).
QString fileUrl(const QString& path);
// Before a file named on the command line is written: a folder, a link the kernel would
// not follow (at the end of the name or on the way) or a path that cannot be walked is
// refused; a file that would be replaced is asked about (or --force), naming that file:
// where the links lead, also when no file is there yet.
int confirmFileTarget(const Context& context, const QString& path);
// Writes `bytes` to `path` through certs::writeFileWhole: whole or not at all.
int writeNamedFile(const Context& context, const QString& path, const QByteArray& bytes);
// The management key: 48 hexadecimal digits.
int askManagementKey(const Context& context, SecretText& key);
// Reads the slot's certificate from the key into `cells`; `present` tells whether the
// slot holds anything, certificate or not (one too large to read back included).
int readSlot(const Context& context, KeyAccess& access, SlotCertificates& cells, const SlotInfo& slot, bool& present);
// chooseKey, then readSlot.
int readChosenSlot(const Context& context, KeyAccess& access, SlotCertificates& cells, const SlotInfo& slot, bool& present);
// Before a new key goes into a slot: the key chosen, the slot read (into `cells`), a
// replacement confirmed, the management key asked for.
int prepareKeyReplacement(const Context& context, KeyAccess& access, SlotCertificates& cells, const SlotInfo& slot,
                          SecretText& key);
// " (subject)" of the slot's certificate in `cells`, or nothing.
QString heldBy(const SlotCertificates& cells, const SlotInfo& slot);
// After a write, delete or generation: the exit status for a module's result.
int writeOutcome(const Context& context, KeyAccess& access, int result, const QString& what);

// Before an import: a certificate for another key than the one in the slot (as the
// slot's current certificate shows it) is refused unless --force is given.
int checkCertificateFitsKey(const Context& context, const SlotCertificates& onKey, const SlotCertificates& fromFile,
                            const SlotInfo& slot);

}  // namespace cli
