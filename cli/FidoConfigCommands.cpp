// The key's FIDO2 settings of CTAP 2.1: the minimum PIN length, a forced PIN change and
// always-on verification, shown and changed through libfido2.
#include "AuthenticatorConfig.h"
#include "Commands.h"
#include "FidoAccess.h"
#include "FidoOperations.h"
#include "Interaction.h"

#include <QJsonObject>

namespace cli {
namespace {

constexpr int kConfigLabelWidth = 21;   // the labels' column of fido2 config, at least

// The key opened and its description read: kExitDone, or the failure already reported.
int openAndDescribe(const Context& context, FidoAccess& access, fido::AuthenticatorInfo& info) {
    // `info` may be used only after kExitDone. The key stays open in the caller's `access`, and
    // the commands run their change on that same device.
    const int step = access.open();
    if (step != kExitDone) return step;
    const int read = fido::readAuthenticatorInfo(access.device().handle(), info);
    if (read != FIDO_OK)
        return context.fail(fidoExitCode(read), OmbrelKey::tr("the key did not describe itself: %1").arg(fidoErrorText(read)));
    return kExitDone;
}

// Asks for the FIDO2 PIN when the key has one (a key without one asks none). kExitDone, or
// the failure already reported.
int askPinIfSet(const Context& context, FidoAccess& access, SecretText& typed) {
    // Without a PIN on the key, `typed` stays empty and kExitDone is returned all the same, so a
    // caller cannot tell from the status whether something was typed. changeSetting asks the key
    // itself.
    if (!fido::clientPinSet(&access.device())) return kExitDone;
    return askSecret(context, QStringLiteral("FIDO2 PIN"), typed);
}

// What the key answered to a change of a setting.
int failSetting(const Context& context, FidoDevice& device, int result) {
    // PIN refusals go first, as in failPin, because they read the same for every command. The
    // switch below words the rest for a setting.
    const int refused = failPinRefusal(context, device, result);
    if (refused != kNotPinRefusal) return refused;
    switch (result) {
    // In failPin the same code means that a new PIN was turned down. No new PIN is sent here, so
    // the reason is a PIN change still due on the key.
    case FIDO_ERR_PIN_POLICY_VIOLATION:
        return context.fail(kExitRefused, OmbrelKey::tr("the FIDO2 PIN must be changed before the key is used: change it with "
                                                         "fido2 change-pin; nothing was changed"));
    case FIDO_ERR_PIN_REQUIRED:
        return context.fail(kExitRefused, OmbrelKey::tr("the key asks for a FIDO2 PIN for every change: set one with fido2 set-pin"));
    case FIDO_ERR_PIN_NOT_SET:
        return context.fail(kExitRefused, OmbrelKey::tr("no FIDO2 PIN is set, so none can be changed: set one with fido2 set-pin"));
    case FIDO_ERR_UNSUPPORTED_OPTION:
        return context.fail(kExitRefused, OmbrelKey::tr("this key does not offer this setting"));
    default:
        return context.fail(fidoExitCode(result), OmbrelKey::tr("the setting was not changed: %1").arg(fidoErrorText(result)));
    }
}

// Runs one change with the PIN asked for (when the key has one), then tells what was done.
template <typename Change>
int changeSetting(const Context& context, FidoAccess& access, Change change, const QString& done) {
    // `change` is called with the PIN, or with null for a key that has none, and gives back a
    // libfido2 result. It runs before this function returns, so the callers' lambdas may capture
    // their locals by reference.
    SecretText typed;
    int step = askPinIfSet(context, access, typed);
    if (step != kExitDone) return step;
    const bool pinSet = fido::clientPinSet(&access.device());
    const fido::FidoPin pin(typed.data(), typed.size());
    // The check is skipped for a key without a PIN, where `typed` is empty and there is nothing to
    // send.
    if (pinSet && (step = checkFidoPin(context, pin, QStringLiteral("FIDO2 PIN"))) != kExitDone) return step;
    // The pointer is to a local and valid only during the call, so `change` must not keep it.
    const int result = change(pinSet ? &pin : nullptr);
    if (result != FIDO_OK) return failSetting(context, access.device(), result);
    context.say(done);
    return kExitDone;
}

QString onOff(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }

}  // namespace

int showFidoConfig(const Context& context, const QStringList&) {
    FidoAccess access(context);
    fido::AuthenticatorInfo info;
    const int step = openAndDescribe(context, access, info);
    if (step != kExitDone) return step;
    const fido::ConfigOffer offer = fido::configOffer(info);
    // The option has three states, which two flags keep apart. Absent gives null in the JSON and
    // "not supported" in the text, True gives true and "on", and anything else gives false and
    // "off".
    const bool reportsAlwaysUv = info.alwaysUv != fido::AuthenticatorInfo::Option::Absent;
    const bool alwaysUv = info.alwaysUv == fido::AuthenticatorInfo::Option::True;
    if (context.options().json) {
        // A minimum length of 0 means that the key reported none and is written as null. The three
        // "can" fields come from configOffer and tell what may be changed, not what is set now.
        printJson(context, QJsonObject{
                               {QStringLiteral("minPinLength"),
                                info.minPinLength > 0 ? QJsonValue(static_cast<qint64>(info.minPinLength)) : QJsonValue()},
                               {QStringLiteral("forcePinChange"), info.forcePinChange},
                               {QStringLiteral("alwaysUv"), reportsAlwaysUv ? QJsonValue(alwaysUv) : QJsonValue()},
                               {QStringLiteral("canSetMinPinLength"), offer.minPinLength},
                               {QStringLiteral("canForcePinChange"), offer.forcePinChange},
                               {QStringLiteral("canSetAlwaysUv"), offer.alwaysUv}});
        return kExitDone;
    }
    const QString minimumLabel = OmbrelKey::tr("Minimum PIN length"), changeLabel = OmbrelKey::tr("PIN change required"),
                  alwaysLabel = OmbrelKey::tr("Always require PIN"), offeredLabel = OmbrelKey::tr("Can be changed");
    const LabelColumn column({minimumLabel, changeLabel, alwaysLabel, offeredLabel}, kConfigLabelWidth);
    context.say(column.line(minimumLabel, info.minPinLength > 0 ? QString::number(info.minPinLength)
                                                                                    : OmbrelKey::tr("not reported")));
    context.say(column.line(changeLabel, info.forcePinChange ? QStringLiteral("yes") : QStringLiteral("no")));
    context.say(column.line(alwaysLabel, reportsAlwaysUv ? onOff(alwaysUv) : OmbrelKey::tr("not supported")));
    // Built from the same offer that the changing commands test before they send anything. A key
    // offering the length and always-uv shows "min-pin-length, always-uv"; an empty list is put in
    // words.
    QStringList offered;
    if (offer.minPinLength) offered << QStringLiteral("min-pin-length");
    if (offer.forcePinChange) offered << QStringLiteral("force-pin-change");
    if (offer.alwaysUv) offered << QStringLiteral("always-uv");
    context.say(column.line(offeredLabel, offered.isEmpty() ? OmbrelKey::tr("nothing (a key older than CTAP 2.1)")
                                                                                : offered.join(QStringLiteral(", "))));
    return kExitDone;
}

int setFidoMinPinLength(const Context& context, const QStringList& args) {
    bool number = false;
    // toUInt clears `number` for an empty text, letters, a minus sign or a value too large for
    // uint. A missing argument arrives as empty text and so ends in the usage message, before the
    // key is opened.
    const uint length = args.value(0).toUInt(&number);
    if (!number || length < fido::kMinPinCharacters || length > fido::kMaxMinPinLength)
        return context.fail(kExitUsage, OmbrelKey::tr("the minimum PIN length must be a number from 4 to 63, not '%1'").arg(args.value(0)));
    FidoAccess access(context);
    fido::AuthenticatorInfo info;
    const int step = openAndDescribe(context, access, info);
    if (step != kExitDone) return step;
    if (!fido::configOffer(info).minPinLength)
        return context.fail(kExitRefused, OmbrelKey::tr("this key does not let the minimum PIN length be changed"));
    // Only a lower value is stopped here. With a minimum of 6 on the key, 5 is refused and nothing
    // is sent, while 6 and 8 go on to the key.
    if (length < info.minPinLength)
        return context.fail(kExitRefused, OmbrelKey::tr("the minimum PIN length can only be raised: it is %1 now; nothing was sent")
                                              .arg(info.minPinLength));
    const int done = changeSetting(
        context, access, [&](const fido::FidoPin* pin) { return fido::raiseMinPinLength(&access.device(), length, pin); },
        OmbrelKey::tr("Minimum PIN length set to %1.").arg(length));
    if (done != kExitDone) return done;
    // `info` dates from before the change, so the key is described again: a PIN shorter than the
    // new minimum makes it demand a new one. If this read fails, the hint is left out and the
    // command still succeeds, since the setting has been made.
    fido::AuthenticatorInfo after;
    if (fido::readAuthenticatorInfo(access.device().handle(), after) == FIDO_OK && after.forcePinChange)
        context.say(OmbrelKey::tr("The FIDO2 PIN must now be changed before the key is used (fido2 change-pin)."));
    return kExitDone;
}

int forceFidoPinChange(const Context& context, const QStringList&) {
    FidoAccess access(context);
    fido::AuthenticatorInfo info;
    int step = openAndDescribe(context, access, info);
    if (step != kExitDone) return step;
    if (!fido::configOffer(info).forcePinChange)
        return context.fail(kExitRefused, OmbrelKey::tr("this key cannot ask for a new PIN"));
    // Tested before the question, so that nobody confirms a change that cannot happen. The PIN
    // itself is asked for after the confirmation, inside changeSetting.
    if (!fido::clientPinSet(&access.device()))
        return context.fail(kExitRefused, OmbrelKey::tr("no FIDO2 PIN is set, so none can be changed: set one with fido2 set-pin"));
    step = confirm(context,
                   OmbrelKey::tr("Force a PIN change? The key then takes nothing with its PIN until its holder has set a new one."),
                   OmbrelKey::tr("forcing a PIN change"));
    if (step != kExitDone) return step;
    return changeSetting(
        context, access, [&](const fido::FidoPin* pin) { return fido::forcePinChange(&access.device(), pin); },
        OmbrelKey::tr("The FIDO2 PIN must be changed before the key is used again."));
}

int setFidoAlwaysUv(const Context& context, const QStringList& args) {
    // Lower-cased, so "ON" is taken as "on". A missing argument becomes empty text, matches
    // neither word and ends in the usage message.
    const QString wanted = args.value(0).toLower();
    if (wanted != QLatin1String("on") && wanted != QLatin1String("off"))
        return context.fail(kExitUsage, OmbrelKey::tr("always-uv takes on or off, not '%1'").arg(args.value(0)));
    // With the two words checked above, anything that is not "on" must be "off" here.
    const bool on = wanted == QLatin1String("on");
    FidoAccess access(context);
    fido::AuthenticatorInfo info;
    const int step = openAndDescribe(context, access, info);
    if (step != kExitDone) return step;
    if (!fido::configOffer(info).alwaysUv)
        return context.fail(kExitRefused, OmbrelKey::tr("this key cannot be set to always require the PIN"));
    // The state the key reported is not compared with `on`, so a request for the state it already
    // has is passed on to fido::setAlwaysUv too.
    return changeSetting(
        context, access, [&](const fido::FidoPin* pin) { return fido::setAlwaysUv(&access.device(), on, pin); },
        on ? OmbrelKey::tr("Always require PIN: on. Every sign-in now needs the FIDO2 PIN.")
           : OmbrelKey::tr("Always require PIN: off."));
}

}  // namespace cli
