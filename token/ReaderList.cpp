/*
 * Lists the PC/SC readers over one context and tells the keys among them by name. The context must
 * be established before a listing; countKeyReaders then works on the names held and does not list
 * again itself.
 */
#include "ReaderList.h"

bool isKeyReaderName(const std::string& name) { return name.find(kKeyReaderFragment) != std::string::npos; }

void ReaderList::establishContext() { lastResult_ = pcsc_.establishContext(SCARD_SCOPE_SYSTEM, &context_); }

void ReaderList::list() {
    lastResult_ = pcsc_.listReaders(context_, names_);
    if (lastResult_ != SCARD_S_SUCCESS) names_.clear();
}

LONG ReaderList::refresh() {
    names_.clear();
    firstKeyReaderIndex_ = -1;
    list();
    return lastResult_;
}

const std::vector<std::string>& ReaderList::readerNames() {
    if (names_.empty()) list();
    return names_;
}

int ReaderList::countKeyReaders() {
    keyReaderCount_ = 0;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (!isKeyReaderName(names_[i])) continue;
        // Only the first match sets the index: with keys at 1 and 3, it stays 1 and the count ends
        // at 2.
        if (++keyReaderCount_ == 1) firstKeyReaderIndex_ = static_cast<int>(i);
    }
    return keyReaderCount_;
}

void ReaderList::release() {
    if (context_ != 0) pcsc_.releaseContext(context_);
    context_ = 0;
    names_.clear();
    keyReaderCount_ = 0;
    firstKeyReaderIndex_ = -1;
}
