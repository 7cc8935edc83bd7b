/*
 * Stands between the manager and another PcscApi: a call is counted, kept as a step if it is a
 * card call and recording is on, then passed on with its result unchanged. Counting and recording
 * come before the inner call, so failed calls are included. Context and listing calls are only
 * counted, as replay() gets its context from the caller and the reader's name from the connect
 * step. Steps move out through takeRecording(), and whoever holds them wipes them.
 */
#include "CountingPcsc.h"

#include "SecureWipe.h"

namespace bench {

namespace {
constexpr DWORD kAnswerCapacity = 4096;
}

// The counters only grow, so a later snapshot minus an earlier one gives the calls between them:
// 12 transmits less 5 is 7.
PcscCounts PcscCounts::operator-(const PcscCounts& earlier) const {
    PcscCounts d;
    d.transmits = transmits - earlier.transmits;
    d.connects = connects - earlier.connects;
    d.disconnects = disconnects - earlier.disconnects;
    d.listings = listings - earlier.listings;
    d.contexts = contexts - earlier.contexts;
    d.transactions = transactions - earlier.transactions;
    return d;
}

CountingPcsc::~CountingPcsc() { wipeSteps(steps_); }

void CountingPcsc::startRecording() {
    // Clears what an earlier recording left if nobody took it, so the new one starts empty.
    wipeSteps(steps_);
    recording_ = true;
}

std::vector<CardStep> CountingPcsc::takeRecording() {
    recording_ = false;
    std::vector<CardStep> out;
    // The swap hands over the command bytes without copying them, so no second copy stays behind
    // to be wiped.
    out.swap(steps_);
    return out;
}

LONG CountingPcsc::establishContext(DWORD scope, SCARDCONTEXT* context) {
    ++counts_.contexts;
    return inner_.establishContext(scope, context);
}

LONG CountingPcsc::releaseContext(SCARDCONTEXT context) {
    ++counts_.contexts;
    return inner_.releaseContext(context);
}

LONG CountingPcsc::listReaders(SCARDCONTEXT context, std::vector<std::string>& names) {
    ++counts_.listings;
    return inner_.listReaders(context, names);
}

LONG CountingPcsc::connect(SCARDCONTEXT context, const std::string& reader, DWORD shareMode,
                           DWORD preferredProtocols, SCARDHANDLE* card, DWORD* activeProtocol) {
    ++counts_.connects;
    if (recording_) {
        // The handle is not kept, as it means nothing in a later replay, which uses the one its
        // own connect returns.
        CardStep step{CardStep::Kind::Connect, reader, shareMode, preferredProtocols, {}, 0};
        steps_.push_back(std::move(step));
    }
    return inner_.connect(context, reader, shareMode, preferredProtocols, card, activeProtocol);
}

LONG CountingPcsc::transmit(SCARDHANDLE card, DWORD protocol, const std::uint8_t* command, DWORD commandLength,
                            std::uint8_t* response, DWORD* responseLength) {
    ++counts_.transmits;
    if (recording_ && command != nullptr) {
        // The command is copied because the caller's buffer need not outlive the call. The
        // response is not recorded.
        CardStep step{CardStep::Kind::Transmit, {}, 0, 0, std::vector<std::uint8_t>(command, command + commandLength), 0};
        steps_.push_back(std::move(step));
    }
    return inner_.transmit(card, protocol, command, commandLength, response, responseLength);
}

LONG CountingPcsc::disconnect(SCARDHANDLE card, DWORD disposition) {
    ++counts_.disconnects;
    // The disposition is kept because it decides what becomes of the card, a reset for instance,
    // and the replay should cost the same.
    if (recording_) steps_.push_back(CardStep{CardStep::Kind::Disconnect, {}, 0, 0, {}, disposition});
    return inner_.disconnect(card, disposition);
}

LONG CountingPcsc::beginTransaction(SCARDHANDLE card) {
    ++counts_.transactions;
    if (recording_) steps_.push_back(CardStep{CardStep::Kind::BeginTransaction, {}, 0, 0, {}, 0});
    return inner_.beginTransaction(card);
}

LONG CountingPcsc::endTransaction(SCARDHANDLE card, DWORD disposition) {
    ++counts_.transactions;
    if (recording_) steps_.push_back(CardStep{CardStep::Kind::EndTransaction, {}, 0, 0, {}, disposition});
    return inner_.endTransaction(card, disposition);
}

void wipeSteps(std::vector<CardStep>& steps) {
    // Clearing the vector alone would release the memory with the command bytes still in it.
    for (auto& s : steps)
        if (!s.bytes.empty()) secureWipe(s.bytes.data(), s.bytes.size());
    steps.clear();
}

bool replay(PcscApi& pcsc, SCARDCONTEXT context, const std::vector<CardStep>& steps) {
    // Only one handle is tracked, with 0 for none, so the steps must hold one connection at a time
    // and connect before they transmit.
    SCARDHANDLE card = 0;
    DWORD protocol = 0;
    std::uint8_t answer[kAnswerCapacity];
    for (const auto& step : steps) {
        switch (step.kind) {
        case CardStep::Kind::Connect:
            if (pcsc.connect(context, step.reader, step.shareMode, step.protocols, &card, &protocol) != SCARD_S_SUCCESS)
                return false;
            break;
        case CardStep::Kind::Transmit: {
            // The call overwrites the length with the size of the answer, so each command starts
            // again from the full buffer.
            DWORD length = sizeof answer;
            pcsc.transmit(card, protocol, step.bytes.data(), static_cast<DWORD>(step.bytes.size()), answer, &length);
            break;
        }
        case CardStep::Kind::Disconnect:
            // The handle is forgotten only once the disconnect succeeds; otherwise the one after
            // the loop tries again.
            if (card != 0 && pcsc.disconnect(card, step.disposition) == SCARD_S_SUCCESS) card = 0;
            break;
        case CardStep::Kind::BeginTransaction:
            pcsc.beginTransaction(card);
            break;
        case CardStep::Kind::EndTransaction:
            pcsc.endTransaction(card, step.disposition);
            break;
        }
    }
    // A recording may end with its connection still open. It is closed here without resetting the
    // card, so replays leave no handles behind.
    if (card != 0) pcsc.disconnect(card, SCARD_LEAVE_CARD);
    // The buffer still holds what the card answered, which may be private.
    secureWipe(answer, sizeof answer);
    return true;
}

}  // namespace bench
