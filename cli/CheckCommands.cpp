// The two checks: the connection doctor (why no key is found) and the key's health (what
// needs attention on the key chosen). Both only look: no PIN or PUK try is used, no secret
// is asked for, nothing is written.
#include "BuildSettings.h"
#include "Commands.h"
#include "ControlEscape.h"
#include "ConnectionDoctor.h"
#include "FidoAccess.h"
#include "FidoOperations.h"
#include "KeyAccess.h"
#include "KeyHealth.h"
#include "Slots.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

#include <unistd.h>

namespace cli {
namespace {

constexpr int kLabelWidth = 16;   // the labels' column, at least

// A fix of several lines, each indented; names in it (readers, programs) may come from
// outside, so each line is printed with its control characters escaped.
QString indented(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) line = QStringLiteral("    ") + escapeControls(line);
    return lines.join(QLatin1Char('\n'));
}

// The FIDO2 side's answer to "is a PIN set", or why it was not asked.
struct FidoPinState {
    std::optional<bool> pinSet;
    QString device;
    QString notChecked;
};

// The FIDO2 side belongs to the chosen key only when it is clear which device that is:
// the one --device names, or the only one when a single key is connected (HID tells no
// card serial). A device the person named but that cannot be opened is an error.
int askFidoPin(const Context& context, int cardKeys, FidoPinState& state) {
    const bool named = !context.options().device.isEmpty();
    if (!named && cardKeys > 1) {
        state.notChecked = OmbrelKey::tr("several keys are connected: name this key's FIDO2 device with --device");
        return kExitDone;
    }
    FidoAccess fido(context);
    QString why;
    const int opened = fido.tryOpen(why);
    if (opened != kExitDone) {
        if (named) return context.fail(opened, why);
        state.notChecked = why;
        return kExitDone;
    }
    state.pinSet = fido::clientPinSet(&fido.device());
    state.device = QString::fromLocal8Bit(fido.device().devicePath());
    return kExitDone;
}

// The command that mends an item.
QString mendingCommand(const health::Item& item) {
    const QString slot = item.keyId != 0 ? slotId(item.keyId) : QString();
    switch (item.kind) {
    case health::Item::Kind::FactoryManagementKey: return QStringLiteral("ombrel-key piv change-management-key");
    case health::Item::Kind::NoFidoPin: return QStringLiteral("ombrel-key fido2 set-pin");
    case health::Item::Kind::PinBlocked: return QStringLiteral("ombrel-key piv unblock-pin");
    case health::Item::Kind::FewPinTries: return OmbrelKey::tr("ombrel-key piv change-pin (the right PIN restores the tries)");
    case health::Item::Kind::CertificateExpired:
    case health::Item::Kind::CertificateExpiringSoon:
        return OmbrelKey::tr("ombrel-key piv generate %1, or piv import %1 FILE").arg(slot);
    case health::Item::Kind::CertificateWithoutKey:
        return OmbrelKey::tr("ombrel-key piv generate %1 (a new key with its certificate), or piv delete %1").arg(slot);
    }
    return {};
}

}  // namespace

int runDoctor(const Context& context, const QStringList&) {
    const KeyUsbIds ids = keyUsbIds();
    const doctor::Environment env{context.pcsc(), context.hid(), ids.vendor, ids.product, "/proc",
                                  static_cast<int>(getpid()), doctor::pcscdInstalled};
    const std::vector<doctor::Finding> findings = doctor::diagnose(env);
    if (context.options().json) {
        QJsonArray list;
        for (const doctor::Finding& f : findings)
            list.append(QJsonObject{{QStringLiteral("kind"), doctor::kindName(f.kind)},
                                    {QStringLiteral("title"), f.englishTitle},
                                    {QStringLiteral("fix"), f.englishFix}});
        printJson(context, QJsonObject{{QStringLiteral("findings"), list}});
        return kExitDone;
    }
    for (std::size_t i = 0; i < findings.size(); ++i) {
        if (i > 0) context.say(QString());
        context.say(escapeControls(findings[i].title));
        context.say(indented(findings[i].fix));
    }
    return kExitDone;
}

int checkHealth(const Context& context, const QStringList&) {
    KeyAccess access(context);
    const int chosen = access.chooseKey();
    if (chosen != kExitDone) return chosen;
    FidoPinState fido;
    const int asked = askFidoPin(context, access.keys().size(), fido);
    if (asked != kExitDone) return asked;

    health::Inputs in;
    in.card = &access.card();
    in.fidoPinSet = fido.pinSet;
    in.factoryManagementKey = QString::fromLatin1(buildsettings::kDefaultManagementKey);
    in.now = QDateTime::currentDateTimeUtc();
    // The module leaves out what it could not read; a key that stopped answering is an error.
    std::vector<health::Item> notes;
    const std::vector<health::Item> items = health::check(in, &notes);
    if (access.unreachable()) return access.failUnreachable();

    if (context.options().json) {
        const auto listOf = [](const std::vector<health::Item>& found) {
            QJsonArray list;
            for (const health::Item& item : found) {
                QJsonObject entry{{QStringLiteral("kind"), health::kindName(item.kind)},
                                  {QStringLiteral("slot"), item.keyId != 0 ? QJsonValue(slotId(item.keyId)) : QJsonValue()},
                                  {QStringLiteral("text"), item.englishText + health::englishKeyNote(item)}};
                // A slot's certificate: the kind of its key and where it was made (here: unknown).
                if (item.keyId != 0) {
                    entry.insert(QStringLiteral("keyType"), item.keyType.isEmpty() ? QJsonValue() : QJsonValue(item.keyType));
                    entry.insert(QStringLiteral("keyOrigin"), certs::keyOriginReadable(item.keyOrigin).english);
                }
                list.append(entry);
            }
            return list;
        };
        // "notes": what is shown and needs nothing, a retired slot's certificate past its end.
        printJson(context, QJsonObject{{QStringLiteral("serial"), access.chosen().serial},
                                       {QStringLiteral("fidoChecked"), fido.pinSet.has_value()},
                                       {QStringLiteral("items"), listOf(items)},
                                       {QStringLiteral("notes"), listOf(notes)}});
        return kExitDone;
    }
    const QString serialLabel = OmbrelKey::tr("Serial number"), fidoLabel = QStringLiteral("FIDO2");
    const LabelColumn column({serialLabel, fidoLabel}, kLabelWidth);
    context.say(column.line(serialLabel, access.chosen().serial));
    context.say(column.line(fidoLabel, fido.pinSet ? OmbrelKey::tr("checked (%1)").arg(fido.device)
                                                   : OmbrelKey::tr("not checked (%1)").arg(fido.notChecked)));
    if (items.empty()) context.say(OmbrelKey::tr("Nothing needs attention."));
    for (const health::Item& item : items) {
        context.say(QStringLiteral("- ") + item.text + health::keyNote(item));
        context.say(OmbrelKey::tr("    fix: %1").arg(mendingCommand(item)));
    }
    for (const health::Item& note : notes)
        context.say(OmbrelKey::tr("note: %1").arg(note.text + health::keyNote(note)));
    return kExitDone;
}

}  // namespace cli
