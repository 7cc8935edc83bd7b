#pragma once
#include <QString>

#include <optional>

namespace cli {

// The four PIV key slots as the command line names them: 9a, 9c, 9d, 9e (any case,
// with or without 0x).
struct SlotInfo {
    int keyRef;
    const char* id;     // "9a"
    const char* name;   // "PIV Authentication"
};

const SlotInfo (&allSlots())[4];
std::optional<SlotInfo> parseSlot(const QString& text);
// "9c" for 0x9C.
QString slotId(int keyRef);

}  // namespace cli
