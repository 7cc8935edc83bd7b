// libFuzzer harness: the report-descriptor reader on arbitrary bytes, as a device could
// present them. It must never read outside the input, and once a prefix of the input names
// a top-level page, bytes after it must not change the answer (the reader stops at the
// first top-level collection).
#include "HidReportDescriptor.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto whole = hid::topLevelUsagePage(data, size);
    if (size > 0) {
        const auto prefix = hid::topLevelUsagePage(data, size - 1);
        if (prefix && prefix != whole) std::abort();
    }
    return 0;
}
