#include "CardTransaction.h"

CardTransaction::CardTransaction(CardConnection& card) : card_(card) {
    connected_ = card_.connectShared() == SCARD_S_SUCCESS;
    started_ = connected_ && card_.beginTransaction() == SCARD_S_SUCCESS;
}

CardTransaction::~CardTransaction() {
    if (!connected_) return;
    if (!started_) {
        card_.disconnectLeave();  // nothing was sent
        return;
    }
    const DWORD disposition = reset_ ? SCARD_RESET_CARD : SCARD_LEAVE_CARD;
    if (card_.endTransaction(disposition) == SCARD_S_SUCCESS) {
        card_.disconnectLeave();
        return;
    }
    // The transaction could not be ended as asked: the reset goes with the disconnect.
    card_.disconnect(disposition);
}
