#pragma once
#include "PivSlotModel.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>

class CardConnection;
class SlotCertificate;

// The PIV slots as the screens see them: the table's rows in two list models (the four
// slots, the retired ones), which retired slots of the key hold a certificate, and one
// signal for a slot whose certificate in the bridge's cache changed.
class PivSlotList : public QObject {
    Q_OBJECT
    Q_PROPERTY(PivSlotModel* main READ mainSlots CONSTANT)
    Q_PROPERTY(PivSlotModel* retired READ retiredSlots CONSTANT)

public:
    // `card` gives the key's connection when asked (nullptr when no key is there); `keep`
    // puts a certificate read here into the window's cache of slot certificates.
    using KeepFn = std::function<void(int keyRef, std::unique_ptr<SlotCertificate> holder)>;
    PivSlotList(std::function<CardConnection*()> card, KeepFn keep, QObject* parent = nullptr);

    PivSlotModel* mainSlots() { return &main_; }
    PivSlotModel* retiredSlots() { return &retired_; }

    // "Retired Key Management 1 (Slot 82)"; empty for a key reference of no slot.
    Q_INVOKABLE QString title(int keyRef) const;
    // "Retired Key Management 1", "Authentication": as the window names the slot elsewhere.
    Q_INVOKABLE QString name(int keyRef) const;
    Q_INVOKABLE bool needsPin(int keyRef) const;
    Q_INVOKABLE bool isRetired(int keyRef) const;
    // Reads the key's Key History and the retired slots it names:
    // { read: bool, withCertificate: [key references], nextFree: key reference or 0 }.
    // The certificates found go into the window's cache, so that the list shows them with
    // no second read.
    Q_INVOKABLE QVariantMap readRetired();

signals:
    void certificateChanged(int keyRef);

private:
    std::function<CardConnection*()> card_;
    KeepFn keep_;
    PivSlotModel main_;
    PivSlotModel retired_;
};
