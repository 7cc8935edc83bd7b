#include "TokenPresence.h"

#include <QDebug>

namespace {
bool serviceGone(LONG result) { return result == SCARD_E_NO_SERVICE || result == SCARD_E_SERVICE_STOPPED; }
// A listing that answers one of these will never succeed on this context again: the list
// is made afresh at the next poll.
bool contextLost(LONG result) { return serviceGone(result) || result == SCARD_E_INVALID_HANDLE; }
}  // namespace

TokenPresence::~TokenPresence() {
    // The card handle goes before the context it was opened in.
    connection_.reset();
    if (readerList_) readerList_->release();
}

void TokenPresence::discardReaderList() {
    readerList_->release();
    readerList_.reset();
}

int TokenPresence::countKeys(int previousCount) {
    lostContext_ = false;
    if (!readerList_) {
        readerList_ = std::make_unique<ReaderList>(pcsc_);
        readerList_->establishContext();
        // Without a context no listing can work (pcscd answers one of context 0 with
        // SCARD_E_INVALID_HANDLE for ever): whatever the reason, the next poll tries again.
        if (readerList_->lastResult() != SCARD_S_SUCCESS) {
            discardReaderList();
            return previousCount;
        }
        qDebug().noquote() << QStringLiteral("pcsc initialized");
    }
    const LONG rv = readerList_->refresh();
    if (rv == SCARD_S_SUCCESS) return readerList_->countKeyReaders();
    if (contextLost(rv)) {
        discardReaderList();
        lostContext_ = true;
    }
    return 0;
}

std::string TokenPresence::firstKeyReaderName() {
    if (!readerList_) return {};
    const auto& names = readerList_->readerNames();
    const int index = readerList_->firstKeyReaderIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return {};
    return names[static_cast<std::size_t>(index)];
}

int TokenPresence::initializeDevice(const std::string& readerName) {
    if (connection_) {
        connection_->releaseCard();
        connection_.reset();
    }
    if (!readerList_) return -1;
    connection_ = std::make_unique<CardConnection>(pcsc_, readerList_->context(), readerName);
    return 0;
}
