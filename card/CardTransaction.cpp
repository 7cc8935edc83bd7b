#include "CardTransaction.h"

CardTransaction::CardTransaction(CardConnection& card) : card_(card) {
    connected_ = card_.connectShared() == SCARD_S_SUCCESS;
    started_ = connected_ && card_.beginTransaction() == SCARD_S_SUCCESS;
    card_.setOtherKey(false);
    if (!started_ || !card_.keyCheck() || card_.keyCheck()(card_)) return;
    // Another key answered (a check that got no answer means the key stopped answering):
    // nothing was sent to unlock it, so it is left as it was.
    card_.setOtherKey(card_.lastResult() == SCARD_S_SUCCESS);
    reset_ = false;
    if (card_.endTransaction(SCARD_LEAVE_CARD) == SCARD_S_SUCCESS) card_.disconnectLeave();
    else card_.disconnect(SCARD_LEAVE_CARD);
    connected_ = false;
    started_ = false;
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
