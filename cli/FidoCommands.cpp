// The key's FIDO2 authenticator: its PIN and reset, through libfido2.
#include "Commands.h"
#include "ControlEscape.h"
#include "FidoAccess.h"
#include "FidoOperations.h"
#include "FidoPin.h"
#include "Interaction.h"
#include "Interrupt.h"
#include "AuthenticatorInfo.h"
#include "Passkeys.h"

#include <QJsonArray>

#include <QJsonObject>

namespace cli {
namespace {

constexpr int kInfoLabelWidth = 16;   // the labels' column of fido2 info, at least
// How long after being plugged in a key takes a FIDO2 reset.
constexpr std::chrono::seconds kResetWindow{10};

// What a failed PIN operation means to the person at the key.
int failPin(const Context& context, FidoDevice& device, int result) {
    // failPinRefusal, which the settings commands also use, reports refusals of the PIN itself
    // (wrong, blocked, too many in a row). Its kNotPinRefusal, -1, is no exit status but passes
    // the result on to the switch, which deals with what is left, such as a new PIN the key will
    // not take.
    const int refused = failPinRefusal(context, device, result);
    if (refused != kNotPinRefusal) return refused;
    switch (result) {
    case FIDO_ERR_PIN_POLICY_VIOLATION: {
        // A key that raised its minimum, or asks for a PIN change, says so in its description.
        fido::AuthenticatorInfo info;
        // The description is read after the refusal, so it shows the key's present demands. When
        // the read fails, `described` is false, both specific answers are skipped and the general
        // text at the end of the case is given.
        const bool described = fido::readAuthenticatorInfo(device.handle(), info) == FIDO_OK;
        if (described && info.forcePinChange)
            return context.fail(kExitRefused, OmbrelKey::tr("the key refused the new FIDO2 PIN: it must differ from the current "
                                                             "one and have at least %1 characters").arg(info.minPinLength));
        // The forced change is tested before this because its message names the minimum as well. A
        // minimum equal to kMinPinCharacters explains nothing about the refusal, so it falls
        // through to the general text.
        if (described && info.minPinLength > fido::kMinPinCharacters)
            return context.fail(kExitRefused, OmbrelKey::tr("the key refused the new FIDO2 PIN: this key asks for at least %1 "
                                                             "characters").arg(info.minPinLength));
        return context.fail(kExitRefused, OmbrelKey::tr("the key refused the new FIDO2 PIN (too short or too simple)"));
    }
    default:
        return context.fail(fidoExitCode(result), OmbrelKey::tr("the FIDO2 PIN was not changed: %1").arg(fidoErrorText(result)));
    }
}

}  // namespace

int showFidoInfo(const Context& context, const QStringList&) {
    FidoAccess access(context);
    const int opened = access.open();
    if (opened != kExitDone) return opened;
    FidoDevice& device = access.device();
    const bool pinSet = fido::clientPinSet(&device);
    // The key is asked for a count only when it has a PIN; -1 stands for no count. A negative
    // value becomes null in the JSON. In the text the line is left out without a PIN, and says
    // "unknown" when there is a PIN but no count.
    const int tries = pinSet ? fido::pinRetryCount(&device) : -1;
    const QString path = QString::fromLocal8Bit(device.devicePath());
    if (context.options().json) {
        printJson(context, QJsonObject{{QStringLiteral("device"), path},
                                       {QStringLiteral("pinSet"), pinSet},
                                       {QStringLiteral("pinTriesLeft"), tries >= 0 ? QJsonValue(tries) : QJsonValue()}});
        return kExitDone;
    }
    const QString deviceLabel = OmbrelKey::tr("Device"), pinLabel = QStringLiteral("PIN"),
                  triesLabel = OmbrelKey::tr("PIN tries left");
    const LabelColumn column({deviceLabel, pinLabel, triesLabel}, kInfoLabelWidth);
    context.say(column.line(deviceLabel, path));
    context.say(column.line(pinLabel, pinSet ? QStringLiteral("set") : OmbrelKey::tr("not set")));
    if (pinSet) context.say(column.line(triesLabel, tries >= 0 ? QString::number(tries) : QStringLiteral("unknown")));
    return kExitDone;
}

int setFidoPin(const Context& context, const QStringList&) {
    // The new PIN is asked for and checked before the key is opened, so a mistyped repeat or a PIN
    // that cannot be sent ends the command without touching the key.
    SecretText typed;
    int step = askSecret(context, OmbrelKey::tr("new FIDO2 PIN"), typed, Repeat::OnTerminal);
    if (step != kExitDone) return step;
    const fido::FidoPin pin(typed.data(), typed.size());
    if ((step = checkFidoPin(context, pin, OmbrelKey::tr("new FIDO2 PIN"))) != kExitDone) return step;
    FidoAccess access(context);
    if ((step = access.open()) != kExitDone) return step;
    if (fido::clientPinSet(&access.device()))
        return context.fail(kExitRefused, OmbrelKey::tr("a FIDO2 PIN is already set: change it with fido2 change-pin"));
    // A null current PIN makes this a first setting; changeFidoPin passes the current one in the
    // same place. The check above therefore has to turn away a key that already has a PIN.
    const int result = fido::setPin(&access.device(), nullptr, pin);
    if (result != FIDO_OK) return failPin(context, access.device(), result);
    context.say(OmbrelKey::tr("FIDO2 PIN set."));
    return kExitDone;
}

int changeFidoPin(const Context& context, const QStringList&) {
    // Both PINs are read before the key is opened, the current one first. With --stdin from a pipe
    // this order is the input format: line one is the current PIN, line two the new one, with no
    // repeated entry.
    SecretText typedCurrent, typedFresh;
    int step = askSecret(context, OmbrelKey::tr("current FIDO2 PIN"), typedCurrent);
    if (step != kExitDone) return step;
    const fido::FidoPin current(typedCurrent.data(), typedCurrent.size());
    if ((step = checkFidoPin(context, current, OmbrelKey::tr("current FIDO2 PIN"))) != kExitDone) return step;
    if ((step = askSecret(context, OmbrelKey::tr("new FIDO2 PIN"), typedFresh, Repeat::OnTerminal)) != kExitDone) return step;
    const fido::FidoPin fresh(typedFresh.data(), typedFresh.size());
    if ((step = checkFidoPin(context, fresh, OmbrelKey::tr("new FIDO2 PIN"))) != kExitDone) return step;
    FidoAccess access(context);
    if ((step = access.open()) != kExitDone) return step;
    // The mirror image of the check in setFidoPin: without a PIN on the key there is no current
    // one to prove, so the user is sent to the other command before anything is changed.
    if (!fido::clientPinSet(&access.device()))
        return context.fail(kExitRefused, OmbrelKey::tr("no FIDO2 PIN is set yet: set one with fido2 set-pin"));
    const int result = fido::setPin(&access.device(), &current, fresh);
    if (result != FIDO_OK) return failPin(context, access.device(), result);
    context.say(OmbrelKey::tr("FIDO2 PIN changed."));
    return kExitDone;
}

int resetFido(const Context& context, const QStringList&) {
    FidoAccess access(context);
    int step = access.open();
    if (step != kExitDone) return step;
    // A key takes a reset only in its first seconds after being plugged in: when the system
    // can tell that these are over, nothing is sent.
    const auto tooLate = [&access] {
        // An empty value means the platform cannot tell. It counts as not too late, and the key
        // then decides for itself, answering FIDO_ERR_NOT_ALLOWED below if its time is over.
        const auto since = access.timeSincePlugged();
        // The comparison is strict and made in milliseconds: 10000 ms still passes, 10001 ms does
        // not. With the key in for 3 s at the first check and 8 s spent on the question, the
        // second check sees 11 s and stops the reset.
        return since && *since > kResetWindow;
    };
    const auto failTooLate = [&context] {
        return context.fail(kExitRefused, OmbrelKey::tr("the key was plugged in more than 10 seconds ago, and it takes a reset only "
                                                         "within 10 seconds of being plugged in: remove it, insert it again and run "
                                                         "the reset at once; nothing was sent"));
    };
    // Checked before the question too, so that nobody is asked to confirm an erasure the key would
    // no longer take.
    if (tooLate()) return failTooLate();
    step = confirm(context,
                   OmbrelKey::tr("Reset the FIDO2 authenticator? Its PIN and every passkey on it are erased for good."),
                   OmbrelKey::tr("resetting the FIDO2 authenticator"));
    if (step != kExitDone) return step;
    if (tooLate()) return failTooLate();   // the question took its time

    // Both values outlive the block below. Its end destroys the progress wheel first and the hook
    // second, so the wheel's thread has stopped and its line is wiped before any result is
    // printed.
    int result = 0;
    bool interrupted = false;
    {
        // Ctrl+C while the key waits ends the wait at the key, which then answers.
        fido_dev_t* handle = access.device().handle();
        // The hook keeps a plain copy of the handle, which `access` owns. It must be gone before
        // `access` is, and the block sees to that.
        InterruptHook hook([handle] { fido_dev_cancel(handle); });
        const QString touch = OmbrelKey::tr("Touch your key");
        // Progress draws nothing when standard error is not a terminal, so the request to touch
        // the key is written once as an ordinary line; otherwise the command would wait in
        // silence.
        if (!context.console().errorIsTerminal()) context.console().err(touch + QLatin1Char('\n'));
        Progress progress(context, touch);
        result = fido::reset(&access.device());
        // Read while the hook still exists, because the switch runs after its destruction and
        // needs to know who ended the wait.
        interrupted = hook.interrupted();
    }
    switch (result) {
    case FIDO_OK:
        context.say(OmbrelKey::tr("FIDO2 authenticator reset."));
        return kExitDone;
    // Ctrl+C and a cancellation from elsewhere give the same code. `interrupted` tells them apart:
    // kExitInterrupted for Ctrl+C, kExitRefused for the other.
    case FIDO_ERR_KEEPALIVE_CANCEL:
        return context.fail(interrupted ? kExitInterrupted : kExitRefused, OmbrelKey::tr("cancelled at the key; nothing was reset"));
    // Still possible after both checks: the platform may not know the plug-in time, or the window
    // may close between the second check and the key's answer.
    case FIDO_ERR_NOT_ALLOWED:
        return context.fail(kExitRefused, OmbrelKey::tr("the key takes a reset only within 10 seconds of being plugged in: remove it, "
                                                         "insert it again and run the reset at once; nothing was reset"));
    case FIDO_ERR_ACTION_TIMEOUT:
    case FIDO_ERR_USER_ACTION_TIMEOUT:
        return context.fail(kExitNoTouch, OmbrelKey::tr("no touch within 30 seconds; nothing was reset"));
    default:
        return context.fail(fidoExitCode(result), OmbrelKey::tr("the FIDO2 authenticator was not reset: %1").arg(fidoErrorText(result)));
    }
}

}  // namespace cli

