#pragma once
#include "PivSlots.h"

#include <QString>

#include <optional>

namespace cli {

// The PIV key slots as the command line names them: 9a, 9c, 9d, 9e and the retired
// key-management slots 82 to 95 (any case, with or without 0x).
using SlotInfo = piv::Slot;

inline const SlotInfo (&allSlots())[piv::kSlotCount] { return piv::kSlots; }
std::optional<SlotInfo> parseSlot(const QString& text);
// "9c" for 0x9C.
QString slotId(int keyRef);

}  // namespace cli
