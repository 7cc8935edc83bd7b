#pragma once
#include "CardConnection.h"

// A card operation that unlocks the card with a key and then writes, run as one PC/SC
// transaction: the constructor connects (shared, T=0 or T=1) and begins the transaction, so
// no other program sharing the reader can send a command while the card is unlocked. When
// the object goes, the transaction ends with a card reset, which ends the unlocked state
// (a reset clears every security status of the card) before any other program can reach
// the card; then the handle is closed, leaving the card.
//
// Ending the authority this way holds for any card: the PIV application has no command that
// drops a management-key authentication, and whether selecting another application does is
// up to the card. pcscd resets the card inside SCardEndTransaction while it still holds the
// reader; other programs' handles then answer SCARD_W_RESET_CARD once and must reconnect,
// as after any reset.
//
// When the connection carries a key check, it runs right after the transaction begins:
// a card that is not the key the person chose gets nothing more (the transaction ends
// without a reset, as nothing was unlocked), started() is false and the connection tells
// otherKey() until its next transaction.
class CardTransaction {
public:
    explicit CardTransaction(CardConnection& card);
    ~CardTransaction();
    CardTransaction(const CardTransaction&) = delete;
    CardTransaction& operator=(const CardTransaction&) = delete;

    // True when the card is connected, held, and the key chosen: the operation may go on.
    bool started() const { return started_; }

    // Nothing was unlocked after all (the key was refused): end without the reset, so other
    // programs sharing the card keep their own state.
    void endWithoutReset() { reset_ = false; }
    // Something was unlocked after all: end with the reset.
    void resetAtEnd() { reset_ = true; }

private:
    CardConnection& card_;
    bool connected_ = false;
    bool started_ = false;
    bool reset_ = true;
};