namespace cli {
namespace {

// Opens the authenticator and lists its passkeys with the PIN asked for. kExitDone, or the
// failure already reported.
int unlockPasskeys(const Context& context, FidoAccess& access, fido::PasskeySession& session) {
    // `access` and `session` belong to the caller, so the key stays open and unlocked for what
    // follows, such as a removal. The PIN is asked for and checked first, and the key is opened
    // after that.
    SecretText typed;
    int step = askSecret(context, QStringLiteral("FIDO2 PIN"), typed);
    if (step != kExitDone) return step;
    const fido::FidoPin pin(typed.data(), typed.size());
    if ((step = checkFidoPin(context, pin, QStringLiteral("FIDO2 PIN"))) != kExitDone) return step;
    if ((step = access.open()) != kExitDone) return step;
    FidoDevice& device = access.device();
    fido::AuthenticatorInfo info;
    const int read = fido::readAuthenticatorInfo(device.handle(), info);
    if (read != FIDO_OK) return context.fail(fidoExitCode(read), OmbrelKey::tr("the key did not describe itself: %1").arg(fidoErrorText(read)));
    // This check and the next come before the unlock, so a key that cannot manage passkeys or has
    // no PIN gets its own explanation and is not sent the typed PIN.
    if (!info.credentialManagement)
        return context.fail(kExitRefused, OmbrelKey::tr("this key cannot list or delete passkeys (no credential management)"));
    if (!fido::clientPinSet(&device))
        return context.fail(kExitRefused, OmbrelKey::tr("no FIDO2 PIN is set, so no passkey can be listed: set one with fido2 set-pin"));
    const int result = session.unlock(&device, pin);
    if (result != FIDO_OK) return failPin(context, device, result);
    return kExitDone;
}

QJsonObject passkeyJson(const fido::Passkey& passkey) {
    // Ids are bytes and go out as lower-case hexadecimal, the form deletePasskey takes: the bytes
    // 01 AB become "01ab". A protection of 0 or less is written as null, not as a number.
    return QJsonObject{{QStringLiteral("rpId"), passkey.rpId},
                       {QStringLiteral("rpName"), passkey.rpName},
                       {QStringLiteral("userName"), passkey.userName},
                       {QStringLiteral("displayName"), passkey.displayName},
                       {QStringLiteral("userId"), QString::fromLatin1(passkey.userId.toHex())},
                       {QStringLiteral("credentialId"), QString::fromLatin1(passkey.credentialId.toHex())},
                       {QStringLiteral("protection"), passkey.protection > 0 ? QJsonValue(passkey.protection) : QJsonValue()}};
}

}  // namespace

int listPasskeys(const Context& context, const QStringList&) {
    FidoAccess access(context);
    fido::PasskeySession session;
    const int step = unlockPasskeys(context, access, session);
    if (step != kExitDone) return step;
    // A reference into `session`, not a copy, so it is valid only as long as the session declared
    // above.
    const fido::PasskeyListing& listing = session.listing();
    if (context.options().json) {
        QJsonArray passkeys;
        for (const fido::Passkey& passkey : listing.passkeys) passkeys.append(passkeyJson(passkey));
        // A negative `remaining` means that no number is known and becomes null; 0 is a real
        // answer, a full key, and stays 0. The text output keeps the same distinction by leaving
        // its last line out.
        printJson(context, QJsonObject{{QStringLiteral("passkeys"), passkeys},
                                       {QStringLiteral("remaining"),
                                        listing.remaining >= 0 ? QJsonValue(static_cast<qint64>(listing.remaining)) : QJsonValue()}});
        return kExitDone;
    }
    if (listing.passkeys.empty()) context.say(OmbrelKey::tr("No passkeys on this key."));
    for (const fido::Passkey& passkey : listing.passkeys) {
        const QString protection = fido::protectionText(passkey.protection);
        // The three values go into one arg() call, which fills the places in a single pass, so a
        // "%2" inside a site's name stays as it is; chained calls would replace it. Names stored
        // on the key may hold control characters, which are escaped before they reach the
        // terminal. An empty user name gives way to the display name.
        context.say(QStringLiteral("%1  %2  %3").arg(QString::fromLatin1(passkey.credentialId.toHex()), escapeControls(passkey.rpId),
                                                     escapeControls(passkey.userName.isEmpty() ? passkey.displayName : passkey.userName))
                    + (protection.isEmpty() ? QString() : OmbrelKey::tr("  (protection: %1)").arg(protection)));
    }
    if (listing.remaining >= 0) context.say(OmbrelKey::tr("Room for %1 more.").arg(listing.remaining));
    return kExitDone;
}

int deletePasskey(const Context& context, const QStringList& args) {
    const QString id = args.value(0).trimmed().toLower();
    // fromHex skips characters that are not hexadecimal, so the bytes are turned back and compared
    // with the input. "abzz" comes back as "ab" and "abc" as "0abc", and both are refused.
    // Lower-casing comes first because toHex writes lower case. A missing argument gives an empty
    // id, refused as well.
    const QByteArray wanted = QByteArray::fromHex(id.toLatin1());
    if (id.isEmpty() || wanted.toHex() != id.toLatin1())
        return context.fail(kExitUsage, OmbrelKey::tr("'%1' is no credential id: give it in hexadecimal as fido2 passkeys lists it").arg(args.value(0)));
    FidoAccess access(context);
    fido::PasskeySession session;
    int step = unlockPasskeys(context, access, session);
    if (step != kExitDone) return step;
    // Points into the session's listing. The whole id has to match; a beginning of one finds
    // nothing.
    const fido::Passkey* found = nullptr;
    for (const fido::Passkey& passkey : session.listing().passkeys)
        if (passkey.credentialId == wanted) found = &passkey;
    if (found == nullptr) return context.fail(kExitRefused, OmbrelKey::tr("no passkey with id %1 on this key; nothing was deleted").arg(id));
    const QString who = escapeControls(found->userName.isEmpty() ? found->displayName : found->userName);
    step = confirm(context, OmbrelKey::tr("Delete the passkey of %1 for %2? It cannot be undone.").arg(who, escapeControls(found->rpId)),
                   OmbrelKey::tr("deleting a passkey"));
    if (step != kExitDone) return step;
    // Copied, like `who`, before the removal, so that the closing message does not read through
    // `found` once remove() has worked on the session.
    const QString site = escapeControls(found->rpId);
    // The session unlocked above does the removal, so the PIN is not asked for a second time.
    const int result = session.remove(&access.device(), id);
    if (result != FIDO_OK) return context.fail(fidoExitCode(result), OmbrelKey::tr("the passkey was not deleted: %1").arg(fidoErrorText(result)));
    context.say(OmbrelKey::tr("Passkey of %1 for %2 deleted.").arg(who, site));
    return kExitDone;
}

}  // namespace cli
