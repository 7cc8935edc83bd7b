#pragma once
#include "CardConnection.h"

#include <QString>

#include <cstdint>

// Who the key is: serial number, version and model, read afresh on every call.
namespace identity {

// Eight upper-case hex digits of the IC serial number; empty when it could not be read.
QString readSerialNumber(CardConnection& card);

// The serial number with the key's answer to the read, for telling why it is missing.
struct SerialNumberAnswer {
    QString serial;                 // as readSerialNumber gives it
    std::uint16_t statusWord = 0;   // of the CPLC read; 0 when no answer came
};
SerialNumberAnswer readSerialNumberAnswer(CardConnection& card);
// The same over the handle already open (inside a transaction): neither connects nor
// disconnects.
SerialNumberAnswer readSerialNumberHeld(CardConnection& card);

// Ties the connection to the key with serial number `serial` (as readSerialNumber gave it,
// empty when the key did not tell it): each of its transactions reads the serial number
// again first and goes on only when it is the same. A key swapped into the same port keeps
// the reader's name, so the name alone does not tell the key.
void expectKey(CardConnection& card, const QString& serial);
// The check expectKey installs, for a connection of its own to the same reader.
CardConnection::KeyCheck chosenKeyCheck(const QString& serial);
// Up to four characters; "Unknown" when the key refused the command; empty when it
// could not be reached.
QString readVersion(CardConnection& card);
// The model type code; `currentType` when the card could not be connected, 0 when
// the key does not tell.
int readModelType(CardConnection& card, int currentType);

QString modelName(int tokenType);
QString modelImage(int tokenType);

}  // namespace identity
