// The read commands of the smart-card side: list, info, piv info.
#include "CertificateText.h"
#include "Commands.h"
#include "ControlEscape.h"
#include "FidoAccess.h"
#include "KeyAccess.h"
#include "OtpWriter.h"
#include "PivApplet.h"
#include "PivCredentials.h"
#include "PivRecovery.h"
#include "RetiredSlots.h"
#include "SlotOperations.h"
#include "Slots.h"
#include "TokenIdentity.h"

#include <QJsonArray>

#include <algorithm>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {
namespace {

constexpr int kLabelWidth = 16;   // the labels' column, at least

// Tells whether the PIV application can be selected. A failed connection also gives false, so the
// caller must check unreachable() afterwards to tell a lost key from one without PIV.
bool pivAnswers(CardConnection& card) {
    if (card.connectShared() != SCARD_S_SUCCESS) return false;
    bool answers = false;
    {
        // The inner block ends the applet's life while the card is still connected; the disconnect
        // must come after it.
        piv::PivApplet applet(card);
        answers = applet.pivSelectApplet() == 0;
    }
    card.disconnectLeave();
    return answers;
}

// The key can tell of a blocked reference in two ways, as a state of its own or as a count of
// zero. Both are treated alike in the text and the JSON.
bool isBlocked(const piv::ReferenceStatus& status) {
    return status.kind == piv::ReferenceStatus::Kind::Blocked ||
           (status.kind == piv::ReferenceStatus::Kind::Tries && status.tries == 0);
}

// The tries left as the key tells them; nothing when it does not.
QJsonValue triesJson(const piv::ReferenceStatus& status) {
    // Blocked is tested first, since that state may come without a count. Three tries left give 3,
    // blocked gives 0, and an untold count gives null, so a script can tell "unknown" from "none
    // left".
    if (isBlocked(status)) return 0;
    return status.kind == piv::ReferenceStatus::Kind::Tries ? QJsonValue(status.tries) : QJsonValue();
}

// Callers test isBlocked() first: for the Blocked kind this would say that the key did not tell.
QString triesText(const piv::ReferenceStatus& status) {
    return status.kind == piv::ReferenceStatus::Kind::Tries ? QString::number(status.tries)
                                                            : OmbrelKey::tr("not told by the key");
}

}  // namespace

// Prints an array or an object. A value of another type would come out as an empty object, because
// toObject() returns one for it.
void printJson(const Context& context, const QJsonValue& value) {
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    // Qt writes C0 controls inside strings as \u escapes but DEL and C1 as they are; they are
    // escaped the same way here (they can stand only inside strings), so no text from outside
    // reaches a terminal as a control character.
    const QString text = QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (isControlCharacter(c.unicode()) && c != QLatin1Char('\n'))
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    context.console().out(shown);
}

// Finding no key is a success here, unlike in chooseKey(): the JSON has an empty array and the
// text says so in a line. An unreadable serial is an empty string in the JSON and "(unreadable)"
// in the text.
int listKeys(const Context& context, const QStringList&) {
    KeyAccess access(context);
    const int listed = access.listKeys();
    if (listed != kExitDone) return listed;
    if (context.options().json) {
        QJsonArray keys;
        for (const KeyReader& key : access.keys())
            keys.append(QJsonObject{{QStringLiteral("serial"), key.serial}, {QStringLiteral("reader"), key.reader}});
        printJson(context, QJsonObject{{QStringLiteral("keys"), keys}});
        return kExitDone;
    }
    if (access.keys().isEmpty()) context.say(OmbrelKey::tr("No key connected."));
    for (const KeyReader& key : access.keys())
        context.say(QStringLiteral("%1  %2").arg(key.serial.isEmpty() ? OmbrelKey::tr("(unreadable)") : key.serial,
                                                 escapeControls(key.reader)));
    return kExitDone;
}

