/*
 * Answers the screens' questions about a slot from the slot table, and reads from the key which
 * retired slots hold a certificate. The table lookups need no key; a reference that matches no
 * slot gives an empty text or false. Only readRetired() asks for the connection, at the time of
 * the call, and it passes the certificates found to the cache callback.
 */
#include "PivSlotList.h"

#include "PivSlots.h"
#include "RetiredSlots.h"

#include <QCoreApplication>
#include <QVariantList>

PivSlotList::PivSlotList(std::function<CardConnection*()> card, KeepFn keep, QObject* parent)
    : QObject(parent),
      card_(std::move(card)),
      keep_(std::move(keep)),
      main_(PivSlotModel::Rows::Main, this),
      retired_(PivSlotModel::Rows::Retired, this) {}

QString PivSlotList::title(int keyRef) const {
    const piv::Slot* slot = piv::findSlot(keyRef);
    return slot != nullptr ? pivSlotTitle(*slot) : QString();
}

QString PivSlotList::name(int keyRef) const {
    const piv::Slot* slot = piv::findSlot(keyRef);
    return slot != nullptr ? QCoreApplication::translate("OmbrelKey", slot->tabName) : QString();
}

bool PivSlotList::isRetired(int keyRef) const { return piv::isRetiredSlot(keyRef); }

bool PivSlotList::needsPin(int keyRef) const {
    const piv::Slot* slot = piv::findSlot(keyRef);
    return slot != nullptr && slot->pin != piv::PinPolicy::Never;
}

QVariantMap PivSlotList::readRetired() {
    auto retired = certs::readRetiredSlots(card_ ? card_() : nullptr);
    // A failed read has its own flag, so an empty list with "read" true means that the read worked
    // and found no certificate.
    if (!retired) return {{QStringLiteral("read"), false}, {QStringLiteral("withCertificate"), QVariantList{}},
                          {QStringLiteral("nextFree"), 0}};
    QVariantList withCertificate;
    for (const int keyRef : retired->withCertificate) withCertificate.append(keyRef);
    if (keep_)
        for (certs::KeyCertificate& found : retired->certificates) keep_(found.keyId, std::move(found.holder));
    return {{QStringLiteral("read"), true},
            {QStringLiteral("withCertificate"), withCertificate},
            {QStringLiteral("nextFree"), retired->nextFree}};
}
