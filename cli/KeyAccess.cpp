/*
 * Finds the connected keys through PC/SC, picks one of them and holds the connection that the
 * commands then work through. The reader list and the card connections go through one watched
 * PC/SC object that keeps a failure, so a caller can run several exchanges and ask unreachable()
 * once afterwards. chooseKey() runs listKeys() itself and must have succeeded before chosen(),
 * card() or readSlot() is used. Failures are reported here and come back as exit codes, so callers
 * just pass the code on.
 */
#include "KeyAccess.h"

#include "StatusWord.h"
#include "TokenIdentity.h"

#include <QStringList>

namespace cli {
namespace {

// Both results get the hint to start the service instead of PC/SC's own error text. The check is
// made after establishing the context and again after listing, because the service can go away in
// between.
bool serviceGone(LONG result) { return result == SCARD_E_NO_SERVICE || result == SCARD_E_SERVICE_STOPPED; }

QString stoppedAnswering(LONG failure) {
    return OmbrelKey::tr("the key stopped answering: %1").arg(pcscErrorText(failure));
}

QString serviceDown() {
    return OmbrelKey::tr("the smart-card service (pcscd) is not running; start it, e.g. sudo systemctl start pcscd.socket");
}

}  // namespace

KeyAccess::KeyAccess(const Context& context) : context_(context), watched_(context.pcsc()), readers_(watched_) {}

KeyAccess::~KeyAccess() {
    // The card goes first because its connection was made with the context readers_ holds. There
    // is no card when chooseKey() did not run or did not succeed.
    if (card_) card_->releaseCard();
    card_.reset();
    readers_.release();
}

int KeyAccess::listKeys() {
    readers_.establishContext();
    const LONG established = readers_.lastResult();
    if (serviceGone(established)) return context_.fail(kExitUnreachable, serviceDown());
    if (established != SCARD_S_SUCCESS)
        return context_.fail(kExitUnreachable,
                             OmbrelKey::tr("the smart-card service cannot be used: %1").arg(pcscErrorText(established)));
    const LONG listed = readers_.refresh();
    if (serviceGone(listed)) return context_.fail(kExitUnreachable, serviceDown());
    // Having no reader is not an error here: keys_ stays empty, and the caller decides what that
    // means.
    if (listed != SCARD_S_SUCCESS && listed != SCARD_E_NO_READERS_AVAILABLE)
        return context_.fail(kExitUnreachable,
                             OmbrelKey::tr("the smart-card readers cannot be listed: %1").arg(pcscErrorText(listed)));

    keys_.clear();
    for (const std::string& name : readers_.names()) {
        if (!isKeyReaderName(name)) continue;
        CardConnection card(watched_, readers_.context(), name);
        // Clears the record before each read, so the failure stored below belongs to this key and
        // not to the one read before it. A key that fails still gets an entry, with an empty
        // serial.
        watched_.forget();
        const identity::SerialNumberAnswer answer = identity::readSerialNumberAnswer(card);
        keys_.push_back({QString::fromStdString(name), answer.serial, answer.statusWord, watched_.failure()});
    }
    // The failures now stand in the entries; left in watched_, one bad key would make
    // unreachable() true for a healthy one chosen later.
    watched_.forget();
    return kExitDone;
}

int KeyAccess::chooseKey() {
    const int listed = listKeys();
    if (listed != kExitDone) return listed;
    QStringList serials;
    for (const KeyReader& key : keys_) serials << (key.serial.isEmpty() ? OmbrelKey::tr("(unreadable)") : key.serial);

    // The comparison below is exact, so typed text is trimmed and put in upper case first: " ab12
    // " finds the key "AB12".
    const QString wanted = context_.options().serial.trimmed().toUpper();
    if (keys_.isEmpty()) return context_.fail(kExitNoKey, OmbrelKey::tr("no key found: plug in a key"));
    if (!wanted.isEmpty()) {
        for (int i = 0; i < keys_.size(); ++i)
            if (keys_[i].serial == wanted) chosen_ = i;
        if (chosen_ < 0)
            return context_.fail(kExitNoKey, OmbrelKey::tr("no key with serial %1 (connected: %2)")
                                                 .arg(wanted, serials.join(QStringLiteral(", "))));
    } else if (keys_.size() > 1) {
        return context_.fail(kExitNoKey, OmbrelKey::tr("%1 keys are connected (%2): choose one with --serial")
                                             .arg(QString::number(keys_.size()), serials.join(QStringLiteral(", "))));
    } else {
        chosen_ = 0;
    }
    card_ = std::make_unique<CardConnection>(watched_, readers_.context(), chosen().reader.toStdString());
    // What the person chose is the key with this serial number, not whatever key is in
    // its reader when the change is made.
    identity::expectKey(*card_, chosen().serial);
    return kExitDone;
}

int KeyAccess::readSlot(SlotCertificates& cells, int keyRef, certs::SlotContent& content) {
    content = certs::reloadSlot(card_.get(), cells, keyRef, [] {});
    // Asked before the content is judged, so a broken exchange or a swapped key gets its own
    // message. kSlotUnreachable without either means that only the PIV application stayed silent.
    if (unreachable()) return failUnreachable();
    if (content == certs::kSlotUnreachable)
        return context_.fail(kExitUnreachable, OmbrelKey::tr("the key's PIV application did not answer"));
    return kExitDone;
}

void KeyAccess::forgetFailures() {
    // unreachable() is true for either record, so both are cleared.
    watched_.forget();
    if (card_) card_->setOtherKey(false);
}

int KeyAccess::failUnreachable() const {
    // A PC/SC failure outranks another key in the reader. unreachableText() tests the same
    // condition, which keeps the exit code and the words in step.
    return context_.fail(!watched_.failed() && otherKey() ? kExitNoKey : kExitUnreachable, unreachableText());
}

int KeyAccess::explainMissingSerial(QString& why) const {
    const KeyReader& key = chosen();
    if (key.serialFailure != SCARD_S_SUCCESS) return context_.fail(kExitUnreachable, stoppedAnswering(key.serialFailure));
    const StatusWord answered{static_cast<std::uint8_t>(key.serialStatusWord >> 8),
                              static_cast<std::uint8_t>(key.serialStatusWord & 0xFF)};
    // The serial is missing, so a success status can only mean too little data came. Any other
    // status is shown as four hex digits: 0x6a82 is split into 0x6A and 0x82 above and printed as
    // "6A82".
    why = key.serialStatusWord == 0 || answered.ok()
              ? OmbrelKey::tr("not told by the key (its answer was too short)")
              : OmbrelKey::tr("not told by the key (it answered %1)")
                    .arg(QStringLiteral("%1").arg(key.serialStatusWord, 4, 16, QLatin1Char('0')).toUpper());
    return kExitDone;
}

QString KeyAccess::unreachableText() const {
    if (!watched_.failed() && otherKey())
        return OmbrelKey::tr("the key in the reader is not the key chosen (serial %1): another key was put in its "
                             "place; nothing was changed")
            .arg(chosen().serial.isEmpty() ? OmbrelKey::tr("(unreadable)") : chosen().serial);
    return stoppedAnswering(watched_.failure());
}

}  // namespace cli
