/*
 * Stores a secret in the key's OTP application and probes whether that application answers. A
 * write is prepared and checked in local buffers, then sent as SELECT, access code and secret
 * within one transaction, each command going out only after the one before it succeeded. The probe
 * makes its own shared connection and sends the SELECT alone.
 */
#include "OtpApplication.h"

#include "BuildSettings.h"
#include "CardTransaction.h"
#include "Hex.h"
#include "SecureWipe.h"
#include "StatusWord.h"

#include <cstring>

namespace otp {
namespace {

constexpr std::uint8_t kSelect[] = {0x00, 0xA4, 0x04, 0x00, 0x06, 0x11, 0x22, 0x33, 0x44, 0x77, 0x01, 0x00};
constexpr std::uint8_t kInsAccess = 0x22;
constexpr std::uint8_t kInsStoreSecret = 0x10;
constexpr std::size_t kAccessCodeLength = 4;
constexpr std::size_t kMaxSecretLength = 123;
constexpr std::size_t kAnswerSize = 256;

bool exchangeOk(CardConnection& card, const std::uint8_t* command, std::size_t length) {
    std::uint8_t answer[kAnswerSize] = {};
    DWORD answerLength = sizeof answer;
    if (card.transmit(command, length, answer, &answerLength) != SCARD_S_SUCCESS) return false;
    return statusOk(answer, answerLength);
}

}  // namespace

int writeOtpSecret(CardConnection* card, const char* hexText) {
    if (card == nullptr) return -1;
    std::uint8_t store[5 + kMaxSecretLength] = {0x00, kInsStoreSecret, 0x00, 0x00};
    std::uint8_t access[5 + kAccessCodeLength] = {0x00, kInsAccess, 0x00, 0x00, kAccessCodeLength};
    // Both guards stand before the access code or secret is copied in, so the early returns below
    // are covered too.
    WipeOnExit wipeStore(store);
    WipeOnExit wipeAccess(access);
    if (hexText == nullptr) return -1;
    const int n = hexToBytes(store + 5, kMaxSecretLength, hexText);
    if (n < 0) return -1;  // does not fit the store command: refused before anything is sent
    static_assert(sizeof buildsettings::kOtpAccessCode == kAccessCodeLength);
    std::memcpy(access + 5, buildsettings::kOtpAccessCode, kAccessCodeLength);
    // With 40 hexadecimal characters n is 20, so this byte is 0x14 and 25 bytes of the buffer are
    // sent.
    store[4] = static_cast<std::uint8_t>(n);

    // One transaction: the key is the one chosen, and the access the code opens ends with
    // the reset at its end.
    CardTransaction transaction(*card);
    if (!transaction.started()) return -1;
    if (!exchangeOk(*card, kSelect, sizeof kSelect)) {
        // The access code has not been sent yet, so there is no opened access for a reset to end.
        transaction.endWithoutReset();
        return -1;
    }
    return exchangeOk(*card, access, sizeof access) && exchangeOk(*card, store, 5 + static_cast<std::size_t>(n)) ? 0 : -1;
}

bool applicationAnswers(CardConnection* card) {
    if (card == nullptr) return false;
    const bool answers = card->connectShared() == SCARD_S_SUCCESS && exchangeOk(*card, kSelect, sizeof kSelect);
    // Runs whether or not the connection or the SELECT succeeded.
    card->disconnectLeave();
    return answers;
}

}  // namespace otp