// Shows what the chosen key says about itself and which applications answer. All the reads come
// before the first output, so a key lost on the way leaves an error and not half a report.
int showInfo(const Context& context, const QStringList&) {
    KeyAccess access(context);
    const int chosen = access.chooseKey();
    if (chosen != kExitDone) return chosen;
    // A serial number the key would not tell is shown as such, as the other reads are; a key
    // that stopped answering is an error.
    QString serialText = access.chosen().serial;
    if (serialText.isEmpty()) {
        // Fills serialText with the reason, for the text output only. The JSON takes key.serial,
        // which stays empty.
        const int explained = access.explainMissingSerial(serialText);
        if (explained != kExitDone) return explained;
    }
    CardConnection& card = access.card();
    const QString version = identity::readVersion(card);
    const int modelType = identity::readModelType(card, 0);
    const bool piv = pivAnswers(card);
    const bool otp = otp::applicationAnswers(&card);
    // One check covers the version, model, PIV and OTP reads above, since a failure stays
    // recorded. Without it a key pulled out midway would be shown as one whose applications do not
    // answer.
    if (access.unreachable()) return access.failUnreachable();
    FidoAccess fido(context);
    const bool fido2 = !fido.listDevices().isEmpty();

    const KeyReader& key = access.chosen();
    if (context.options().json) {
        printJson(context, QJsonObject{
                               {QStringLiteral("serial"), key.serial},
                               {QStringLiteral("version"), version},
                               {QStringLiteral("model"), identity::modelName(modelType)},
                               {QStringLiteral("modelType"), modelType},
                               {QStringLiteral("reader"), key.reader},
                               {QStringLiteral("applications"),
                                QJsonObject{{QStringLiteral("piv"), piv},
                                            {QStringLiteral("otp"), otp},
                                            {QStringLiteral("fido2"), fido2}}},
                           });
        return kExitDone;
    }
    QStringList applications;
    if (piv) applications << QStringLiteral("PIV");
    if (otp) applications << QStringLiteral("OTP");
    if (fido2) applications << QStringLiteral("FIDO2");
    const QString serialLabel = OmbrelKey::tr("Serial number"), versionLabel = OmbrelKey::tr("Version"),
                  modelLabel = OmbrelKey::tr("Model"), readerLabel = OmbrelKey::tr("Reader"),
                  applicationsLabel = OmbrelKey::tr("Applications");
    // The column is given all the labels beforehand, because their translated lengths differ and
    // the values should still line up.
    const LabelColumn column({serialLabel, versionLabel, modelLabel, readerLabel, applicationsLabel}, kLabelWidth);
    context.say(column.line(serialLabel, serialText));
    context.say(column.line(versionLabel, escapeControls(version)));
    context.say(column.line(modelLabel, identity::modelName(modelType)));
    context.say(column.line(readerLabel, escapeControls(key.reader)));
    context.say(column.line(applicationsLabel, applications.isEmpty() ? OmbrelKey::tr("none answers")
                                                                      : applications.join(QStringLiteral(", "))));
    return kExitDone;
}

