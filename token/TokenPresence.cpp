#include "TokenPresence.h"

#include <QDebug>

namespace {
bool serviceGone(LONG result) { return result == SCARD_E_NO_SERVICE || result == SCARD_E_SERVICE_STOPPED; }
}  // namespace

void TokenPresence::discardReaderList() {
    readerList_->release();
    readerList_.reset();
}

int TokenPresence::countKeys(int previousCount) {
    if (!readerList_) {
        readerList_ = std::make_unique<ReaderList>(pcsc_);
        readerList_->establishContext();
        if (serviceGone(readerList_->lastResult())) {
            discardReaderList();
            return previousCount;
        }
        qDebug().noquote() << QStringLiteral("pcsc initialized");
    }
    const LONG rv = readerList_->refresh();
    if (rv == SCARD_S_SUCCESS) return readerList_->countKeyReaders();
    if (serviceGone(rv)) discardReaderList();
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
