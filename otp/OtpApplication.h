#pragma once
#include "CardConnection.h"

namespace otp {

// Stores a new OATH-OTP secret, given as hexadecimal text (read up to its terminating zero;
// the caller wipes it), in the key's OTP application:
// SELECT, the access code, then the secret. 0 when all three were answered 90 00; -1 for
// any failure, including no connection and a secret longer than 123 bytes (nothing sent).
// One card transaction (CardTransaction).
int writeOtpSecret(CardConnection* card, const char* hexText);

// Whether the key's OTP application answers its SELECT with 90 00 (nothing else is sent).
bool applicationAnswers(CardConnection* card);

}  // namespace otp
