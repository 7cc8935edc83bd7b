/*
 * Plays the PC/SC service in memory. A caller establishes a context, connects to a reader for a
 * handle, and transmits to the SimulatedKey in that reader, while getStatusChange sleeps on a
 * condition variable that reader, card and service changes notify. Handles carry the insertion and
 * reset counts of the moment they were opened, and contexts the service generation, so a stale one
 * is recognised by comparison. Failures, removals and a service stop can be scheduled against the
 * running count of transmits.
 */
#include "sim/SimulatedPcsc.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace sim {

void SimulatedPcsc::addReader(const std::string& name, std::shared_ptr<SimulatedKey> key) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    readers_.push_back(Reader{name, std::move(key), 0});
    // This count is how a wait on the reader-set entry notices the change; without the
    // notification after it the waiter would sleep on.
    ++readerSet_;
    sync_.changed.notify_all();
}

void SimulatedPcsc::removeReader(const std::string& name) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    readers_.erase(std::remove_if(readers_.begin(), readers_.end(),
                                  [&](const Reader& r) { return r.name == name; }),
                   readers_.end());
    ++readerSet_;
    sync_.changed.notify_all();
}

void SimulatedPcsc::insertCard(const std::string& name, std::shared_ptr<SimulatedKey> key) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    if (Reader* r = findReader(name)) {
        r->key = std::move(key);
        // A new insertion number makes handles to the earlier card fail with SCARD_W_REMOVED_CARD,
        // even if the same key is put back. A null key leaves the reader empty.
        ++r->insertion;
        r->transaction = 0;
        if (r->key) r->key->reset();
        sync_.changed.notify_all();
    }
}

std::shared_ptr<SimulatedKey> SimulatedPcsc::keyIn(const std::string& name) const {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    for (const auto& r : readers_)
        if (r.name == name) return r.key;
    return nullptr;
}

void SimulatedPcsc::stopService() {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    stopServiceLocked();
}

// The caller must hold the mutex: afterTransmit gets here from inside transmit, which has already
// locked it. Handles are dropped for good, while contexts stay and can still be released.
void SimulatedPcsc::stopServiceLocked() {
    serviceStopped_ = true;
    handles_.clear();
    for (auto& r : readers_) r.transaction = 0;
    sync_.changed.notify_all();
}

void SimulatedPcsc::startService() {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    serviceStopped_ = false;
    // Contexts from before the stop hold the old generation, so checkContext keeps refusing them
    // with SCARD_E_NO_SERVICE and callers must establish new ones.
    ++serviceGeneration_;
    sync_.changed.notify_all();
}

void SimulatedPcsc::failTransmitAt(int n, LONG result) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    // Counted from now: after 3 transmits, n = 1 gives 4, so the next call fails. transmit returns
    // the result before the key sees the command.
    failAt_ = transmitCount_ + n;
    failResult_ = result;
}

void SimulatedPcsc::stopServiceAfterTransmit(int n) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    stopAfter_ = transmitCount_ + n;
}

void SimulatedPcsc::removeCardAfterTransmit(int n) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    removeAfter_ = transmitCount_ + n;
}

void SimulatedPcsc::removeCardAfterInstruction(std::uint8_t ins) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    // Armed for one match: transmit turns it into a removal at that command's own count and sets
    // it back to -1.
    removeAfterIns_ = ins;
}

int SimulatedPcsc::transmitCount() const {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    return transmitCount_;
}

int SimulatedPcsc::openHandleCount() const {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    return static_cast<int>(handles_.size());
}

int SimulatedPcsc::openContextCount() const {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    return static_cast<int>(contexts_.size());
}

int SimulatedPcsc::connectCount() const {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    return connectCount_;
}

int SimulatedPcsc::disconnectCount() const {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    return disconnectCount_;
}

int SimulatedPcsc::waitingCount() const {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    int n = 0;
    for (const auto& [context, calls] : waiting_) n += calls;
    return n;
}

SimulatedPcsc::Reader* SimulatedPcsc::findReader(const std::string& name) {
    for (auto& r : readers_)
        if (r.name == name) return &r;
    return nullptr;
}

LONG SimulatedPcsc::checkContext(SCARDCONTEXT context) const {
    const auto it = contexts_.find(context);
    if (it == contexts_.end()) return SCARD_E_INVALID_HANDLE;
    if (serviceStopped_ || it->second != serviceGeneration_) return SCARD_E_NO_SERVICE;
    return SCARD_S_SUCCESS;
}

LONG SimulatedPcsc::establishContext(DWORD, SCARDCONTEXT* context) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    if (serviceMissing_ || serviceStopped_) return SCARD_E_NO_SERVICE;
    *context = nextContext_++;
    contexts_[*context] = serviceGeneration_;
    return SCARD_S_SUCCESS;
}

LONG SimulatedPcsc::releaseContext(SCARDCONTEXT context) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    return contexts_.erase(context) == 1 ? SCARD_S_SUCCESS : SCARD_E_INVALID_HANDLE;
}

