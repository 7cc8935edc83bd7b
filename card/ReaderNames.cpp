/*
 * Turns a multi-string reader listing into separate names, keeping their order.
 */
#include "ReaderNames.h"

std::vector<std::string> splitReaderList(const char* list, std::size_t length) {
    std::vector<std::string> names;
    if (list == nullptr) return names;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= length; ++i) {
        // The i == length test must come first: list[length] may lie outside the buffer.
        if (i == length || list[i] == '\0') {
            if (i == start) break;  // the empty name ends the list
            names.emplace_back(list + start, i - start);
            start = i + 1;
        }
    }
    return names;
}
