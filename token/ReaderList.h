#pragma once
#include "PcscApi.h"

#include <string>
#include <vector>

// The PC/SC context and the names of the readers of the last listing.
class ReaderList {
public:
    explicit ReaderList(PcscApi& pcsc) : pcsc_(pcsc) {}
    ~ReaderList() = default;
    ReaderList(const ReaderList&) = delete;
    ReaderList& operator=(const ReaderList&) = delete;

    void establishContext();
    // Forgets the names held and lists the readers anew.
    LONG refresh();
    // The names held; lists the readers only when none are held.
    const std::vector<std::string>& readerNames();
    // Counts the held names that contain the key fragment and notes the first one.
    int countKeyReaders();
    void release();

    LONG lastResult() const { return lastResult_; }
    SCARDCONTEXT context() const { return context_; }
    const std::vector<std::string>& names() const { return names_; }
    int keyReaderCount() const { return keyReaderCount_; }
    int firstKeyReaderIndex() const { return firstKeyReaderIndex_; }

private:
    void list();

    PcscApi& pcsc_;
    LONG lastResult_ = SCARD_S_SUCCESS;
    SCARDCONTEXT context_ = 0;
    std::vector<std::string> names_;  // every reader listed, whatever their number
    int keyReaderCount_ = 0;
    int firstKeyReaderIndex_ = -1;
};

// A reader is a key when its name contains this fragment (case-sensitive).
inline constexpr const char kKeyReaderFragment[] = "Halvorn Ombrel FIDO2 Security Key";
bool isKeyReaderName(const std::string& name);
