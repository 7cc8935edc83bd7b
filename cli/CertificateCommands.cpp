// Certificates in the PIV slots: export to and import from PEM files, delete, generate.
#include "CertificateGenerator.h"
#include "CertificateText.h"
#include "ExportTarget.h"
#include "Commands.h"
#include "ControlEscape.h"
#include "FileWriting.h"
#include "Interaction.h"
#include "KeyAccess.h"
#include "PivApplet.h"
#include "SlotOperations.h"
#include "SlotSteps.h"
#include "Slots.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>
#include <cstring>

namespace cli {
namespace {
// The refusal text in askManagementKey() spells out 48 as well, so the two have to change
// together.
constexpr std::size_t kManagementKeyHexLength = 48;
}  // namespace

// Returns the status that fail() gives back, so a caller can end with a single return. The list of
// slots is fixed text: if parseSlot() learns another slot, this message has to follow.
int badSlot(const Context& context, const QString& text) {
    return context.fail(kExitUsage, OmbrelKey::tr("unknown slot '%1': use 9a, 9c, 9d, 9e or 82 to 95").arg(text));
}

// The file named on the command line, as the certificate code takes it (any characters).
QString fileUrl(const QString& path) { return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(); }

// Decides whether path may be written, and asks before a file is replaced; it writes nothing
// itself. kExitDone means go ahead, and any other status is to be returned by the caller as it is.
// exportCertificate() calls it before choosing a key, so a bad target or a declined question ends
// the command without reading the slot.
int confirmFileTarget(const Context& context, const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) return context.fail(kExitUsage, OmbrelKey::tr("%1 is a folder; name a file to write").arg(path));
    // The question names the file that is replaced: where the links lead, if they may be
    // followed. What links hold is text from outside: printed with its controls escaped.
    const certs::ExportTarget where = certs::exportTargetOf(QFile::encodeName(path).toStdString());
    // Both refusals come before the question, so nobody is asked to confirm a replacement that
    // could not take place.
    if (where.kind == certs::ExportTarget::Kind::RefusedLink)
        return context.fail(kExitUsage, OmbrelKey::tr("cannot write %1: %2 is a symbolic link of another user in a folder "
                                                       "everyone may write to; it is not followed")
                                            .arg(path, escapeControls(QFile::decodeName(where.link.c_str()))));
    // For this kind, where.error is an errno value, which strerror() turns into the system's own
    // message.
    if (where.kind == certs::ExportTarget::Kind::Failed)
        return context.fail(kExitUsage, OmbrelKey::tr("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(where.error))));
    // With no file to replace there is nothing to confirm, and the command goes on without a
    // question.
    if (!where.replaces) return kExitDone;
    const QString replaced = escapeControls(QFile::decodeName(where.path.c_str()));
    return confirm(context, OmbrelKey::tr("Replace %1?").arg(replaced), OmbrelKey::tr("replacing the existing file %1").arg(replaced));
}

// Writes bytes to path through certs::writeFileWhole() and turns its result into an exit status.
// The result has three cases: 0 is success, a positive value is an errno with a system message,
// and a negative value is a failure without one.
int writeNamedFile(const Context& context, const QString& path, const QByteArray& bytes) {
    // With an element size of 1, fwrite() returns a byte count, so a short write compares unequal
    // and reports failure. An empty array writes 0 of 0 bytes and counts as success.
    const int written = certs::writeFileWhole(path, [&bytes](std::FILE* file) {
        return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file) == static_cast<std::size_t>(bytes.size());
    });
    if (written > 0)
        return context.fail(kExitUsage, OmbrelKey::tr("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(written))));
    if (written != 0) return context.fail(kExitUsage, OmbrelKey::tr("cannot write %1").arg(path));
    return kExitDone;
}

// Asks for the key and checks its form here, so a mistyped one is refused before the card sees it.
// The text in key may be passed on only when this returns kExitDone.
int askManagementKey(const Context& context, SecretText& key) {
    const QString what = OmbrelKey::tr("management key");
    int step = askSecret(context, what, key);
    if (step != kExitDone) return step;
    // The length seeds the flag: with 47 or 49 characters the loop does not run at all, and with
    // 48 it stops at the first character that is no hex digit. Upper and lower case are both
    // accepted.
    bool hex = key.size() == kManagementKeyHexLength;
    for (std::size_t i = 0; hex && i < key.size(); ++i) {
        const char c = key.data()[i];
        hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
    if (!hex) return context.fail(kExitUsage, OmbrelKey::tr("the management key must be 48 hexadecimal digits; nothing was sent"));
    return kExitDone;
}

// An object that is no certificate, or too large to read back, is there all the same and
// can be deleted.
int readSlot(const Context& context, KeyAccess& access, SlotCertificates& cells, const SlotInfo& slot, bool& present) {
    // Starting from unreachable rather than empty means that a read which leaves content untouched
    // is not taken for an empty slot. The callers look at present only after checking the returned
    // step.
    certs::SlotContent content = certs::kSlotUnreachable;
    const int step = access.readSlot(cells, slot.keyRef, content);
    present = content != certs::kSlotEmpty;
    (void)context;
    return step;
}

// Gives the subject in brackets with a leading space, so it can follow a word directly: "holds a
// certificate%2." becomes "holds a certificate (Example)." An object that could not be read as a
// certificate gives an empty string, and the sentence still reads well.
QString heldBy(const SlotCertificates& cells, const SlotInfo& slot) {
    const SlotCertificate* held = cells.get(slot.keyRef);
    return held != nullptr ? QStringLiteral(" (%1)").arg(describe(*held).subject) : QString();
}

// After a write, delete or generation: the exit status for a module's result.
int writeOutcome(const Context& context, KeyAccess& access, int result, const QString& what) {
    // An unreachable key is reported first, because result then says nothing dependable about the
    // management key. The caller's text in what tells the state the slot was left in.
    if (access.unreachable()) return access.failUnreachable();
    if (result == 1) return context.fail(kExitRefused, OmbrelKey::tr("wrong management key; %1").arg(what));
    return context.fail(kExitRefused, OmbrelKey::tr("the key refused the change; %1").arg(what));
}

// Takes SLOT and FILE; dispatch() has already checked that there are exactly two arguments. The
// slot's certificate is read into cells and saved from there, and the key itself is not changed.
int exportCertificate(const Context& context, const QStringList& args) {
    const auto slot = parseSlot(args.value(0));
    if (!slot) return badSlot(context, args.value(0));
    const QString path = args.value(1);
    int step = confirmFileTarget(context, path);
    if (step != kExitDone) return step;

    KeyAccess access(context);
    step = access.chooseKey();
    if (step != kExitDone) return step;
    SlotCertificates cells;
    bool present = false;
    if ((step = readSlot(context, access, cells, *slot, present)) != kExitDone) return step;
    // A null entry has two causes, which present tells apart: an object that is there but does not
    // parse, and an empty slot. Neither creates or replaces the file.
    if (cells.get(slot->keyRef) == nullptr)
        return context.fail(kExitRefused, present ? OmbrelKey::tr("slot %1 holds an object that cannot be read as a certificate; nothing was written").arg(QLatin1String(slot->id))
                                                  : OmbrelKey::tr("slot %1 holds no certificate; nothing was written").arg(QLatin1String(slot->id)));
    // Written to the name as given, walked as the question above walked it.
    const int saved = cells.get(slot->keyRef)->savePemFile(path);
    // The result is read as in writeNamedFile(): positive is an errno, other values except 0 are
    // failures without a system message.
    if (saved > 0)
        return context.fail(kExitUsage, OmbrelKey::tr("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(saved))));
    if (saved != 0) return context.fail(kExitUsage, OmbrelKey::tr("cannot write %1").arg(path));
    context.say(OmbrelKey::tr("Certificate of slot %1 written to %2.").arg(QLatin1String(slot->id), path));
    return kExitDone;
}

// Puts the certificate of a PEM file into a slot. The file is checked completely before a key is
// chosen, and the slot, the match with its key and the confirmation are settled before the
// management key is asked for, so an early refusal costs the user no secret.
int importCertificate(const Context& context, const QStringList& args) {
    const auto slot = parseSlot(args.value(0));
    if (!slot) return badSlot(context, args.value(0));
    const QString path = args.value(1);
    const QFileInfo source(path);
    if (!source.exists()) return context.fail(kExitUsage, OmbrelKey::tr("cannot read %1: no such file").arg(path));
    if (!source.isFile() || !source.isReadable()) return context.fail(kExitUsage, OmbrelKey::tr("cannot read %1").arg(path));
    SlotCertificates fromFile;
    // The certificate is filed under the target slot's own keyRef. The get() below, the check
    // against the key and importCert() all look it up there, so a different index here would leave
    // them without it.
    if (certs::loadCertFile(fromFile, fileUrl(path), slot->keyRef) != 0)
        return context.fail(kExitUsage, OmbrelKey::tr("%1 holds no PEM certificate; nothing was sent").arg(path));
    // Called with no buffer, toDer() is used just for the encoded length. A length of 0 is refused
    // along with one above the limit.
    const std::size_t size = fromFile.get(slot->keyRef)->toDer(nullptr, 0);
    if (size == 0 || size > piv::kMaxCertificateLength)
        return context.fail(kExitUsage, OmbrelKey::tr("the certificate in %1 is too large for a slot (%2 bytes, at most %3); nothing was sent")
                                            .arg(path, QString::number(size), QString::number(piv::kMaxCertificateLength)));

    KeyAccess access(context);
    int step = access.chooseKey();
    if (step != kExitDone) return step;
    SlotCertificates onKey;
    bool present = false;
    if ((step = readSlot(context, access, onKey, *slot, present)) != kExitDone) return step;
    // Runs before the replace question, so a certificate that does not fit is turned down without
    // asking the user anything.
    if ((step = checkCertificateFitsKey(context, onKey, fromFile, *slot)) != kExitDone) return step;
    // Tests present and not onKey.get(), so an unreadable object is also replaced only after the
    // question.
    if (present) {
        step = confirm(context, OmbrelKey::tr("Slot %1 holds a certificate%2. Replace it?").arg(QLatin1String(slot->id), heldBy(onKey, *slot)),
                       OmbrelKey::tr("replacing the certificate in slot %1").arg(QLatin1String(slot->id)));
        if (step != kExitDone) return step;
    }
    SecretText key;
    if ((step = askManagementKey(context, key)) != kExitDone) return step;

    // Comes after the last read and the last question, directly before the write. The outcome is
    // then judged by both result and access.unreachable(), since either can show a failure.
    access.forgetFailures();
    WipedString keyText(key.toQString());
    const int result = certs::importCert(&access.card(), fromFile, keyText.text(), slot->keyRef, [] {});
    if (result != 0 || access.unreachable()) return writeOutcome(context, access, result, OmbrelKey::tr("the slot was not changed"));
    context.say(OmbrelKey::tr("Certificate%1 imported into slot %2.").arg(heldBy(fromFile, *slot), QLatin1String(slot->id)));
    return kExitDone;
}

// Deletes what the slot holds, with the same order as the import: read, confirm, ask for the
// management key, write. An empty slot is a success, not an error, and ends before any question or
// secret.
int deleteCertificate(const Context& context, const QStringList& args) {
    const auto slot = parseSlot(args.value(0));
    if (!slot) return badSlot(context, args.value(0));
    KeyAccess access(context);
    int step = access.chooseKey();
    if (step != kExitDone) return step;
    SlotCertificates cells;
    bool present = false;
    if ((step = readSlot(context, access, cells, *slot, present)) != kExitDone) return step;
    // Depends on present, so an object that is no readable certificate can still be deleted; the
    // question then simply shows no subject.
    if (!present) {
        context.say(OmbrelKey::tr("Slot %1 holds no certificate: nothing to delete.").arg(QLatin1String(slot->id)));
        return kExitDone;
    }
    step = confirm(context, OmbrelKey::tr("Delete the certificate in slot %1%2?").arg(QLatin1String(slot->id), heldBy(cells, *slot)),
                   OmbrelKey::tr("deleting the certificate in slot %1").arg(QLatin1String(slot->id)));
    if (step != kExitDone) return step;
    SecretText key;
    if ((step = askManagementKey(context, key)) != kExitDone) return step;

    access.forgetFailures();
    WipedString keyText(key.toQString());
    const int result = certs::deleteCert(&access.card(), cells, keyText.text(), slot->keyRef, [] {});
    if (result != 0 || access.unreachable()) return writeOutcome(context, access, result, OmbrelKey::tr("nothing was deleted"));
    context.say(OmbrelKey::tr("Certificate in slot %1 deleted.").arg(QLatin1String(slot->id)));
    return kExitDone;
}

// Chooses the key and then reads the slot; the read needs a chosen key, so the order is fixed. A
// failed choice leaves cells and present untouched.
int readChosenSlot(const Context& context, KeyAccess& access, SlotCertificates& cells, const SlotInfo& slot, bool& present) {
    const int step = access.chooseKey();
    if (step != kExitDone) return step;
    return readSlot(context, access, cells, slot, present);
}

// Does everything that has to happen before a slot's key pair is replaced: choose the key, read
// the slot, confirm, ask for the management key. On kExitDone, access has its key chosen and key
// holds 48 hex digits; on any other status the caller must stop. An empty slot skips the question.
int prepareKeyReplacement(const Context& context, KeyAccess& access, SlotCertificates& cells, const SlotInfo& slot,
                          SecretText& key) {
    bool present = false;
    int step = readChosenSlot(context, access, cells, slot, present);
    if (step != kExitDone) return step;
    if (present) {
        step = confirm(context,
                       OmbrelKey::tr("Slot %1 holds a certificate%2. Replace it and its key with new ones?")
                           .arg(QLatin1String(slot.id), heldBy(cells, slot)),
                       OmbrelKey::tr("replacing the certificate and key in slot %1").arg(QLatin1String(slot.id)));
        if (step != kExitDone) return step;
    }
    return askManagementKey(context, key);
}

// Has a new key pair and a certificate made for the slot. The new certificate goes into generated,
// apart from cells, which holds what the slot contained before, so the closing message describes
// the new one.
int generateCertificate(const Context& context, const QStringList& args) {
    const auto slot = parseSlot(args.value(0));
    if (!slot) return badSlot(context, args.value(0));
    KeyAccess access(context);
    SlotCertificates cells;
    SecretText key;
    int step = prepareKeyReplacement(context, access, cells, *slot, key);
    if (step != kExitDone) return step;

    access.forgetFailures();
    WipedString keyText(key.toQString());
    SlotCertificates generated;
    int result = 0;
    {
        // The inner block ends the progress display as soon as generateCert() returns, before any
        // of the messages below is printed.
        Progress progress(context, OmbrelKey::tr("Generating an RSA-2048 key pair for slot %1 and writing it to the key")
                                       .arg(QLatin1String(slot->id)));
        result = certs::generateCert(&access.card(), generated, keyText.text(), slot->keyRef, [] {});
    }
    if (result != 0 || access.unreachable()) {
        // Results above 1 are errno values for the temporary file, and 1 is a wrong management
        // key. Both count only while the key still answers, otherwise writeOutcome() reports the
        // lost key.
        if (result > 1 && !access.unreachable())
            return context.fail(kExitUnreachable, OmbrelKey::tr("no temporary file for the new certificate: %1")
                                                      .arg(QString::fromLocal8Bit(std::strerror(result))));
        // Handled here and not in writeOutcome(), because the text passed below warns of a
        // half-written slot, while a wrong management key changed nothing.
        if (result == 1 && !access.unreachable())
            return context.fail(kExitRefused, OmbrelKey::tr("wrong management key; nothing was changed"));
        return writeOutcome(context, access, result, OmbrelKey::tr("the slot may be incomplete: look at it with piv info"));
    }
    const SlotCertificate* made = generated.get(slot->keyRef);
    // The first ten characters of the ISO time are the date: "2027-12-15T07:00:00Z" gives
    // "2027-12-15". If no certificate can be found in generated, the expiry is left out and the
    // command still succeeds.
    context.say(OmbrelKey::tr("New key pair and self-signed certificate in slot %1%2.")
                    .arg(QLatin1String(slot->id), made != nullptr ? OmbrelKey::tr(", expires %1").arg(describe(*made).notAfter.left(10)) : QString()));
    return kExitDone;
}

}  // namespace cli
