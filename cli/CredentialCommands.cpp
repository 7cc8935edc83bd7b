// PIV PIN, PUK and management key, and the OTP secret: secrets typed on a terminal
// without echo or read from standard input, checked before anything is sent, wiped after.
#include "Commands.h"
#include "Interaction.h"
#include "KeyAccess.h"
#include "OtpWriter.h"
#include "PivCredentials.h"
#include "PivApplet.h"
#include "PivRecovery.h"
#include "SecretText.h"

namespace cli {
namespace {

constexpr std::size_t kPinMaxLength = 8;          // one 8-byte field of the command
constexpr std::size_t kNewPinMinLength = 6;
// Two digits to a byte, so 48 digits write a key of 24 bytes.
constexpr std::size_t kManagementKeyHexLength = 48;
// As the window takes it: 16 to 32 bytes, written as 32 to 64 hexadecimal digits.
constexpr std::size_t kOtpSecretMinHexLength = 32;
constexpr std::size_t kOtpSecretMaxHexLength = 64;

// An empty text passes, since no character fails the test; the callers therefore check the length
// too.
bool allOf(const SecretText& text, bool (*accept)(char)) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!accept(text.data()[i])) return false;
    return true;
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A current PIN or PUK: what the card checks itself, as long as it fits its field.
int checkCurrent(const Context& context, const SecretText& value, const QString& what) {
    // Looser than the rule for a new value: 4 digits pass here and are left for the card to judge,
    // where `checkNew` would refuse them. The upper limit stays, because a longer value cannot fit
    // the 8-byte field.
    if (value.empty() || value.size() > kPinMaxLength || !allOf(value, isDigit))
        return context.fail(kExitUsage, OmbrelKey::tr("the %1 must be 1 to 8 digits; nothing was sent").arg(what));
    return kExitDone;
}

int checkNew(const Context& context, const SecretText& value, const QString& what) {
    // The lower limit of 6 also refuses an empty value, which `allOf` alone would let through.
    if (value.size() < kNewPinMinLength || value.size() > kPinMaxLength || !allOf(value, isDigit))
        return context.fail(kExitUsage, OmbrelKey::tr("the %1 must be 6 to 8 digits; nothing was sent").arg(what));
    return kExitDone;
}

int checkManagementKey(const Context& context, const SecretText& value, const QString& what) {
    // The length must match exactly, with no white space dropped: 48 digits written in groups are
    // refused here, unlike an OTP secret.
    if (value.size() != kManagementKeyHexLength || !allOf(value, isHexDigit))
        return context.fail(kExitUsage, OmbrelKey::tr("the %1 must be 48 hexadecimal digits; nothing was sent").arg(what));
    return kExitDone;
}

// Asks for a current value and a new one, each checked before the key is touched.
int askPair(const Context& context, const QString& currentWhat, SecretText& current, const QString& newWhat,
            SecretText& fresh, int (*checkOld)(const Context&, const SecretText&, const QString&),
            int (*checkFresh)(const Context&, const SecretText&, const QString&)) {
    // `step` carries the first failure down the chain: once it is not kExitDone the remaining
    // questions and checks are skipped, so a malformed current value ends the command before the
    // new one is asked for.
    int step = askSecret(context, currentWhat, current);
    if (step == kExitDone) step = checkOld(context, current, currentWhat);
    // Only the new value is asked for with Repeat::OnTerminal. A typing slip in the current value
    // is found by the card, but one in the new value would be stored as it is.
    if (step == kExitDone) step = askSecret(context, newWhat, fresh, Repeat::OnTerminal);
    if (step == kExitDone) step = checkFresh(context, fresh, newWhat);
    return step;
}

}  // namespace

namespace {

// What the key said to a command that checks the PIN or the PUK (`checked`).
int credentialOutcome(const Context& context, KeyAccess& access, const piv::CredentialOutcome& outcome,
                      const QString& checked, const QString& done) {
    using Kind = piv::CredentialOutcome::Kind;
    // Comes before the switch, so that a key that could not be reached is reported as such and not
    // as one that refused the change.
    if (access.unreachable()) return access.failUnreachable();
    switch (outcome.kind) {
    case Kind::Done:
        context.say(done);
        return kExitDone;
    case Kind::Wrong:
        // The answer that uses up the last try still arrives as Wrong, with a count of 0, and is
        // worded as a block. With 2 tries left the line ends in "2 tries left".
        if (outcome.triesLeft == 0)
            return context.fail(kExitRefused, OmbrelKey::tr("wrong %1; it is now blocked").arg(checked));
        return context.fail(kExitRefused, OmbrelKey::tr("wrong %1; %2").arg(checked, triesLeft(outcome.triesLeft)));
    case Kind::Blocked:
        return context.fail(kExitRefused, OmbrelKey::tr("the %1 is blocked").arg(checked));
    case Kind::Refused:
        return context.fail(kExitRefused, OmbrelKey::tr("the key refused the new value; nothing was changed"));
    case Kind::Failed:
        // Leaves the switch for the general message below, which would also serve a kind without a
        // case of its own.
        break;
    }
    return context.fail(kExitRefused, OmbrelKey::tr("the key did not carry out the change"));
}

}  // namespace

