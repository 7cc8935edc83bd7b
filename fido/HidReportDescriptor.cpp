/*
 * Walks a HID report descriptor item by item and stops at the first collection, which is a
 * top-level one because nothing can have been opened before it. On the way it tracks the usage
 * page in effect, with its push and pop stack, and the first usage since the last main item. For
 * 06 D0 F1 09 01 A1 01 the first item sets page 0xF1D0, the second a usage, and the third opens
 * the collection, so the answer is 0xF1D0.
 */
#include "HidReportDescriptor.h"

#include "ByteCursor.h"

namespace hid {

namespace {

// Item prefix: bits 0-1 size code (0, 1, 2 or 4 data bytes), bits 2-3 type, bits 4-7 tag.
constexpr std::uint8_t kLongItemPrefix = 0xFE;   // then data size, long tag, data
constexpr std::size_t kLongItemHeader = 2;
constexpr std::uint8_t kTypeMain = 0;
constexpr std::uint8_t kTypeGlobal = 1;
constexpr std::uint8_t kTypeLocal = 2;
constexpr std::uint8_t kMainCollection = 0x0A;
constexpr std::uint8_t kGlobalUsagePage = 0x00;
constexpr std::uint8_t kGlobalPush = 0x0A;
constexpr std::uint8_t kGlobalPop = 0x0B;
constexpr std::uint8_t kLocalUsage = 0x00;
constexpr std::size_t kExtendedUsageSize = 4;   // a 4-byte usage: page in the upper half
constexpr std::size_t kMaxPushDepth = 16;

struct PageState {
    bool set = false;
    std::uint16_t page = 0;
};

std::uint32_t littleEndian(const std::uint8_t* bytes, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i > 0; --i) value = (value << 8) | bytes[i - 1];
    return value;
}

std::size_t dataSize(std::uint8_t prefix) {
    // The size code is not the size itself: code 3 stands for 4 bytes.
    static constexpr std::size_t kSizes[] = {0, 1, 2, 4};
    return kSizes[prefix & 0x03];
}

}  // namespace

std::optional<std::uint16_t> topLevelUsagePage(const std::uint8_t* data, std::size_t size) {
    ByteCursor cursor(data, size);
    PageState global;
    PageState stack[kMaxPushDepth];
    std::size_t depth = 0;
    bool haveUsage = false;
    PageState usagePage;   // the page a 4-byte first usage carried

    while (!cursor.atEnd()) {
        const std::uint8_t* bytes = nullptr;
        if (!cursor.take(1, bytes)) return std::nullopt;
        const std::uint8_t prefix = bytes[0];

        // Tested before the short form is split up, because 0xFE read that way would claim two
        // data bytes and the rest of the long item would be taken for items. The first header byte
        // is the size of the data to skip.
        if (prefix == kLongItemPrefix) {
            if (!cursor.take(kLongItemHeader, bytes)) return std::nullopt;
            if (!cursor.take(bytes[0], bytes)) return std::nullopt;
            continue;
        }

        const std::size_t length = dataSize(prefix);
        if (!cursor.take(length, bytes)) return std::nullopt;
        const std::uint32_t value = littleEndian(bytes, length);
        const std::uint8_t type = (prefix >> 2) & 0x03;
        const std::uint8_t tag = prefix >> 4;

        if (type == kTypeGlobal && tag == kGlobalUsagePage) {
            if (value > 0xFFFF) return std::nullopt;
            global = PageState{true, static_cast<std::uint16_t>(value)};
        } else if (type == kTypeGlobal && tag == kGlobalPush) {
            // The depth is bounded both ways: a push past 16 levels or a pop without a push makes
            // the descriptor unreadable instead of touching memory outside stack.
            if (depth == kMaxPushDepth) return std::nullopt;
            stack[depth++] = global;
        } else if (type == kTypeGlobal && tag == kGlobalPop) {
            if (depth == 0) return std::nullopt;
            global = stack[--depth];
        } else if (type == kTypeLocal && tag == kLocalUsage) {
            // Only the first usage counts, so a later 4-byte one does not replace the page. For 0B
            // 01 00 D0 F1 the value is 0xF1D00001, and its upper half gives 0xF1D0.
            if (!haveUsage && length == kExtendedUsageSize)
                usagePage = PageState{true, static_cast<std::uint16_t>(value >> 16)};
            haveUsage = true;
        } else if (type == kTypeMain) {
            if (tag == kMainCollection) {
                const PageState& page = usagePage.set ? usagePage : global;
                if (!page.set) return std::nullopt;
                return page.page;
            }
            // Every other main item ends the local items before it.
            haveUsage = false;
            usagePage = PageState{};
        }
    }
    return std::nullopt;
}

}  // namespace hid
