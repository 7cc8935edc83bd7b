/*
 * Collects warnings about a key's PINs, management key and certificates, and keeps that list
 * current after later changes. check() asks the card and builds the items in a fixed order: PIV
 * PIN, management key, FIDO2 PIN, then certificates. mended(), slotInDoubt() and fidoPinRemoved()
 * edit such a list without any card access, and use the same item builders so that an item reads
 * the same either way. Each text is carried in two forms, the translated one for display and the
 * English one. A question the card does not answer gives no item, except for a slot already in
 * doubt.
 */
#include "KeyHealth.h"

#include "CardTransaction.h"
#include "Hex.h"
#include "KeyCertificates.h"
#include "PivApplet.h"
#include "PivRecovery.h"
#include "PivSession.h"
#include "Secure.h"
#include "SlotKeyCheck.h"

#include <algorithm>

namespace health {

std::optional<bool> managementKeyIs(CardConnection* card, const QString& key) {
    std::uint8_t bytes[piv::kManagementKeyLength] = {};
    // Clears the binary key on each return below. The Latin-1 copy is wiped separately, as soon as
    // it has been converted.
    WipeOnExit wipe(bytes);
    QByteArray text = key.toLatin1();
    const int n = hexToBytes(bytes, sizeof bytes, text.constData());
    secureWipe(text);
    // Text that does not give a key of full length is turned away before the card is touched, so
    // it counts as "could not ask" and not as a wrong key.
    if (n != static_cast<int>(piv::kManagementKeyLength) || card == nullptr) return std::nullopt;
    int result = -1;
    {
        // A right key unlocks the card: the transaction keeps others off it meanwhile and
        // its end resets the card, so the authority ends with this question. A key the card
        // refused unlocked nothing, and the card is left as it was for other programs (an
        // answer lost on the way may have unlocked it: that still resets).
        CardTransaction transaction(*card);
        if (!transaction.started()) return std::nullopt;
        piv::PivApplet applet(*card);
        const int selected = applet.pivSelectApplet();
        result = selected == 0 ? applet.pivAuthenticate(bytes) : selected;
        if (selected != 0 || result == 1) transaction.endWithoutReset();
    }
    // The three outcomes stay apart: 0 is an accepted key, 1 a refused one, and a negative result
    // means the question got no answer.
    if (result < 0) return std::nullopt;
    return result == 0;
}

namespace {
// Takes the untranslated literal. QT_TRANSLATE_NOOP around it only marks it for the translation
// tools and leaves the string as it is, so the English form is still at hand.
ReadableText text(const char* source) { return readable("Health", source); }

Item item(Item::Kind kind, int keyId, const ReadableText& line, const QString& page) {
    Item made{kind, keyId, line.shown, page};
    made.englishText = line.english;
    return made;
}

Item noFidoPin() { return item(Item::Kind::NoFidoPin, 0, text(QT_TRANSLATE_NOOP("Health", "No FIDO2 PIN is set")), QStringLiteral("Fido2")); }

ReadableText keyNoteText(const Item& item) {
    // Only certificate items get a key type, so this also gives the empty note for all other
    // kinds.
    if (item.keyType.isEmpty()) return {};
    if (item.keyOrigin == certs::KeyOrigin::Unknown)
        return text(QT_TRANSLATE_NOOP("Health", " (%1 key)")).arg(item.keyType);
    return text(QT_TRANSLATE_NOOP("Health", " (%1 key, %2)"))
        .arg(ReadableText{item.keyType, item.keyType}, certs::keyOriginReadable(item.keyOrigin));
}

Item certificateItem(Item::Kind kind, int keyId, const X509* cert, const certs::KeyOrigins* origins,
                     const ReadableText& line) {
    Item made = item(kind, keyId, line, QStringLiteral("PivCertificates"));
    made.keyType = certs::keyTypeText(cert);
    // Without a record of origins the place is Unknown, which makes keyNoteText leave it out.
    made.keyOrigin = origins != nullptr ? origins->originOf(keyId, cert) : certs::KeyOrigin::Unknown;
    return made;
}

Item withoutKey(int keyId, const X509* cert, const certs::KeyOrigins* origins) {
    return certificateItem(Item::Kind::CertificateWithoutKey, keyId, cert, origins,
                           text(QT_TRANSLATE_NOOP("Health", "%1 certificate has no matching private key"))
                               .arg(certs::slotNameReadable(keyId)));
}

// fidoPinRemoved() finds its insertion point with this, so a new certificate kind has to be added
// here as well.
bool isCertificateItem(Item::Kind kind) {
    return kind == Item::Kind::CertificateExpired || kind == Item::Kind::CertificateExpiringSoon ||
           kind == Item::Kind::CertificateWithoutKey;
}
}  // namespace

std::vector<Item> check(const Inputs& in, std::vector<Item>* shownOnly) {
    std::vector<Item> items;
    // Blocked is tested apart from the count of tries, so at most one PIN item arises: 2 tries
    // left give "Only 2 PIV PIN tries left", 1 gives the singular line, and 3 give nothing.
    const piv::ReferenceStatus pin = piv::queryReferenceStatus(in.card, piv::kPinRef);
    if (pin.kind == piv::ReferenceStatus::Kind::Blocked)
        items.push_back(item(Item::Kind::PinBlocked, 0, text(QT_TRANSLATE_NOOP("Health", "PIV PIN blocked: unblock it with the PUK")),
                             QStringLiteral("PivPinUnblock")));
    else if (pin.kind == piv::ReferenceStatus::Kind::Tries && pin.tries <= kFewPinTries)
        items.push_back(item(Item::Kind::FewPinTries, 0,
                             pin.tries == 1 ? text(QT_TRANSLATE_NOOP("Health", "Only 1 PIV PIN try left"))
                                            : ReadableText{QStringLiteral("Only %1 PIV PIN tries left").arg(pin.tries),
                                                           QCoreApplication::translate("Health", "Only %n PIV PIN tries left",
                                                                                       nullptr, pin.tries)},
                             QStringLiteral("PivPinChange")));

    // Comparing with true matters: the answer is optional, and an empty one (the key could not be
    // asked) must not pass for a factory key. The emptiness test comes first so that no card work
    // is done when the check is not wanted.
    if (!in.factoryManagementKey.isEmpty() && managementKeyIs(in.card, in.factoryManagementKey) == true)
        items.push_back(item(Item::Kind::FactoryManagementKey, 0,
                             text(QT_TRANSLATE_NOOP("Health", "The PIV management key is still the factory default")),
                             QStringLiteral("PivManagementKey")));

    // An empty optional does not equal false, so an authenticator that could not be asked gives no
    // warning.
    if (in.fidoPinSet == false)
        items.push_back(noFidoPin());

    if (const auto certificates = certs::readKeyCertificates(in.card)) {
        // Notes carry just the slot and the expiry, so the certificate itself is looked up again
        // by slot for its key type and origin.
        for (const certs::ExpiryNote& note : certs::expiryNotes(*certificates, in.now)) {
            const auto c = std::find_if(certificates->begin(), certificates->end(),
                                        [&note](const certs::KeyCertificate& held) { return held.keyId == note.keyId; });
            if (c == certificates->end()) continue;
            // Whatever is not Expired is reported as expiring soon, so expiryNotes must give notes
            // for these two states alone.
            const bool expired = note.expiry.state == certs::Expiry::State::Expired;
            const Item::Kind kind = expired ? Item::Kind::CertificateExpired : Item::Kind::CertificateExpiringSoon;
            if (piv::isRetiredSlot(c->keyId)) {
                if (shownOnly != nullptr)
                    shownOnly->push_back(certificateItem(
                        kind, c->keyId, c->holder->certificate(), in.keyOrigins,
                        text(QT_TRANSLATE_NOOP("Health", "%1 certificate %2, kept to decrypt older messages"))
                            .arg(certs::slotNameReadable(note.keyId), certs::expiryMarkReadable(note.expiry))));
                // Skips the normal item even when shownOnly is null; the note is then dropped, not
                // counted as a problem.
                continue;
            }
            items.push_back(certificateItem(kind, c->keyId, c->holder->certificate(), in.keyOrigins,
                                            text(QT_TRANSLATE_NOOP("Health", "%1 certificate %2"))
                                                .arg(certs::slotNameReadable(note.keyId), certs::expiryMarkReadable(note.expiry))));
        }
        // A certificate whose private key was never put into its slot (the slot has none,
        // or another): knowable for the card authentication slot alone, see SlotKeyCheck.
        // Another slot is marked when its key pair making here was broken off after GENERATE
        // (9E's answer tells even then).
        for (const certs::KeyCertificate& c : *certificates) {
            // This loop is independent of the expiry notes, so one certificate can give two items,
            // such as expired and without its key. Retired slots are looked at here too when they
            // are in doubt.
            const bool inDoubt = std::find(in.slotsInDoubt.begin(), in.slotsInDoubt.end(), c.keyId) != in.slotsInDoubt.end();
            if (c.keyId != piv::kSlot9E && !inDoubt) continue;
            const SlotKey key = c.keyId == piv::kSlot9E ? cardAuthenticationKeyOf(in.card, c.holder->certificate())
                                                        : SlotKey::Unknown;
            // Doubt turns a missing answer into a finding. Slot 9C in doubt cannot be asked, stays
            // Unknown and is marked; 9E in doubt is cleared when the card shows the matching key;
            // 9E without doubt and without an answer is not marked.
            if (key == SlotKey::Missing || key == SlotKey::Differs || (inDoubt && key == SlotKey::Unknown))
                items.push_back(withoutKey(c.keyId, c.holder->certificate(), in.keyOrigins));
        }
    }
    return items;
}

void mended(std::vector<Item>& items, std::initializer_list<Item::Kind> kinds, int keyId) {
    const auto isMended = [&](const Item& item) {
        // Slot 0 matches whatever slot an item has. With a slot given, both must fit:
        // {CertificateExpired} and 0x9A leave an expired certificate in 0x9C, and 0x9A with a kind
        // that has no slot removes nothing, as such items hold 0.
        return std::find(kinds.begin(), kinds.end(), item.kind) != kinds.end() && (keyId == 0 || item.keyId == keyId);
    };
    items.erase(std::remove_if(items.begin(), items.end(), isMended), items.end());
}

void slotInDoubt(std::vector<Item>& items, int keyId, const X509* certificate, const certs::KeyOrigins* origins) {
    const auto marked = [keyId](const Item& item) {
        return item.kind == Item::Kind::CertificateWithoutKey && item.keyId == keyId;
    };
    // A slot already marked is not marked twice, so repeating the call for the same slot changes
    // nothing.
    if (certificate == nullptr || std::any_of(items.begin(), items.end(), marked)) return;
    // Appending fits check()'s order, where certificates come last and those without a key follow
    // the expiry items.
    items.push_back(withoutKey(keyId, certificate, origins));
}

void fidoPinRemoved(std::vector<Item>& items) {
    const auto has = [](const Item& item) { return item.kind == Item::Kind::NoFidoPin; };
    // The list holds this item once at most; an authenticator that had no PIN before the reset is
    // already in it.
    if (std::any_of(items.begin(), items.end(), has)) return;
    // In check()'s order: before the certificates.
    items.insert(std::find_if(items.begin(), items.end(), [](const Item& item) { return isCertificateItem(item.kind); }),
                 noFidoPin());
}

QString keyNote(const Item& item) { return keyNoteText(item).shown; }

QString englishKeyNote(const Item& item) { return keyNoteText(item).english; }

// These names are fixed identifiers, not display text, so they are not translated; changing one
// breaks whatever matches on it. The switch has no default so that compilers can warn when a new
// Kind has no name, which would otherwise give an empty string.
QString kindName(Item::Kind kind) {
    switch (kind) {
    case Item::Kind::FactoryManagementKey: return QStringLiteral("factoryManagementKey");
    case Item::Kind::NoFidoPin: return QStringLiteral("noFidoPin");
    case Item::Kind::PinBlocked: return QStringLiteral("pinBlocked");
    case Item::Kind::FewPinTries: return QStringLiteral("fewPinTries");
    case Item::Kind::CertificateExpired: return QStringLiteral("certificateExpired");
    case Item::Kind::CertificateExpiringSoon: return QStringLiteral("certificateExpiringSoon");
    case Item::Kind::CertificateWithoutKey: return QStringLiteral("certificateWithoutKey");
    }
    return {};
}

}  // namespace health