LONG SimulatedPcsc::listReaders(SCARDCONTEXT context, std::vector<std::string>& names) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    names.clear();
    if (const LONG rv = checkContext(context); rv != SCARD_S_SUCCESS) return rv;
    if (readers_.empty()) return SCARD_E_NO_READERS_AVAILABLE;
    for (const auto& r : readers_) names.push_back(r.name);
    return SCARD_S_SUCCESS;
}

void SimulatedPcsc::holdExclusively(const std::string& name, bool held) {
    if (Reader* r = findReader(name)) r->heldExclusively = held;
}

LONG SimulatedPcsc::connect(SCARDCONTEXT context, const std::string& reader, DWORD,
                            DWORD preferredProtocols, SCARDHANDLE* card, DWORD* activeProtocol) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    ++connectCount_;
    if (const LONG rv = checkContext(context); rv != SCARD_S_SUCCESS) return rv;
    Reader* r = findReader(reader);
    if (r == nullptr) return SCARD_E_UNKNOWN_READER;
    if (!r->key) return SCARD_E_NO_SMARTCARD;
    if (r->heldExclusively) return SCARD_E_SHARING_VIOLATION;
    if ((preferredProtocols & SCARD_PROTOCOL_T1) == 0) return SCARD_E_PROTO_MISMATCH;
    *card = nextHandle_++;
    *activeProtocol = SCARD_PROTOCOL_T1;
    handles_[*card] = Handle{reader, r->insertion, r->resets};
    return SCARD_S_SUCCESS;
}

// The order decides the answer: a removed card is reported before a reset one, and both before a
// transaction held by another handle. On success reader points into readers_ and may be used only
// while the mutex stays held.
LONG SimulatedPcsc::checkHandle(SCARDHANDLE card, Reader*& reader) {
    if (serviceStopped_) return SCARD_E_NO_SERVICE;
    const auto h = handles_.find(card);
    if (h == handles_.end()) return SCARD_E_INVALID_HANDLE;
    reader = findReader(h->second.reader);
    if (reader == nullptr) return SCARD_E_READER_UNAVAILABLE;
    if (!reader->key || reader->insertion != h->second.insertion) return SCARD_W_REMOVED_CARD;
    if (reader->resets != h->second.resets) return SCARD_W_RESET_CARD;
    if (reader->transaction != 0 && reader->transaction != card) return SCARD_E_SHARING_VIOLATION;
    return SCARD_S_SUCCESS;
}

void SimulatedPcsc::resetCard(Reader& reader, DWORD disposition) {
    // Other dispositions, such as SCARD_LEAVE_CARD, leave the session and the count alone.
    // Counting a reset makes handles opened earlier fail with SCARD_W_RESET_CARD.
    if (disposition != SCARD_RESET_CARD && disposition != SCARD_UNPOWER_CARD) return;
    if (reader.key) reader.key->reset();
    ++reader.resets;
}

LONG SimulatedPcsc::beginTransaction(SCARDHANDLE card) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    Reader* r = nullptr;
    if (const LONG rv = checkHandle(card, r); rv != SCARD_S_SUCCESS) return rv;
    // A transaction of another handle has been refused by checkHandle at once, without waiting.
    // Beginning twice on the same handle does not nest: one end releases it.
    r->transaction = card;
    return SCARD_S_SUCCESS;
}

LONG SimulatedPcsc::endTransaction(SCARDHANDLE card, DWORD disposition) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    Reader* r = nullptr;
    if (const LONG rv = checkHandle(card, r); rv != SCARD_S_SUCCESS) return rv;
    if (r->transaction != card) return SCARD_E_NOT_TRANSACTED;
    resetCard(*r, disposition);
    r->transaction = 0;
    return SCARD_S_SUCCESS;
}

LONG SimulatedPcsc::transmit(SCARDHANDLE card, DWORD, const std::uint8_t* command,
                             DWORD commandLength, std::uint8_t* response, DWORD* responseLength) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    // Counted before the handle check, so calls with a stale handle also move the scheduled events
    // along.
    ++transmitCount_;
    Reader* r = nullptr;
    if (const LONG rv = checkHandle(card, r); rv != SCARD_S_SUCCESS) return rv;
    if (transmitCount_ == failAt_) return failResult_;
    if (command == nullptr || response == nullptr || responseLength == nullptr)
        return SCARD_E_INVALID_PARAMETER;

    const Bytes answer = r->key->transmit(command, commandLength);
    lastTransmitReader_ = r->name;
    if (removeAfterIns_ >= 0 && commandLength > 1 && command[1] == removeAfterIns_) {
        removeAfter_ = transmitCount_;
        removeAfterIns_ = -1;
    }
    // On entry responseLength holds the buffer size. The key has already carried out the command
    // here, so scheduled events still run although the answer is not delivered.
    if (answer.size() > *responseLength) {
        afterTransmit();
        return SCARD_E_INSUFFICIENT_BUFFER;
    }
    std::memcpy(response, answer.data(), answer.size());
    *responseLength = static_cast<DWORD>(answer.size());
    afterTransmit();
    return SCARD_S_SUCCESS;
}

