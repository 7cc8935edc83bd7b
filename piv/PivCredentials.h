#pragma once
#include "CardConnection.h"

#include <QString>

// The PIV PIN, PUK and management-key operations. A null connection (no key yet) gives
// each operation's failure value without touching anything.
namespace piv {

// 0 changed; -1 any failure. One card transaction (see changeReferenceData).
int changePin(CardConnection* card, const QString& oldPin, const QString& newPin);
int changePuk(CardConnection* card, const QString& oldPuk, const QString& newPuk);
// Tries left as the card tells them (0 to 15); 0 for every failure.
int pinRetriesLeft(CardConnection* card);
// 0 changed; 1 the card refused a step; -1 no connection, transport or cipher failure.
// One card transaction, ended with a card reset (CardTransaction).
int changeManagementKey(CardConnection* card, const QString& oldKey, const QString& newKey);
// 48 lower-case hex digits from the system's secure random source.
QString generateManagementKey();
// Slots holding a certificate object (0 to 4); 0 when nothing could be read.
int countCertificates(CardConnection* card);

}  // namespace piv
