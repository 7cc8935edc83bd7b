/*
 * Asks a key for its serial number, version and model type with fixed APDUs, and maps the type to
 * a display name and picture. The reads that open the connection also end it with disconnectLeave,
 * whether or not the connect succeeded. The held serial read leaves the connection alone, so the
 * key check can run it inside a transaction.
 */
#include "TokenIdentity.h"

#include "StatusWord.h"

#include <QDebug>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace identity {
namespace {

constexpr std::uint8_t kSelectDefault[] = {0x00, 0xA4, 0x04, 0x00};
constexpr std::uint8_t kGetCplc[] = {0x80, 0xCA, 0x9F, 0x7F, 0x00};
constexpr std::uint8_t kGetVersion[] = {0xB1, 0x05, 0x42, 0x00, 0x00};
// The fifth byte, 07, counts the identifier bytes that follow it, so the two must change together.
constexpr std::uint8_t kSelectDeviceInfo[] = {0x00, 0xA4, 0x04, 0x00, 0x07, 0xF1, 0xD0,
                                              0x44, 0x65, 0x76, 0x00, 0x01};

constexpr std::size_t kIdentityBufferSize = 512;
constexpr std::size_t kDeviceInfoBufferSize = 256;
// In the CPLC answer (9F 7F, one length byte, the data) the IC serial number is at 15..18.
constexpr std::size_t kSerialOffset = 15;
constexpr std::size_t kSerialLength = 4;
constexpr std::size_t kVersionLength = 4;
// Device information: 61 L 01 <model>.
constexpr std::uint8_t kDeviceInfoTemplate = 0x61;
constexpr std::uint8_t kDeviceInfoModelTag = 0x01;
constexpr std::size_t kStatusWordLength = 2;

// One exchange into a zero-filled buffer; false on a transport failure.
template <std::size_t N>
bool exchange(CardConnection& card, const std::uint8_t* command, std::size_t commandLength,
              std::uint8_t (&response)[N], DWORD& length) {
    // Callers reuse one buffer for successive commands; clearing it keeps bytes of an earlier
    // answer out of the next.
    std::memset(response, 0, N);
    // Goes in as the buffer's capacity; callers read it afterwards as the answer's length, status
    // word included.
    length = N;
    return card.transmit(command, commandLength, response, &length) == SCARD_S_SUCCESS;
}

}  // namespace

QString readSerialNumber(CardConnection& card) { return readSerialNumberAnswer(card).serial; }

SerialNumberAnswer readSerialNumberAnswer(CardConnection& card) {
    SerialNumberAnswer answer;
    if (card.connectShared() == SCARD_S_SUCCESS) answer = readSerialNumberHeld(card);
    card.disconnectLeave();
    return answer;
}

SerialNumberAnswer readSerialNumberHeld(CardConnection& card) {
    SerialNumberAnswer answer;
    std::uint8_t response[kIdentityBufferSize];
    DWORD length = 0;
    // The select must come first, and a transport failure there skips the CPLC read. Its own
    // status word is not examined.
    if (exchange(card, kSelectDefault, sizeof kSelectDefault, response, length) &&
        exchange(card, kGetCplc, sizeof kGetCplc, response, length)) {
        // Taken before the success test, so a refusal still reports its status word beside an
        // empty serial.
        if (const auto sw = StatusWord::of(response, length)) answer.statusWord = sw->value();
        // The data must reach byte 18, so the answer needs at least 19 + 2 = 21 bytes. The
        // subtraction is unsigned and relies on statusOk having passed first.
        if (statusOk(response, length) && length - kStatusWordLength >= kSerialOffset + kSerialLength) {
            // Two digits a byte plus the terminator; bytes 0A 1B 2C 3D give "0A1B2C3D", leading
            // zero kept.
            char text[2 * kSerialLength + 1];
            std::snprintf(text, sizeof text, "%02X%02X%02X%02X", response[kSerialOffset],
                          response[kSerialOffset + 1], response[kSerialOffset + 2], response[kSerialOffset + 3]);
            answer.serial = QString::fromLatin1(text);
        }
    }
    return answer;
}

CardConnection::KeyCheck chosenKeyCheck(const QString& serial) {
    // The serial is captured by value because the check runs after this function has returned. A
    // failed read yields an empty serial, which equals only an empty expected one.
    return [serial](CardConnection& card) { return readSerialNumberHeld(card).serial == serial; };
}

void expectKey(CardConnection& card, const QString& serial) { card.setKeyCheck(chosenKeyCheck(serial)); }

QString readVersion(CardConnection& card) {
    QString result;
    std::uint8_t response[kIdentityBufferSize];
    DWORD length = 0;
    if (card.connectShared() == SCARD_S_SUCCESS &&
        exchange(card, kGetVersion, sizeof kGetVersion, response, length)) {
        if (statusOk(response, length)) {
            const std::size_t data = length - kStatusWordLength;
            // Stops at four characters, the end of the data or a zero byte: 31 2E 32 00 90 00 has
            // four data bytes and gives "1.2".
            std::size_t n = 0;
            while (n < kVersionLength && n < data && response[n] != 0) ++n;
            result = QString::fromUtf8(reinterpret_cast<const char*>(response), static_cast<int>(n));
        } else {
            result = QStringLiteral("Unknown");
        }
    }
    qDebug().noquote() << QStringLiteral("tokenVersionString: ") + result;
    card.disconnectLeave();
    return result;
}

int readModelType(CardConnection& card, int currentType) {
    int type = currentType;
    if (card.connectShared() == SCARD_S_SUCCESS) {
        // Once connected, the caller's type is dropped, so a failed or unexpected answer yields 0.
        // An answer starting 61 03 01 02 yields 2.
        type = 0;
        std::uint8_t response[kDeviceInfoBufferSize];
        DWORD length = 0;
        if (exchange(card, kSelectDeviceInfo, sizeof kSelectDeviceInfo, response, length) &&
            statusOk(response, length) && length > 4 && response[0] == kDeviceInfoTemplate &&
            response[2] == kDeviceInfoModelTag)
            type = response[3];
    }
    card.disconnectLeave();
    return type;
}

QString modelName(int tokenType) {
    return tokenType >= 2 ? QStringLiteral("Ombrel FIDO2 Civic") : QStringLiteral("Ombrel FIDO2 Tap+");
}

QString modelImage(int tokenType) {
    switch (tokenType) {
    case 1: return QStringLiteral("pics/Tap_typeC.png");
    case 2: return QStringLiteral("pics/civickeyTypeA.png");
    case 3: return QStringLiteral("pics/CivickeyTypeC.png");
    // Type 0, for a key that did not tell its model, lands here, matching the Tap+ name modelName
    // gives it.
    default: return QStringLiteral("pics/Tap+typeA.png");
    }
}

}  // namespace identity