// Shows the PIN and PUK tries and what each slot holds. One pass over the slots builds both the
// JSON and the text lines, and nothing is printed until the last slot was read.
int showPivInfo(const Context& context, const QStringList&) {
    KeyAccess access(context);
    const int chosen = access.chooseKey();
    if (chosen != kExitDone) return chosen;
    CardConnection& card = access.card();
    // VERIFY without data: a status query that never uses up a try.
    const piv::ReferenceStatus pin = piv::queryReferenceStatus(&card, piv::kPinRef);
    const piv::ReferenceStatus puk = piv::queryReferenceStatus(&card, piv::kPukRef);
    // Must come before the two states are used: after a lost connection they would read as counts
    // the key did not tell.
    if (access.unreachable()) return access.failUnreachable();

    // The retired slots read are those the Key History names; a key that keeps it to
    // itself is read as one whose retired slots are empty.
    const auto history = certs::readKeyHistory(&card);
    // A missing history alone is acceptable, but it could also come from a broken exchange, so the
    // connection is checked before the absence is taken at its word.
    if (access.unreachable()) return access.failUnreachable();
    const std::vector<int> namedRetired = history ? piv::onCardRetiredSlots(*history) : std::vector<int>{};

    SlotCertificates cells;
    QJsonArray slotsJson;
    QStringList lines;
    // Slots that are not retired are read each time. A retired slot the history does not name
    // keeps the preset kSlotEmpty and costs no exchange: if the history names two, only those two
    // are read. The first slot that cannot be reached ends the command.
    for (const SlotInfo& slot : allSlots()) {
        certs::SlotContent read = certs::kSlotEmpty;
        const bool named = !slot.retired() ||
                           std::find(namedRetired.begin(), namedRetired.end(), slot.keyRef) != namedRetired.end();
        if (named) {
            if (const int step = access.readSlot(cells, slot.keyRef, read); step != kExitDone) return step;
        }
        QJsonObject json{{QStringLiteral("slot"), QLatin1String(slot.id)}, {QStringLiteral("name"), QLatin1String(slot.name)}};
        // Pads the label to 36 characters so that the states line up; a longer label is not cut.
        QString line = OmbrelKey::tr("Slot %1 (%2)").arg(QLatin1String(slot.id), OmbrelKey::tr(slot.name)).leftJustified(36);
        if (read == certs::kSlotCertificate && cells.get(slot.keyRef) != nullptr) {
            const CertificateText text = describe(*cells.get(slot.keyRef));
            json.insert(QStringLiteral("state"), QStringLiteral("certificate"));
            json.insert(QStringLiteral("certificate"), toJson(text));
            line += OmbrelKey::tr("%1, expires %2").arg(text.subject, text.notAfter.left(10));
        } else if (read == certs::kSlotUnreadable) {
            // Kept apart from "empty", so an occupied slot is not mistaken for a free one. The
            // certificate member is null in both cases, which gives each slot object the same
            // members.
            json.insert(QStringLiteral("state"), QStringLiteral("unreadable"));
            json.insert(QStringLiteral("certificate"), QJsonValue());
            line += OmbrelKey::tr("certificate present but not readable");
        } else {
            json.insert(QStringLiteral("state"), QStringLiteral("empty"));
            json.insert(QStringLiteral("certificate"), QJsonValue());
            line += OmbrelKey::tr("empty");
        }
        // The JSON takes every slot, empty retired ones included. A retired slot with an
        // unreadable object therefore appears there but not among the text lines.
        slotsJson.append(json);
        // The retired slots are listed when they hold a certificate.
        if (!slot.retired() || read == certs::kSlotCertificate) lines << line;
    }

    if (context.options().json) {
        printJson(context, QJsonObject{{QStringLiteral("serial"), access.chosen().serial},
                                       {QStringLiteral("pinTriesLeft"), triesJson(pin)},
                                       {QStringLiteral("pinBlocked"), isBlocked(pin)},
                                       {QStringLiteral("pukTriesLeft"), triesJson(puk)},
                                       {QStringLiteral("pukBlocked"), isBlocked(puk)},
                                       {QStringLiteral("slots"), slotsJson}});
        return kExitDone;
    }
    const QString serialLabel = OmbrelKey::tr("Serial number"), pinLabel = OmbrelKey::tr("PIN tries left"),
                  pukLabel = OmbrelKey::tr("PUK tries left");
    const LabelColumn column({serialLabel, pinLabel, pukLabel}, kLabelWidth);
    context.say(column.line(serialLabel, access.chosen().serial));
    // Blocked is asked first, because triesText() has no words for it.
    context.say(column.line(pinLabel, isBlocked(pin) ? OmbrelKey::tr("0, blocked: unblock it with piv unblock-pin")
                                                     : triesText(pin)));
    context.say(column.line(pukLabel, isBlocked(puk) ? OmbrelKey::tr("0, blocked") : triesText(puk)));
    for (const QString& line : lines) context.say(line);
    return kExitDone;
}

}  // namespace cli
