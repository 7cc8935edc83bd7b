#include "Slots.h"

#include "PivApplet.h"

namespace cli {

const SlotInfo (&allSlots())[4] {
    static const SlotInfo slots[4] = {
        {piv::kSlot9A, "9a", "PIV Authentication"},
        {piv::kSlot9C, "9c", "Digital Signature"},
        {piv::kSlot9D, "9d", "Key Management"},
        {piv::kSlot9E, "9e", "Card Authentication"},
    };
    return slots;
}

std::optional<SlotInfo> parseSlot(const QString& text) {
    QString id = text.trimmed().toLower();
    if (id.startsWith(QLatin1String("0x"))) id = id.mid(2);
    for (const SlotInfo& slot : allSlots())
        if (id == QLatin1String(slot.id)) return slot;
    return std::nullopt;
}

QString slotId(int keyRef) {
    for (const SlotInfo& slot : allSlots())
        if (slot.keyRef == keyRef) return QLatin1String(slot.id);
    return QString::number(keyRef, 16);
}

}  // namespace cli
