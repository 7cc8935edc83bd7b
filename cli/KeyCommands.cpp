// Keys made on the key: piv generate on the card, certificate requests signed by a
// slot's key, a slot's public key as an OpenSSH line, and the key check before an import.
#include "CertificateRequest.h"
#include "CertificateText.h"
#include "Commands.h"
#include "Interaction.h"
#include "KeyAccess.h"
#include "KeyAlgorithm.h"
#include "OnCardGeneration.h"
#include "SlotKeyInfo.h"
#include "SlotKeys.h"
#include "SlotOperations.h"
#include "SlotSteps.h"
#include "Slots.h"

namespace cli {
namespace {

QString upperSlot(const SlotInfo& slot) { return QString::fromLatin1(slot.id).toUpper(); }

// The PIN for a slot's key; slot 9E's key needs none.
int askPinFor(const Context& context, const SlotInfo& slot, SecretText& pin) {
    // `pin` is left untouched in this case, and the callers hand it on to the card operation as it
    // is.
    if (!piv::slotNeedsPin(slot.keyRef)) return kExitDone;
    return askSecret(context, QStringLiteral("PIN"), pin);
}

// Puts a refused PIN into words. A count of 0 means blocked even when `blocked` is false, and a
// negative count means the number is not known: 2 gives "wrong PIN" with the tries left, 0 the
// advice to unblock, -1 just "wrong PIN".
int pinFailure(const Context& context, bool blocked, int tries) {
    if (blocked || tries == 0)
        return context.fail(kExitRefused, OmbrelKey::tr("the PIN is blocked: unblock it with the PUK (piv unblock-pin); nothing was changed"));
    if (tries > 0)
        return context.fail(kExitRefused, OmbrelKey::tr("wrong PIN, %1; nothing was changed").arg(triesLeft(tries)));
    return context.fail(kExitRefused, OmbrelKey::tr("wrong PIN; nothing was changed"));
}

}  // namespace

// Compares the public key in the slot's present certificate with the one in the file's
// certificate; the key pair itself is not asked. With a certificate missing on either side there
// is nothing to compare and the import may go on, as it may with --force. An RSA certificate in
// the slot and a P-256 one in the file differ, so that import is refused.
int checkCertificateFitsKey(const Context& context, const SlotCertificates& onKey, const SlotCertificates& fromFile,
                            const SlotInfo& slot) {
    const SlotCertificate* current = onKey.get(slot.keyRef);
    const SlotCertificate* incoming = fromFile.get(slot.keyRef);
    if (current == nullptr || incoming == nullptr ||
        certs::samePublicKey(current->certificate(), incoming->certificate()) || context.options().force)
        return kExitDone;
    // The first call reports the reason and the second the way out; only the second one's code is
    // returned.
    context.fail(kExitRefused, OmbrelKey::tr("This certificate does not belong to the key in slot %1: the key could not be used with it")
                                   .arg(upperSlot(slot)));
    return context.fail(kExitRefused, OmbrelKey::tr("give --force to import it anyway; nothing was sent"));
}

// Makes a key pair in a slot, on the card unless --on-computer hands the work to
// generateCertificate(). The arguments are checked before the key is opened, then the replacement
// is prepared, the PIN asked for and the generation run. The order of the checks on the result
// matters, because it decides whether the user hears that the slot may have changed.
int generateKey(const Context& context, const QStringList& args) {
    const Options& options = context.options();
    if (options.onComputer) {
        // An omitted --algorithm passes, while "p256" together with --on-computer ends here as a
        // usage error.
        if (!options.algorithm.isEmpty() && options.algorithm != QLatin1String("rsa2048"))
            return context.fail(kExitUsage, OmbrelKey::tr("--on-computer makes RSA-2048 keys only"));
        return generateCertificate(context, args);
    }
    const auto slot = parseSlot(args.value(0));
    if (!slot) return badSlot(context, args.value(0));
    // The name is held in a variable because the parser gets a bare pointer into it. An empty
    // option means rsa2048.
    const QByteArray algorithmName = options.algorithm.isEmpty() ? QByteArray("rsa2048") : options.algorithm.toLatin1();
    const auto algorithm = piv::keyAlgorithmFromName(algorithmName.constData());
    if (!algorithm)
        return context.fail(kExitUsage, OmbrelKey::tr("unknown algorithm '%1': use rsa2048, p256 or p384").arg(options.algorithm));

    KeyAccess access(context);
    SlotCertificates cells;
    SecretText key;
    int step = prepareKeyReplacement(context, access, cells, *slot, key);
    if (step != kExitDone) return step;
    SecretText pin;
    if ((step = askPinFor(context, *slot, pin)) != kExitDone) return step;

    // From here on unreachable() should speak for the generation alone, not for anything recorded
    // during the preparation.
    access.forgetFailures();
    WipedString keyText(key.toQString());
    WipedString pinText(pin.toQString());
    SlotCertificates generated;
    certs::OnCardResult result;
    {
        // The block ends the progress line before anything else is printed; otherwise the wheel
        // would still be turning while the messages below appear.
        Progress progress(context, OmbrelKey::tr("Generating an %1 key pair on the key in slot %2")
                                       .arg(QLatin1String(piv::keyAlgorithmText(*algorithm)), QLatin1String(slot->id)));
        result = certs::generateOnCard(&access.card(), generated, keyText.text(), pinText.text(), slot->keyRef, *algorithm,
                                       [] {});
    }
    using Kind = certs::OnCardResult::Kind;
    // Once GENERATE was sent the slot may have changed, however the rest failed.
    if (result.kind == Kind::KeyWithoutCertificate) {
        // Handled ahead of the plain unreachable report, which would leave out that the slot needs
        // mending. If contact was lost as well, that reason is put in front of the same advice and
        // the exit code becomes kExitUnreachable.
        const QString mend =
            OmbrelKey::tr("slot %1 may now hold a new key that its certificate no longer fits: generate again to mend it")
                .arg(upperSlot(*slot));
        if (access.unreachable())
            return context.fail(kExitUnreachable, OmbrelKey::tr("%1; %2").arg(access.unreachableText(), mend));
        return context.fail(kExitRefused,
                            OmbrelKey::tr("the new key's certificate could not be made or written; %1").arg(mend));
    }
    // Comes before the switch, so a lost or swapped key is reported as that and not as a refusal
    // by the key.
    if (access.unreachable() || result.kind == Kind::Unreachable) return access.failUnreachable();
    switch (result.kind) {
    // Only Done leaves the switch; the other kinds return. BadPin counts as a usage error because
    // the PIN was turned down before it was sent, whereas a wrong PIN or management key is a
    // refusal.
    case Kind::Done: break;
    case Kind::NotSupported:
        return context.fail(kExitRefused, OmbrelKey::tr("this key cannot make key pairs itself; nothing was changed. "
                                                         "Give --on-computer to make an RSA-2048 key on this computer and import it"));
    case Kind::WrongPin: return pinFailure(context, false, result.triesLeft);
    case Kind::PinBlocked: return pinFailure(context, true, 0);
    case Kind::BadPin: return context.fail(kExitUsage, OmbrelKey::tr("the PIN has at most 8 characters; nothing was sent"));
    case Kind::WrongManagementKey: return context.fail(kExitRefused, OmbrelKey::tr("wrong management key; nothing was changed"));
    default:
        return context.fail(kExitRefused, OmbrelKey::tr("the key refused the generation; nothing was changed"));
    }
    // The expiry is an extra: without a certificate in `generated` the message simply omits it.
    // The first ten characters of notAfter are shown, the length of a date written as YYYY-MM-DD.
    const SlotCertificate* made = generated.get(slot->keyRef);
    context.say(OmbrelKey::tr("New %1 key pair made on the key, and a self-signed certificate, in slot %2%3.")
                    .arg(QLatin1String(piv::keyAlgorithmText(*algorithm)), QLatin1String(slot->id),
                         made != nullptr ? OmbrelKey::tr(", expires %1").arg(describe(*made).notAfter.left(10)) : QString()));
    return kExitDone;
}

// Writes a certificate request signed by the slot's key. The slot, subject, alternative names and
// target file are all settled before a key is looked for or a PIN asked for, so a typing mistake
// costs no card access.
int requestCertificate(const Context& context, const QStringList& args) {
    const auto slot = parseSlot(args.value(0));
    if (!slot) return badSlot(context, args.value(0));
    const QString path = args.value(1);
    const Options& options = context.options();
    if (options.subject.isEmpty())
        return context.fail(kExitUsage, OmbrelKey::tr("piv request needs --subject \"CN=name,...\""));
    QString problem;
    auto subject = certs::parseSubject(options.subject, &problem);
    if (!subject) return context.fail(kExitUsage, OmbrelKey::tr("--subject: %1").arg(problem));
    // The alternative names go into `subject` itself, which is why makeRequest() below needs no
    // separate argument for them.
    if (!options.altNames.isEmpty() && !certs::parseAltNames(options.altNames, *subject, &problem))
        return context.fail(kExitUsage, OmbrelKey::tr("--san: %1").arg(problem));
    // Checks the subject as a whole, after the alternative names were added. An empty text means
    // no problem.
    problem = certs::subjectProblem(*subject);
    if (!problem.isEmpty()) return context.fail(kExitUsage, OmbrelKey::tr("%1 Nothing was sent.").arg(problem));
    int step = confirmFileTarget(context, path);
    if (step != kExitDone) return step;

    KeyAccess access(context);
    if ((step = access.chooseKey()) != kExitDone) return step;
    SecretText pin;
    if ((step = askPinFor(context, *slot, pin)) != kExitDone) return step;
    // Starts the record afresh, so the check after signing reports on makeRequest() only.
    access.forgetFailures();
    WipedString pinText(pin.toQString());
    certs::RequestResult result;
    {
        Progress progress(context, OmbrelKey::tr("Signing the request with the key in slot %1").arg(QLatin1String(slot->id)));
        result = certs::makeRequest(&access.card(), slot->keyRef, pinText.text(), *subject);
    }
    using Kind = certs::RequestResult::Kind;
    // A key that went away or was exchanged is reported first; the kinds below are then answers
    // from the chosen key.
    if (access.unreachable() || result.kind == Kind::Unreachable) return access.failUnreachable();
    switch (result.kind) {
    case Kind::Done: break;
    case Kind::NoKey:
        return context.fail(kExitRefused, OmbrelKey::tr("slot %1 holds no certificate to take its public key from: Generate a key first")
                                              .arg(QLatin1String(slot->id)));
    case Kind::UnsupportedKey:
        return context.fail(kExitRefused, OmbrelKey::tr("the certificate in slot %1 holds a key other than RSA 2048, ECC P-256 or ECC P-384")
                                              .arg(QLatin1String(slot->id)));
    case Kind::BadSubject: return context.fail(kExitUsage, result.problem);
    case Kind::WrongPin: return pinFailure(context, false, result.triesLeft);
    case Kind::PinBlocked: return pinFailure(context, true, 0);
    case Kind::BadPin: return context.fail(kExitUsage, OmbrelKey::tr("the PIN has at most 8 characters; nothing was sent"));
    case Kind::KeyMismatch:
        return context.fail(kExitRefused, OmbrelKey::tr("the key in slot %1 does not belong to the slot's certificate; no request was written")
                                              .arg(QLatin1String(slot->id)));
    default:
        return context.fail(kExitRefused, OmbrelKey::tr("the key would not sign with slot %1; no request was written")
                                              .arg(QLatin1String(slot->id)));
    }
    // The request reaches the file only after signing succeeded; no failure above gets as far as
    // this write.
    if ((step = writeNamedFile(context, path, result.pem)) != kExitDone) return step;
    context.say(OmbrelKey::tr("Certificate request for the key in slot %1 written to %2.").arg(QLatin1String(slot->id), path));
    return kExitDone;
}

// Prints the slot's public key as one OpenSSH line. The public key is taken from the certificate,
// so no PIN is asked for, but a slot without a certificate has nothing to show.
int showSshKey(const Context& context, const QStringList& args) {
    const auto slot = parseSlot(args.value(0));
    if (!slot) return badSlot(context, args.value(0));
    KeyAccess access(context);
    SlotCertificates cells;
    bool present = false;
    const int step = readChosenSlot(context, access, cells, *slot, present);
    if (step != kExitDone) return step;
    const SlotCertificate* held = cells.get(slot->keyRef);
    if (held == nullptr)
        return context.fail(kExitRefused, OmbrelKey::tr("slot %1 holds no certificate to take its public key from: Generate a key first")
                                              .arg(QLatin1String(slot->id)));
    // The fallback word is not translated, so the comment at the end of the line is the same in
    // every language, for example "ombrel-key-unknown-slot-9a" for a slot id of 9a.
    const QString serial = access.chosen().serial.isEmpty() ? QStringLiteral("unknown") : access.chosen().serial;
    const auto line = certs::sshPublicKeyLine(held->certificate(),
                                              QStringLiteral("ombrel-key-%1-slot-%2").arg(serial, QLatin1String(slot->id)));
    if (!line)
        return context.fail(kExitRefused, OmbrelKey::tr("the certificate in slot %1 holds a key other than RSA 2048, ECC P-256 or ECC P-384")
                                              .arg(QLatin1String(slot->id)));
    context.say(QString::fromLatin1(*line));
    return kExitDone;
}

}  // namespace cli
