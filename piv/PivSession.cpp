#include "PivSession.h"

#include "PivApplet.h"
#include "Secure.h"

#include <cstring>

namespace piv {
namespace {
constexpr std::uint8_t kPinPad = 0xFF;
constexpr std::uint8_t kSw1Counter = 0x63;
constexpr std::uint8_t kCounterMask = 0xC0;
constexpr std::uint8_t kSw1Blocked = 0x69;
constexpr std::uint8_t kSw2Blocked = 0x83;
}  // namespace

bool fillPinField(std::uint8_t* field, const QString& text) {
    QByteArray bytes = text.toLatin1();
    const std::size_t length = std::strlen(bytes.constData());
    const bool fits = length <= kPinFieldLength;
    std::memset(field, kPinPad, kPinFieldLength);
    if (fits) std::memcpy(field, bytes.constData(), length);
    secureWipe(bytes);
    return fits;
}

bool connectCard(CardConnection& card) { return card.connectShared() == SCARD_S_SUCCESS; }

bool selectPiv(CardConnection& card, std::uint8_t (&answer)[kPinAnswerSize]) {
    std::memset(answer, 0, sizeof answer);
    DWORD length = sizeof answer;
    return card.transmit(kSelectPiv, sizeof kSelectPiv, answer, &length) == SCARD_S_SUCCESS &&
           statusOk(answer, length);
}

StatusWord exchangeForStatus(CardConnection& card, const std::uint8_t* command, std::size_t length,
                             std::uint8_t (&answer)[kPinAnswerSize]) {
    std::memset(answer, 0, sizeof answer);
    DWORD received = sizeof answer;
    if (card.transmit(command, length, answer, &received) != SCARD_S_SUCCESS || received < 2) return {};
    return {true, answer[received - 2], answer[received - 1]};
}

bool isTriesStatus(const StatusWord& sw) {
    return sw.valid && sw.sw1 == kSw1Counter && (sw.sw2 & kCounterMask) == kCounterMask;
}

bool isBlockedStatus(const StatusWord& sw) { return sw.valid && sw.sw1 == kSw1Blocked && sw.sw2 == kSw2Blocked; }

}  // namespace piv