// Both values are collected and checked before KeyAccess is created, so bad input costs no try at
// the card. The card then verifies the old PIN and sets the new one in a single call.
int changePivPin(const Context& context, const QStringList&) {
    SecretText current, fresh;
    int step = askPair(context, OmbrelKey::tr("current PIV PIN"), current, OmbrelKey::tr("new PIV PIN"), fresh,
                       checkCurrent, checkNew);
    if (step != kExitDone) return step;
    KeyAccess access(context);
    if ((step = access.chooseKey()) != kExitDone) return step;

    WipedString oldText(current.toQString()), newText(fresh.toQString());
    const auto outcome = piv::changeReferenceData(&access.card(), piv::kPinRef, oldText.text(), newText.text());
    // A blocked PIN is taken out here, in both its forms, because the person can still recover
    // with the PUK and is told the command for it. Other outcomes get the shared wording of
    // `credentialOutcome`.
    if (outcome.kind == piv::CredentialOutcome::Kind::Blocked ||
        (outcome.kind == piv::CredentialOutcome::Kind::Wrong && outcome.triesLeft == 0))
        return context.fail(kExitRefused, outcome.kind == piv::CredentialOutcome::Kind::Blocked
                                              ? OmbrelKey::tr("the PIV PIN is blocked; unblock it with piv unblock-pin")
                                              : OmbrelKey::tr("wrong PIV PIN; it is now blocked: unblock it with piv unblock-pin"));
    return credentialOutcome(context, access, outcome, QStringLiteral("PIV PIN"), OmbrelKey::tr("PIV PIN changed."));
}

int changePivPuk(const Context& context, const QStringList&) {
    SecretText current, fresh;
    int step = askPair(context, OmbrelKey::tr("current PUK"), current, OmbrelKey::tr("new PUK"), fresh, checkCurrent,
                       checkNew);
    if (step != kExitDone) return step;
    KeyAccess access(context);
    if ((step = access.chooseKey()) != kExitDone) return step;

    WipedString oldText(current.toQString()), newText(fresh.toQString());
    const auto outcome = piv::changeReferenceData(&access.card(), piv::kPukRef, oldText.text(), newText.text());
    // A blocked PUK needs no branch of its own here: `credentialOutcome` words it, as "wrong PUK;
    // it is now blocked" when the last try has just gone.
    return credentialOutcome(context, access, outcome, QStringLiteral("PUK"), OmbrelKey::tr("PUK changed."));
}

int unblockPivPin(const Context& context, const QStringList&) {
    SecretText puk, fresh;
    // The PUK takes the place of the current value, so it gets the loose check of 1 to 8 digits
    // and the new PIN the strict one of 6 to 8.
    int step = askPair(context, QStringLiteral("PUK"), puk, OmbrelKey::tr("new PIV PIN"), fresh, checkCurrent, checkNew);
    if (step != kExitDone) return step;
    KeyAccess access(context);
    if ((step = access.chooseKey()) != kExitDone) return step;

    WipedString pukText(puk.toQString()), newText(fresh.toQString());
    const auto outcome = piv::unblockPin(&access.card(), pukText.text(), newText.text());
    // The tries counted here are those of the PUK, not of the PIN. Running out during this call
    // and having been blocked before lead to the same message, since the consequence for the PIN
    // is the same.
    if (outcome.kind == piv::CredentialOutcome::Kind::Blocked ||
        (outcome.kind == piv::CredentialOutcome::Kind::Wrong && outcome.triesLeft == 0))
        return context.fail(kExitRefused, OmbrelKey::tr("the PUK is blocked: the PIV PIN can no longer be unblocked"));
    // "PUK" is passed as the checked credential, so a wrong value is reported with the PUK's
    // remaining tries.
    return credentialOutcome(context, access, outcome, QStringLiteral("PUK"),
                             OmbrelKey::tr("PIV PIN unblocked and set."));
}

