/*
 * Passes Qt text to writeOtpSecret, holding the result until the Latin-1 copy is wiped.
 */
#include "OtpWriter.h"

#include "Secure.h"

namespace otp {

int writeOtpKey(CardConnection* card, const QString& key) {
    QByteArray text = key.toLatin1();
    const int result = writeOtpSecret(card, text.constData());
    secureWipe(text);
    return result;
}

}  // namespace otp
