/*
 * Packs PIN texts into fixed fields and runs single card exchanges, reducing each answer to a
 * yes/no or a status word; selectPiv and exchangeForStatus can share one caller's buffer, since
 * each clears it before sending.
 */
#include "PivSession.h"

#include "PivApplet.h"
#include "Secure.h"

#include <cstring>

namespace piv {
namespace {
constexpr std::uint8_t kPinPad = 0xFF;
}  // namespace

bool fillPinField(std::uint8_t* field, const QString& text) {
    QByteArray bytes = text.toLatin1();
    const std::size_t length = std::strlen(bytes.constData());
    const bool fits = length <= kPinFieldLength;
    // Filling first leaves the pad behind a shorter text: "123456" gives 31 32 33 34 35 36 FF FF.
    std::memset(field, kPinPad, kPinFieldLength);
    if (fits) std::memcpy(field, bytes.constData(), length);
    secureWipe(bytes);
    return fits;
}

bool connectCard(CardConnection& card) { return card.connectShared() == SCARD_S_SUCCESS; }

bool selectPiv(CardConnection& card, std::uint8_t (&answer)[kPinAnswerSize]) {
    std::memset(answer, 0, sizeof answer);
    // Goes in as the room in the buffer and comes back as the bytes received.
    DWORD length = sizeof answer;
    return card.transmit(kSelectPiv, sizeof kSelectPiv, answer, &length) == SCARD_S_SUCCESS &&
           statusOk(answer, length);
}

std::optional<StatusWord> exchangeForStatus(CardConnection& card, const std::uint8_t* command, std::size_t length,
                                            std::uint8_t (&answer)[kPinAnswerSize]) {
    std::memset(answer, 0, sizeof answer);
    DWORD received = sizeof answer;
    if (card.transmit(command, length, answer, &received) != SCARD_S_SUCCESS) return std::nullopt;
    return StatusWord::of(answer, received);
}

}  // namespace piv