// Replaces the management key with a typed one or, with the `generate` option, a fresh one. The
// generated key is printed and flushed before the card is changed, so from that point each failure
// message must also say what became of the printed key.
int changeManagementKey(const Context& context, const QStringList&) {
    const bool generate = context.options().generate;
    SecretText current, fresh;
    int step = askSecret(context, OmbrelKey::tr("current management key"), current);
    if (step == kExitDone) step = checkManagementKey(context, current, OmbrelKey::tr("current management key"));
    // With `generate` there is nothing to ask: `fresh` stays empty and its check is skipped, as an
    // empty value would fail it.
    if (step == kExitDone && !generate) {
        step = askSecret(context, OmbrelKey::tr("new management key"), fresh, Repeat::OnTerminal);
        if (step == kExitDone) step = checkManagementKey(context, fresh, OmbrelKey::tr("new management key"));
    }
    if (step != kExitDone) return step;
    // The key is chosen before a new management key is generated, so a run that finds no usable
    // key prints no secret.
    KeyAccess access(context);
    if ((step = access.chooseKey()) != kExitDone) return step;

    WipedString oldText(current.toQString());
    WipedString newText(generate ? piv::generateManagementKey() : fresh.toQString());
    // A typed key already passed the check for 48 digits, so only a generated one can have another
    // length here. That is why the message speaks of the random source. Stopping now keeps a short
    // key off the output and off the card.
    if (newText.text().size() != static_cast<int>(kManagementKeyHexLength))
        return context.fail(kExitUnreachable, OmbrelKey::tr("the system's random source failed; nothing was sent"));
    if (generate) {
        // Shown this one time, and only because it was asked for: the key is not kept
        // anywhere. It is set on the card only once it reached standard output, so a failed
        // write (a full disk, a closed pipe) leaves the card with the key it had.
        context.console().err(OmbrelKey::tr(
            "Warning: the new management key is shown only this once. Keep it safe: without it no certificate "
            "on this key can be changed.\n"));
        // The warning went to standard error, so standard output receives just the 48 digits and a
        // newline, and a script can capture the key without cutting text away.
        const WipedString line(newText.text() + QLatin1Char('\n'));
        // `out` succeeding is not enough, as a full disk may show only when the data is pushed to
        // the device, hence the flush. If `out` fails, the flush is skipped and the command ends
        // before the card is touched.
        if (!context.console().out(line.text()) || !context.console().flushOut())
            return context.failWrite(OmbrelKey::tr("the management key was not changed"));
    }
    // 0 means changed and 1 that the current key was wrong; other values are handled as a general
    // failure. The result is read only after the `unreachable` tests, since a lost connection
    // leaves open whether the card took the key.
    const int result = piv::changeManagementKey(&access.card(), oldText.text(), newText.text());
    // After a generated key was printed, the person is told whether it is the card's now.
    if (access.unreachable() && generate && !access.otherKey())
        return context.fail(kExitUnreachable, OmbrelKey::tr("%1; keep the key printed: the card may have taken it")
                                                  .arg(access.unreachableText()));
    // Reached only when `otherKey()` is true, the test above having taken the other case. Here the
    // message can say firmly that the printed key was not set, and the status is kExitNoKey.
    if (access.unreachable() && generate)
        return context.fail(kExitNoKey, OmbrelKey::tr("%1; the key printed was not set").arg(access.unreachableText()));
    if (access.unreachable()) return access.failUnreachable();
    if (result == 1)
        return context.fail(kExitRefused,
                            generate ? OmbrelKey::tr("wrong management key; nothing was changed; the key printed was not set")
                                     : OmbrelKey::tr("wrong management key; nothing was changed"));
    if (result != 0)
        return context.fail(kExitRefused, generate ? OmbrelKey::tr("the management key could not be changed; the key printed was not set")
                                                   : OmbrelKey::tr("the management key could not be changed"));
    // No success line for a generated key: `say` writes to standard output, where it would be
    // mixed with the key.
    if (generate) return kExitDone;
    context.say(OmbrelKey::tr("Management key changed."));
    return kExitDone;
}

// Works on two buffers: `typed` as it was entered and `secret` without spaces and tabs. Length and
// digits are judged on the second, and only that one is sent.
int setOtpSecret(const Context& context, const QStringList&) {
    SecretText typed, secret;
    const QString what = OmbrelKey::tr("OTP secret (hexadecimal)");
    int step = askSecret(context, what, typed, Repeat::OnTerminal);
    if (step != kExitDone) return step;
    // White space between groups of digits, as secrets are often written, is dropped.
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (typed.data()[i] != ' ' && typed.data()[i] != '\t') secret.append(typed.data()[i]);
    // Two digits make a byte, so an odd count is refused. For example, 8 groups of 4 digits with 7
    // spaces are 39 typed characters but count as 32 and pass; 33 digits fail. Other separators,
    // such as colons or hyphens, were not dropped and fail the digit test.
    if (secret.size() % 2 != 0 || secret.size() < kOtpSecretMinHexLength || secret.size() > kOtpSecretMaxHexLength ||
        !allOf(secret, isHexDigit))
        return context.fail(kExitUsage,
                            OmbrelKey::tr("the OTP secret must be 32 to 64 hexadecimal digits, an even number; nothing was sent"));
    KeyAccess access(context);
    if ((step = access.chooseKey()) != kExitDone) return step;

    WipedString text(secret.toQString());
    const int result = otp::writeOtpKey(&access.card(), text.text());
    // Tested before `result`, so a lost connection is not blamed on the OTP application.
    if (access.unreachable()) return access.failUnreachable();
    if (result != 0) return context.fail(kExitRefused, OmbrelKey::tr("the key's OTP application refused the secret"));
    context.say(OmbrelKey::tr("OTP secret written."));
    return kExitDone;
}

}  // namespace cli
