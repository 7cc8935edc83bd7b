#pragma once
#include "CardConnection.h"

#include <QString>

namespace otp {

// Stores a new OATH-OTP secret, given as hexadecimal text, in the key's OTP application:
// SELECT, the access code, then the secret. 0 when all three were answered 90 00; -1 for
// any failure, including no connection and a secret longer than 123 bytes (nothing sent).
// One card transaction (CardTransaction).
int writeOtpKey(CardConnection* card, const QString& key);

// Whether the key's OTP application answers its SELECT with 90 00 (nothing else is sent).
bool applicationAnswers(CardConnection* card);

}  // namespace otp
