#pragma once
#include "CardConnection.h"
#include "ReaderList.h"

#include <memory>
#include <string>

// Finds the keys among the PC/SC readers and holds the one card connection for the
// key's reader. The reader list is made on first need, and made again after its context
// could not be established or was lost (the service went away, or pcscd no longer knows
// the context): an old context never recovers.
class TokenPresence {
public:
    explicit TokenPresence(PcscApi& pcsc) : pcsc_(pcsc) {}
    // Releases the card handle and the context still held.
    ~TokenPresence();
    TokenPresence(const TokenPresence&) = delete;
    TokenPresence& operator=(const TokenPresence&) = delete;

    // The number of key readers now, or `previousCount` when no reader list exists and
    // no context can be established. 0 when the service lost the list's context: see
    // lostContext().
    int countKeys(int previousCount);
    // The last count found its context lost (the service stopped or was restarted): the
    // keys counted on it are gone, and the list is dropped. The service may already answer
    // a new context, so counting again at once finds the keys it has now.
    bool lostContext() const { return lostContext_; }
    // The name of the first key reader of the last listing; empty when there is none.
    std::string firstKeyReaderName();
    // Replaces the current card connection by one for `readerName`. 0, or -1 when no
    // reader list exists to lend its context.
    int initializeDevice(const std::string& readerName);

    CardConnection* connection() const { return connection_.get(); }
    ReaderList* readerList() const { return readerList_.get(); }

private:
    void discardReaderList();

    PcscApi& pcsc_;
    std::unique_ptr<ReaderList> readerList_;
    std::unique_ptr<CardConnection> connection_;
    bool lostContext_ = false;
};
