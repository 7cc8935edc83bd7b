#pragma once
#include "CardConnection.h"
#include "StatusWord.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

// The steps every PIN and PUK command shares: shared connect, SELECT of the PIV
// application, one exchange through a fixed answer buffer, and the 8-byte PIN field.
namespace piv {

constexpr std::size_t kPinFieldLength = 8;
constexpr std::size_t kPinAnswerSize = 256;

// The text's Latin-1 bytes up to the first zero, into an FF-filled 8-byte field.
// False when they do not fit (the field is then all FF).
bool fillPinField(std::uint8_t* field, const QString& text);

bool connectCard(CardConnection& card);

// SELECT of the PIV application through `answer`; true on 90 00.
bool selectPiv(CardConnection& card, std::uint8_t (&answer)[kPinAnswerSize]);

// One command through `answer` (zero-filled first). The status word, or nothing on a
// transport failure or an answer without one.
std::optional<StatusWord> exchangeForStatus(CardConnection& card, const std::uint8_t* command, std::size_t length,
                                            std::uint8_t (&answer)[kPinAnswerSize]);

}  // namespace piv
