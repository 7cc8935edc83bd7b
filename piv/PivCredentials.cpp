#include "PivCredentials.h"

#include "HexText.h"
#include "PivApplet.h"
#include "Secure.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace piv {
namespace {

constexpr std::uint8_t kInsVerify = 0x20;
constexpr std::uint8_t kInsChangeReference = 0x24;
constexpr std::uint8_t kSw1Counter = 0x63;
constexpr std::uint8_t kCounterMask = 0xC0;
constexpr std::uint8_t kSw1Blocked = 0x69;  // 69 83: authentication method blocked
constexpr std::uint8_t kSw2Blocked = 0x83;
constexpr std::size_t kPinFieldLength = 8;
constexpr std::uint8_t kPinPad = 0xFF;
constexpr std::size_t kAnswerSize = 256;
constexpr std::size_t kKeyBufferSize = 32;

// The text's Latin-1 bytes up to the first zero, into an FF-filled 8-byte field.
// False when they do not fit.
bool fillPinField(std::uint8_t* field, const QString& text) {
    QByteArray bytes = text.toLatin1();
    const std::size_t length = std::strlen(bytes.constData());
    const bool fits = length <= kPinFieldLength;
    std::memset(field, kPinPad, kPinFieldLength);
    if (fits) std::memcpy(field, bytes.constData(), length);
    secureWipe(bytes);
    return fits;
}

bool connect(CardConnection& card) { return card.connectShared() == SCARD_S_SUCCESS; }

// SELECT of the PIV application through `answer`; true on 90 00.
bool selectPiv(CardConnection& card, std::uint8_t (&answer)[kAnswerSize]) {
    std::memset(answer, 0, sizeof answer);
    DWORD length = sizeof answer;
    return card.transmit(kSelectPiv, sizeof kSelectPiv, answer, &length) == SCARD_S_SUCCESS &&
           statusOk(answer, length);
}

int changeReference(CardConnection* card, std::uint8_t reference, const QString& oldValue, const QString& newValue) {
    if (card == nullptr) return -1;
    std::uint8_t command[5 + 2 * kPinFieldLength] = {0x00, kInsChangeReference, 0x00, reference,
                                                     2 * kPinFieldLength};
    WipeOnExit wipeCommand(command);
    // Texts longer than a field are refused before the card is touched.
    if (!fillPinField(command + 5, oldValue) || !fillPinField(command + 5 + kPinFieldLength, newValue)) return -1;
    if (!connect(*card)) return -1;
    std::uint8_t answer[kAnswerSize];
    if (!selectPiv(*card, answer)) return -1;
    std::memset(answer, 0, sizeof answer);
    DWORD length = sizeof answer;
    if (card->transmit(command, sizeof command, answer, &length) != SCARD_S_SUCCESS) return -1;
    return statusOk(answer, length) ? 0 : -1;
}

}  // namespace

int changePin(CardConnection* card, const QString& oldPin, const QString& newPin) {
    return changeReference(card, kPinRef, oldPin, newPin);
}

int changePuk(CardConnection* card, const QString& oldPuk, const QString& newPuk) {
    return changeReference(card, kPukRef, oldPuk, newPuk);
}

int pinRetriesLeft(CardConnection* card) { return std::max(readPinRetries(card), 0); }

int readPinRetries(CardConnection* card) {
    if (card == nullptr || !connect(*card)) return -1;
    std::uint8_t answer[kAnswerSize];
    if (!selectPiv(*card, answer)) return -1;
    const std::uint8_t verify[] = {0x00, kInsVerify, 0x00, kPinRef, 0x00};
    std::memset(answer, 0, sizeof answer);
    DWORD length = sizeof answer;
    if (card->transmit(verify, sizeof verify, answer, &length) != SCARD_S_SUCCESS || length < 2) return -1;
    const std::uint8_t sw1 = answer[length - 2], sw2 = answer[length - 1];
    if (sw1 == kSw1Counter && (sw2 & kCounterMask) == kCounterMask) return sw2 & 0x0F;
    if (sw1 == kSw1Blocked && sw2 == kSw2Blocked) return 0;
    return -1;  // 90 00 (already verified) and every other answer carry no count
}

int changeManagementKey(CardConnection* card, const QString& oldKey, const QString& newKey) {
    std::uint8_t oldBytes[kKeyBufferSize] = {};
    std::uint8_t newBytes[kKeyBufferSize] = {};
    WipeOnExit wipeOld(oldBytes);
    WipeOnExit wipeNew(newBytes);
    QByteArray oldText = oldKey.toLatin1();
    QByteArray newText = newKey.toLatin1();
    const bool fits = hexToBytes(oldBytes, sizeof oldBytes, oldText.constData()) >= 0 &&
                      hexToBytes(newBytes, sizeof newBytes, newText.constData()) >= 0;
    secureWipe(oldText);
    secureWipe(newText);
    if (!fits || card == nullptr || !connect(*card)) return -1;

    PivApplet applet(*card);
    int result = applet.pivSelectApplet();
    if (result == 0) result = applet.pivAuthenticate(oldBytes);
    if (result == 0) result = applet.pivSetManagementKey(newBytes);
    if (result == 0) card->disconnectLeave();
    return result;
}

QString generateManagementKey() {
    std::uint8_t key[kManagementKeyLength];
    WipeOnExit wipeKey(key);
    if (RAND_bytes(key, sizeof key) != 1) return QString();
    char text[2 * kManagementKeyLength + 1] = {};
    WipeOnExit wipeText(text);
    for (std::size_t i = 0; i < kManagementKeyLength; ++i) std::snprintf(text + 2 * i, 3, "%02x", key[i]);
    return QString::fromLatin1(text);
}

int countCertificates(CardConnection* card) {
    if (card == nullptr || !connect(*card)) return 0;
    PivApplet applet(*card);
    if (applet.pivSelectApplet() != 0) return 0;
    const int count = applet.pivCountCerts();
    card->disconnectLeave();
    return count;
}

}  // namespace piv
