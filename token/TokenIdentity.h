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
// Up to four characters; "Unknown" when the key refused the command; empty when it
// could not be reached.
QString readVersion(CardConnection& card);
// The model type code; `currentType` when the card could not be connected, 0 when
// the key does not tell.
int readModelType(CardConnection& card, int currentType);

QString modelName(int tokenType);
QString modelImage(int tokenType);

}  // namespace identity
