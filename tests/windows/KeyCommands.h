#pragma once
// What the manager does with a key on its arrival, written with the Windows-built layers
// alone (the PIN commands live in a Qt part that is not built for Windows): shared by the
// test runner, against the in-process simulated key, and the probe, through pcscd.
#include "CardConnection.h"
#include "GetResponse.h"
#include "SecureWipe.h"
#include "StatusWord.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace keycommands {

constexpr std::size_t kPinFieldLength = 8;  // a PIN padded with FF

// Sends one command and collects an answer chained with 61 xx; the status word of the last
// part, or nothing when the exchange failed in transport or the chain broke.
inline std::optional<StatusWord> exchange(CardConnection& card, const std::uint8_t* command, std::size_t length,
                                          std::uint8_t* data, std::size_t capacity, std::size_t& dataLength) {
    dataLength = 0;
    std::uint8_t answer[258] = {};
    DWORD answerLength = sizeof answer;
    if (card.transmit(command, length, answer, &answerLength) != SCARD_S_SUCCESS) return std::nullopt;
    const auto sw = StatusWord::of(answer, answerLength);
    if (!sw) return std::nullopt;
    const std::size_t bytes = answerLength - StatusWord::kLength;
    if (bytes > capacity) return std::nullopt;
    if (bytes > 0) std::memcpy(data, answer, bytes);
    dataLength = bytes;
    if (!sw->moreData()) return sw;
    if (collectResponseChain(card, *sw, data, capacity, dataLength) != ResponseChain::Complete) return std::nullopt;
    return StatusWord{StatusWord::kSw1Ok, StatusWord::kSw2Ok};
}

inline bool fillPin(std::uint8_t* field, const char* pin) {
    const std::size_t n = std::strlen(pin);
    if (n < 6 || n > kPinFieldLength) return false;
    std::memset(field, 0xFF, kPinFieldLength);
    std::memcpy(field, pin, n);
    return true;
}

// VERIFY of the PIV PIN (reference 80). The status word: 90 00, 63 Cx, 69 83 ...
inline std::optional<StatusWord> verifyPin(CardConnection& card, const char* pin) {
    std::uint8_t command[5 + kPinFieldLength] = {0x00, 0x20, 0x00, 0x80, kPinFieldLength};
    if (!fillPin(command + 5, pin)) return std::nullopt;
    std::size_t n = 0;
    std::uint8_t none[1];
    const auto sw = exchange(card, command, sizeof command, none, 0, n);
    secureWipe(command, sizeof command);
    return sw;
}

// CHANGE REFERENCE DATA of the PIV PIN: the old PIN, then the new one.
inline std::optional<StatusWord> changePin(CardConnection& card, const char* oldPin, const char* newPin) {
    std::uint8_t command[5 + 2 * kPinFieldLength] = {0x00, 0x24, 0x00, 0x80, 2 * kPinFieldLength};
    std::optional<StatusWord> sw;
    if (fillPin(command + 5, oldPin) && fillPin(command + 5 + kPinFieldLength, newPin)) {
        std::size_t n = 0;
        std::uint8_t none[1];
        sw = exchange(card, command, sizeof command, none, 0, n);
    }
    secureWipe(command, sizeof command);
    return sw;
}

// The IC serial number from the card's production data (CPLC, bytes 15 to 18), as eight
// upper-case hex digits; empty when it could not be read. Selects the default application.
inline std::string readSerial(CardConnection& card) {
    const std::uint8_t selectDefault[] = {0x00, 0xA4, 0x04, 0x00};
    const std::uint8_t getCplc[] = {0x80, 0xCA, 0x9F, 0x7F, 0x00};
    std::uint8_t data[256] = {};
    std::size_t n = 0;
    if (!exchange(card, selectDefault, sizeof selectDefault, data, sizeof data, n)) return {};
    const auto sw = exchange(card, getCplc, sizeof getCplc, data, sizeof data, n);
    if (!sw || !sw->ok() || n < 19) return {};
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", data[15], data[16], data[17], data[18]);
    return text;
}

}  // namespace keycommands
