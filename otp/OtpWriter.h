#pragma once
#include "OtpApplication.h"

#include <QString>

namespace otp {

// writeOtpSecret for the text a person typed; its Latin-1 copy is wiped afterwards.
int writeOtpKey(CardConnection* card, const QString& key);

}  // namespace otp
