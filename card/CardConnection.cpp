/*
 * Wraps one PC/SC card handle: connecting fills it, transmitting and transactions use it, and
 * disconnecting or destruction gives it up. A handle of 0 means that none is held. Each PC/SC step
 * except releaseCard() stores its result for lastResult() and returns it unchanged, leaving errors
 * to the caller. Tracing is optional and goes to the debug channel.
 */
#include "CardConnection.h"

#include "PlainDebugChannel.h"

#include <cstdio>
#include <utility>

namespace {
constexpr std::size_t kBytesPerTraceLine = 16;
// "APDU: " plus sixteen "XX " groups and a terminator.
constexpr std::size_t kTraceLineCapacity = 6 + kBytesPerTraceLine * 3 + 1;
}  // namespace

CardConnection::CardConnection(PcscApi& pcsc, SCARDCONTEXT context, std::string readerName)
    : pcsc_(pcsc), context_(context), readerName_(std::move(readerName)) {}

CardConnection::~CardConnection() { releaseCard(); }

LONG CardConnection::connect(DWORD shareMode, DWORD preferredProtocols) {
    releaseCard();
    lastResult_ = pcsc_.connect(context_, readerName_, shareMode, preferredProtocols, &cardHandle_,
                                &activeProtocol_);
    // Whatever a failed connect left in the handle is cleared, so releaseCard() will not
    // disconnect something that was never opened.
    if (lastResult_ != SCARD_S_SUCCESS) cardHandle_ = 0;
    traceResult("SCardConnect", lastResult_);
    return lastResult_;
}

LONG CardConnection::transmit(const std::uint8_t* command, std::size_t commandLength,
                              std::uint8_t* response, DWORD* responseLength) {
    traceBytes("APDU: ", command, commandLength);
    lastResult_ = pcsc_.transmit(cardHandle_, activeProtocol_, command,
                                 static_cast<DWORD>(commandLength), response, responseLength);
    traceResult("SCardTransmit", lastResult_);
    // The length holds the received byte count only after success; after a failure the buffer is
    // not traced.
    if (lastResult_ == SCARD_S_SUCCESS && responseLength != nullptr)
        traceBytes("RESP: ", response, *responseLength);
    return lastResult_;
}

LONG CardConnection::disconnect(DWORD disposition) {
    lastResult_ = pcsc_.disconnect(cardHandle_, disposition);
    // After a failure the handle is kept, so releaseCard() or the next connect() tries again to
    // let it go.
    if (lastResult_ == SCARD_S_SUCCESS) cardHandle_ = 0;
    traceResult("SCardDisconnect", lastResult_);
    return lastResult_;
}

LONG CardConnection::beginTransaction() {
    lastResult_ = pcsc_.beginTransaction(cardHandle_);
    traceResult("SCardBeginTransaction", lastResult_);
    return lastResult_;
}

LONG CardConnection::endTransaction(DWORD disposition) {
    lastResult_ = pcsc_.endTransaction(cardHandle_, disposition);
    traceResult("SCardEndTransaction", lastResult_);
    return lastResult_;
}

void CardConnection::releaseCard() {
    if (cardHandle_ != 0) pcsc_.disconnect(cardHandle_, SCARD_LEAVE_CARD);
    cardHandle_ = 0;
}

void CardConnection::traceResult(const char* call, LONG result) {
    if (!traceResults_) return;
    char line[64];
    // LONG can be 64 bits wide; narrowing first keeps an error code at eight hex digits instead of
    // a sign-extended sixteen.
    std::snprintf(line, sizeof line, "%s = 0x%08lX", call,
                  static_cast<unsigned long>(static_cast<std::uint32_t>(result)));
    debugChannelText(line);
}

void CardConnection::traceBytes(const char* prefix, const std::uint8_t* bytes, std::size_t count) {
    if (!traceApdus_) return;
    char line[kTraceLineCapacity];
    int used = std::snprintf(line, sizeof line, "%s", prefix);
    for (std::size_t i = 0; i < count; ++i) {
        used += std::snprintf(line + used, sizeof line - static_cast<std::size_t>(used), "%02X ", bytes[i]);
        // Twenty bytes give one line of sixteen and one of four, indented by six blanks to align
        // under the prefix. Starting over here also keeps the text within the buffer, which has
        // room for sixteen groups.
        if ((i + 1) % kBytesPerTraceLine == 0) {
            debugChannelText(line);
            used = std::snprintf(line, sizeof line, "      ");
        }
    }
    debugChannelText(line);
}
