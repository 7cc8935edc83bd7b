/*
 * Looks up slots by their typed name and turns key references back into names.
 */
#include "Slots.h"

namespace cli {

std::optional<SlotInfo> parseSlot(const QString& text) {
    QString id = text.trimmed().toLower();
    if (id.startsWith(QLatin1String("0x"))) id = id.mid(2);
    for (const SlotInfo& slot : allSlots())
        if (id == QLatin1String(slot.id)) return slot;
    return std::nullopt;
}

QString slotId(int keyRef) {
    const auto index = piv::slotIndex(keyRef);
    // A reference outside the slot table becomes bare hexadecimal: 0x9B gives "9b".
    return index ? QLatin1String(piv::kSlots[*index].id) : QString::number(keyRef, 16);
}

}  // namespace cli