void SimulatedPcsc::afterTransmit() {
    if (transmitCount_ == stopAfter_) stopServiceLocked();
    if (transmitCount_ == removeAfter_) {
        if (Reader* r = findReader(lastTransmitReader_)) {
            // This empties the shared pointer, taking the card out of the reader; it is not
            // SimulatedKey::reset. The new insertion number makes open handles report
            // SCARD_W_REMOVED_CARD.
            r->key.reset();
            ++r->insertion;
            r->transaction = 0;
            sync_.changed.notify_all();
        }
    }
}

LONG SimulatedPcsc::disconnect(SCARDHANDLE card, DWORD disposition) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    ++disconnectCount_;
    if (serviceStopped_) return SCARD_E_NO_SERVICE;
    // checkHandle is not used, because a handle must be closable after its card or reader has
    // gone. The disposition is applied only if the card is still the one the handle was opened on.
    const auto h = handles_.find(card);
    if (h == handles_.end()) return SCARD_E_INVALID_HANDLE;
    if (Reader* r = findReader(h->second.reader)) {
        if (r->transaction == card) r->transaction = 0;
        if (r->key && r->insertion == h->second.insertion) resetCard(*r, disposition);
    }
    handles_.erase(h);
    return SCARD_S_SUCCESS;
}

bool SimulatedPcsc::fillStates(PcscReaderState* states, DWORD count, int readerSetAtStart) {
    constexpr DWORD kCardBits = SCARD_STATE_PRESENT | SCARD_STATE_EMPTY;
    bool any = false;
    for (DWORD i = 0; i < count; ++i) {
        PcscReaderState& s = states[i];
        const std::string name = s.szReader != nullptr ? s.szReader : "";
        DWORD event = 0;
        bool changed = false;
        if (name == kPnpNotificationReader) {
            // Compared with the count at the start of the call, so only readers added or removed
            // during this wait are reported here.
            changed = readerSet_ != readerSetAtStart;
        } else if (const Reader* r = findReader(name)) {
            // The high word is the insertion number: insertion 2 with a card gives 0x00020020. A
            // caller passing 0x00010020 sees a change, because the card was swapped though one is
            // present both times.
            event = (static_cast<DWORD>(r->insertion) << 16) | (r->key ? SCARD_STATE_PRESENT : SCARD_STATE_EMPTY);
            changed = (s.dwCurrentState & 0xFFFF0000u) != (event & 0xFFFF0000u) ||
                      (s.dwCurrentState & kCardBits) != (event & kCardBits);
        } else {
            event = SCARD_STATE_UNKNOWN | SCARD_STATE_IGNORE;
            // An unknown reader counts as a change until the caller passes SCARD_STATE_UNKNOWN
            // back; otherwise each wait would return at once.
            changed = (s.dwCurrentState & SCARD_STATE_UNKNOWN) == 0;
        }
        s.dwEventState = event | (changed ? SCARD_STATE_CHANGED : 0);
        any = any || changed;
    }
    return any;
}

LONG SimulatedPcsc::getStatusChange(SCARDCONTEXT context, DWORD timeoutMs, PcscReaderState* states,
                                    DWORD count) {
    std::unique_lock<std::mutex> lock(sync_.mutex);
    if (const LONG rv = checkContext(context); rv != SCARD_S_SUCCESS) return rv;
    if (states == nullptr && count > 0) return SCARD_E_INVALID_PARAMETER;
    const int readerSetAtStart = readerSet_;
    // Remembered because a stop and a start may both happen before this thread wakes;
    // serviceStopped_ is then false again and only the generation shows it.
    const int generation = serviceGeneration_;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    ++waiting_[context];
    LONG result = SCARD_E_TIMEOUT;
    for (;;) {
        // Tested before sleeping, so a difference from the state the caller passed returns at
        // once. Each wake-up goes through the tests again, which also covers spurious ones.
        if (fillStates(states, count, readerSetAtStart)) {
            result = SCARD_S_SUCCESS;
            break;
        }
        if (cancelled_.erase(context) == 1) {
            result = SCARD_E_CANCELLED;
            break;
        }
        if (serviceStopped_ || serviceGeneration_ != generation) {
            result = SCARD_F_COMM_ERROR;
            break;
        }
        if (timeoutMs == INFINITE) {
            sync_.changed.wait(lock);
        } else if (sync_.changed.wait_until(lock, deadline) == std::cv_status::timeout) {
            fillStates(states, count, readerSetAtStart);
            break;
        }
    }
    // The last wait to leave also drops a cancel mark still unused because a change was found
    // first; left behind, it would end the next wait on this context.
    if (--waiting_[context] == 0) {
        waiting_.erase(context);
        cancelled_.erase(context);
    }
    return result;
}

LONG SimulatedPcsc::cancel(SCARDCONTEXT context) {
    std::lock_guard<std::mutex> lock(sync_.mutex);
    if (contexts_.count(context) == 0) return SCARD_E_INVALID_HANDLE;
    // Only a wait in progress is ended; nothing is remembered for a later one.
    if (waiting_.count(context) != 0) {
        cancelled_.insert(context);
        sync_.changed.notify_all();
    }
    return SCARD_S_SUCCESS;
}

}  // namespace sim
