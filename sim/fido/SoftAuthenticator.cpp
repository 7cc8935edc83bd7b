/*
 * Plays a FIDO HID authenticator in memory. Reports written by the host are assembled into one
 * message at a time and dispatched; CBOR commands go to ctap2_, and answers are split into reports
 * in output_ for the readers. A command may stay in pending_, waiting for a touch or sending
 * keepalives; no thread drives it, so it advances when a reader calls. One mutex guards the shared
 * state: public methods take it, private helpers expect it held. Changes of the authenticator's
 * state are saved when a state file is set.
 */
#include "sim/fido/SoftAuthenticator.h"

#include "sim/fido/CtapConstants.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>

namespace sim {

using namespace ctap;

namespace {

constexpr std::size_t kMaxChannels = 16;          // the oldest channel goes when more are asked for
constexpr std::size_t kMaxQueuedReports = 512;    // more than the longest answer (130 reports)
constexpr std::uint8_t kDeviceVersionMajor = 1;
constexpr std::uint8_t kDeviceVersionMinor = 0;
constexpr std::uint8_t kDeviceVersionBuild = 0;
constexpr std::uint8_t kCapabilities = kCapabilityCbor | kCapabilityNmsg;
constexpr std::size_t kMaxTouchFile = 64;    // "never", a number: a longer file is not a setting
constexpr std::size_t kMaxTouchDigits = 9;   // up to about eleven days, well past any timeout

// Channel ids travel with the high byte first: bytes 01 02 03 04 give 0x01020304.
std::uint32_t readCid(const std::uint8_t* report) {
    return (std::uint32_t{report[0]} << 24) | (std::uint32_t{report[1]} << 16) | (std::uint32_t{report[2]} << 8)
           | std::uint32_t{report[3]};
}

void writeCid(std::uint8_t* out, std::uint32_t cid) {
    out[0] = static_cast<std::uint8_t>(cid >> 24);
    out[1] = static_cast<std::uint8_t>(cid >> 16);
    out[2] = static_cast<std::uint8_t>(cid >> 8);
    out[3] = static_cast<std::uint8_t>(cid);
}

}  // namespace

SoftAuthenticator::SoftAuthenticator() = default;
SoftAuthenticator::~SoftAuthenticator() = default;

// ---------------------------------------------------------------- HID side

void SoftAuthenticator::writeReport(const std::uint8_t* report) {
    if (report == nullptr) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (fault_ == Fault::Silent) return;
    const std::uint32_t cid = readCid(report);
    // The top bit of byte 4 tells the packet kinds apart: set, the rest is a command; clear, the
    // byte is a sequence number.
    if ((report[4] & kInitFlag) != 0)
        handleInitPacket(cid, report);
    else
        handleContinuation(cid, report);
    autosave();
    // Wakes readers blocked on a touch, since a CANCEL or INIT may just have ended it, and callers
    // of awaitTouchRequest.
    changed_.notify_all();
}

bool SoftAuthenticator::takeReport(std::uint8_t* report) {
    if (fault_ == Fault::Silent) return false;
    // Time is brought up to date before the queue is looked at, so a touch or timeout that is
    // already due can be answered by this same read.
    advanceWait(Clock::now());
    // Processing keepalives are paced by reads and not by the clock. With a count of 3, three
    // reads with an empty queue each get a keepalive and the fourth gets the first report of the
    // reply.
    if (output_.empty() && pending_.active && !pending_.forTouch) {
        if (pending_.keepalivesLeft > 0) {
            --pending_.keepalivesLeft;
            queueAnswer(pending_.cid, hid::kKeepalive, Bytes{pending_.keepaliveStatus});
        } else {
            finishPending(Outcome::Touched);
        }
    }
    if (output_.empty()) return false;
    std::copy(output_.front().begin(), output_.front().end(), report);
    output_.pop_front();
    return true;
}

bool SoftAuthenticator::readReport(std::uint8_t* report) {
    if (report == nullptr) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    return takeReport(report);
}

bool SoftAuthenticator::readReport(std::uint8_t* report, int timeoutMs) {
    if (report == nullptr) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    const Clock::time_point limit =
        timeoutMs < 0 ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Remembered so that a pull ends this read even if the key is back, with a new touch pending,
    // before the thread wakes.
    const std::uint64_t pulls = pulls_;
    for (;;) {
        if (takeReport(report)) return true;
        // Blocking makes sense only while a touch is pending; in other states nothing arrives by
        // the passing of time, so the read returns false at once.
        if (pulls_ != pulls || fault_ == Fault::Silent || !pending_.active || !pending_.forTouch) return false;
        if (Clock::now() >= limit) return false;
        // The lock is released during the wait, which lets writes and switches in. A wake-up for
        // whatever reason just runs the loop again.
        changed_.wait_until(lock, std::min(nextWaitEvent(), limit));
    }
}

void SoftAuthenticator::handleInitPacket(std::uint32_t cid, const std::uint8_t* report) {
    const std::uint8_t command = static_cast<std::uint8_t>(report[4] & ~kInitFlag);
    // The length has its high byte first: 0x01 and 0x2C give 300.
    const std::size_t length = (std::size_t{report[5]} << 8) | report[6];
    const std::uint8_t* payload = report + kInitHeaderSize;

    // INIT comes before the channel and busy checks, because it is how a host gets a channel at
    // all and how it recovers a stuck one.
    if (command == hid::kInit) {
        handleInitCommand(cid, length, payload);
        return;
    }
    if (cid == kBroadcastCid || cid == kReservedCid || !allocated(cid)) {
        queueError(cid, hiderr::kInvalidChannel);
        return;
    }
    if (command == hid::kCancel) {
        // A cancelled touch still produces the waiting command's own CBOR reply, while a
        // half-received message is dropped without a word.
        if (pending_.active && pending_.cid == cid && pending_.forTouch)
            finishPending(Outcome::Cancelled);
        else if (assembly_.active && assembly_.cid == cid)
            assembly_ = Assembly{};
        return;   // CANCEL itself is never answered
    }
    if (pending_.active) {
        queueError(cid, hiderr::kChannelBusy);
        return;
    }
    // A second channel is told to wait and the running message goes on. A new start on the same
    // channel breaks its own message, which is dropped.
    if (assembly_.active) {
        if (assembly_.cid != cid) {
            queueError(cid, hiderr::kChannelBusy);
        } else {
            assembly_ = Assembly{};
            queueError(cid, hiderr::kInvalidSeq);
        }
        return;
    }
    if (length > kMaxHidMessage) {
        queueError(cid, hiderr::kInvalidLen);
        return;
    }

    assembly_.active = true;
    assembly_.cid = cid;
    assembly_.command = command;
    assembly_.expected = length;
    assembly_.nextSeq = 0;
    // The report is padded to full size, so only the announced bytes are taken. With 64-byte
    // reports, a message of 100 bytes brings 57 here and 43 in one continuation.
    const std::size_t first = std::min(length, kInitPayload);
    assembly_.data.assign(payload, payload + first);
    if (assembly_.data.size() == assembly_.expected) {
        // The message is moved out and assembly_ reset before the dispatch, so the state is idle
        // again while the command runs.
        Assembly done = std::move(assembly_);
        assembly_ = Assembly{};
        dispatch(done.cid, done.command, done.data);
    }
}

void SoftAuthenticator::handleInitCommand(std::uint32_t cid, std::size_t length, const std::uint8_t* payload) {
    if (cid == kReservedCid || (cid != kBroadcastCid && !allocated(cid))) {
        queueError(cid, hiderr::kInvalidChannel);
        return;
    }
    if (length != kInitNonceSize) {
        queueError(cid, hiderr::kInvalidLen);
        return;
    }
    // The answer goes back on the channel that asked. After a broadcast the new id is found only
    // inside the payload, and the nonce lets the host recognise its own answer.
    std::uint32_t answerCid = cid;
    if (cid == kBroadcastCid)
        answerCid = allocateChannel();
    else
        abortChannel(cid);   // resynchronise: whatever the channel was doing is dropped

    Bytes answer(payload, payload + kInitNonceSize);
    answer.resize(kInitAnswerSize);
    writeCid(answer.data() + kInitNonceSize, answerCid);
    answer[12] = kHidProtocolVersion;
    answer[13] = kDeviceVersionMajor;
    answer[14] = kDeviceVersionMinor;
    answer[15] = kDeviceVersionBuild;
    answer[16] = kCapabilities;
    queueAnswer(cid, hid::kInit, std::move(answer));
}

void SoftAuthenticator::handleContinuation(std::uint32_t cid, const std::uint8_t* report) {
    if (!assembly_.active || assembly_.cid != cid) return;   // spurious continuation: ignored
    const std::uint8_t seq = report[4];
    // Numbers must run from 0 without gaps or repeats; otherwise the whole message is dropped and
    // the host has to start over.
    if (seq != assembly_.nextSeq) {
        assembly_ = Assembly{};
        queueError(cid, hiderr::kInvalidSeq);
        return;
    }
    ++assembly_.nextSeq;
    // The last report usually carries padding, so no more than the missing bytes are taken and the
    // size can meet `expected` exactly.
    const std::size_t take = std::min(assembly_.expected - assembly_.data.size(), kContPayload);
    const std::uint8_t* payload = report + kContHeaderSize;
    assembly_.data.insert(assembly_.data.end(), payload, payload + take);
    if (assembly_.data.size() == assembly_.expected) {
        Assembly done = std::move(assembly_);
        assembly_ = Assembly{};
        dispatch(done.cid, done.command, done.data);
    }
}

void SoftAuthenticator::dispatch(std::uint32_t cid, std::uint8_t command, const Bytes& data) {
    switch (command) {
    case hid::kPing:
        queueAnswer(cid, hid::kPing, data);
        return;
    case hid::kCbor: {
        if (data.empty()) {
            queueError(cid, hiderr::kInvalidLen);
            return;
        }
        const Clock::time_point now = Clock::now();
        // Worked out afresh for each CBOR command. Without a window a reset stays possible at any
        // time; with one of 10 s it is still open at exactly 10 s and closed after that.
        ctap2_.setResetWindowOpen(!resetWindow_ || now - pluggedAt_ <= *resetWindow_);
        SoftCtap2::Step step = ctap2_.handle(data.data(), data.size());
        if (step.awaitingTouch) {
            pending_ = Pending{};
            pending_.active = true;
            pending_.cid = cid;
            pending_.forTouch = true;
            pending_.keepaliveStatus = kKeepaliveUpNeeded;
            pending_.started = now;
            pending_.touch = currentTouch();
            pending_.deadline = now + userActionTimeout_;
            pending_.nextTick = now;   // the first keepalive goes out at once
            // An instant touch is answered right here, before any keepalive is queued.
            if (touchedBy(pending_.touch, now)) finishPending(Outcome::Touched);
        } else if (processingKeepalives_ > 0) {
            pending_ = Pending{};
            pending_.active = true;
            pending_.cid = cid;
            pending_.keepaliveStatus = kKeepaliveProcessing;
            pending_.keepalivesLeft = processingKeepalives_;
            // The reply is already complete and merely held back until the keepalives have been
            // read.
            pending_.reply = std::move(step.reply);
        } else {
            queueAnswer(cid, hid::kCbor, std::move(step.reply));
        }
        return;
    }
    default:   // MSG (no U2F), WINK, LOCK and anything unknown
        queueError(cid, hiderr::kInvalidCmd);
        return;
    }
}

void SoftAuthenticator::finishPending(Outcome outcome) {
    if (!pending_.active) return;
    // pending_ is cleared before the answer is queued, because queueAnswer may forget the channel,
    // and abortChannel would then finish the same touch a second time.
    Pending done = std::move(pending_);
    pending_ = Pending{};
    Bytes reply = done.forTouch ? ctap2_.finishTouch(outcome) : std::move(done.reply);
    queueAnswer(done.cid, hid::kCbor, std::move(reply));
    // A command may end during a read, where no writeReport follows to save what it changed.
    autosave();
}

void SoftAuthenticator::advanceWait(Clock::time_point now) {
    if (!pending_.active || !pending_.forTouch) return;
    const bool tick = now >= pending_.nextTick;
    if (tick) {
        // The setting is read again at each tick, so a changed touch file or setTouch takes effect
        // on a running wait at its next tick.
        pending_.touch = currentTouch();
        // Counted from now and not from the missed tick, so a reader that comes late gets one
        // keepalive and not a burst.
        pending_.nextTick = now + kKeepaliveInterval;
    }
    // The touch is tested before the deadline, so it wins when both are due.
    if (touchedBy(pending_.touch, now))
        finishPending(Outcome::Touched);
    else if (now >= pending_.deadline)
        finishPending(Outcome::TimedOut);
    else if (tick)
        queueAnswer(pending_.cid, hid::kKeepalive, Bytes{pending_.keepaliveStatus});
}

// The earliest moment at which advanceWait could have something to do. It is meant for a pending
// touch only, as readReport ensures before calling.
SoftAuthenticator::Clock::time_point SoftAuthenticator::nextWaitEvent() const {
    Clock::time_point next = std::min(pending_.nextTick, pending_.deadline);
    if (pending_.touch.when == Touch::When::After) next = std::min(next, pending_.started + pending_.touch.after);
    return next;
}

bool SoftAuthenticator::touchedBy(const Touch& touch, Clock::time_point now) const {
    switch (touch.when) {
    case Touch::When::Instant:
        return true;
    case Touch::When::Never:
        return false;
    case Touch::When::After:
        // The delay counts from the start of the request and not from the reading of the setting:
        // 1500 ms means 1.5 s after the command arrived.
        return now >= pending_.started + touch.after;
    }
    return false;
}

// The file takes precedence; touch_ is used when no path is set or the file is missing, too long
// or not understood.
SoftAuthenticator::Touch SoftAuthenticator::currentTouch() const {
    if (touchPath_.empty()) return touch_;
    std::FILE* file = std::fopen(touchPath_.c_str(), "rb");
    if (file == nullptr) return touch_;
    char text[kMaxTouchFile + 1] = {};
    // Asking for one byte over the limit tells a file of 64 bytes, which is accepted, from a
    // longer one.
    const std::size_t got = std::fread(text, 1, kMaxTouchFile + 1, file);
    std::fclose(file);
    if (got > kMaxTouchFile) return touch_;
    const std::optional<Touch> read = Touch::parse(std::string(text, got));
    return read ? *read : touch_;
}

std::optional<SoftAuthenticator::Touch> SoftAuthenticator::Touch::parse(const std::string& text) {
    const char* const space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return std::nullopt;
    const std::string word = text.substr(first, text.find_last_not_of(space) - first + 1);
    Touch touch;
    if (word == "instant" || word == "now") return touch;
    if (word == "never") {
        touch.when = When::Never;
        return touch;
    }
    // Signs and fractions are refused, so "-5" and "1.5" give nullopt while " 1500\n" means 1500
    // ms. The digit limit also keeps stoll from throwing on overflow.
    if (word.size() > kMaxTouchDigits || word.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    touch.when = When::After;
    touch.after = std::chrono::milliseconds(std::stoll(word));
    return touch;
}

void SoftAuthenticator::queueAnswer(std::uint32_t cid, std::uint8_t command, Bytes payload) {
    if (payload.size() > kMaxHidMessage) payload.resize(kMaxHidMessage);
    // Only the payload is scrambled. The channel, command and length stay right, so the host
    // accepts the frame and meets the nonsense one layer up.
    if (fault_ == Fault::Garbage && !payload.empty()
        && RAND_bytes(payload.data(), static_cast<int>(payload.size())) != 1)
        std::fill(payload.begin(), payload.end(), 0xA5);

    Report report{};
    writeCid(report.data(), cid);
    report[4] = static_cast<std::uint8_t>(command | kInitFlag);
    report[5] = static_cast<std::uint8_t>(payload.size() >> 8);
    report[6] = static_cast<std::uint8_t>(payload.size());
    // `sent` counts the payload bytes already framed and carries on into the continuations. An
    // empty payload still gives one report.
    std::size_t sent = std::min(payload.size(), kInitPayload);
    std::copy(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(sent),
              report.begin() + kInitHeaderSize);
    queueReport(report);

    // An answer that fits in the first report is not cut. A longer one stops after it, and
    // forgetting the channel makes later commands on it fail as well.
    if (fault_ == Fault::DropMidMessage && sent < payload.size()) {
        forgetChannel(cid);
        OPENSSL_cleanse(payload.data(), payload.size());
        return;
    }
    for (std::uint8_t seq = 0; sent < payload.size(); ++seq) {
        // The report is cleared each time, so the last one is padded with zeros and not with bytes
        // of the one before.
        report.fill(0);
        writeCid(report.data(), cid);
        report[4] = seq;
        const std::size_t take = std::min(payload.size() - sent, kContPayload);
        std::copy(payload.begin() + static_cast<std::ptrdiff_t>(sent),
                  payload.begin() + static_cast<std::ptrdiff_t>(sent + take), report.begin() + kContHeaderSize);
        queueReport(report);
        sent += take;
    }
    OPENSSL_cleanse(payload.data(), payload.size());
}

void SoftAuthenticator::queueError(std::uint32_t cid, std::uint8_t code) { queueAnswer(cid, hid::kError, Bytes{code}); }

void SoftAuthenticator::queueReport(const Report& report) {
    if (output_.size() < kMaxQueuedReports) output_.push_back(report);   // a full queue drops, like a full endpoint
}

bool SoftAuthenticator::allocated(std::uint32_t cid) const {
    return std::find(channels_.begin(), channels_.end(), cid) != channels_.end();
}

std::uint32_t SoftAuthenticator::allocateChannel() {
    std::uint32_t cid = 0;
    // Random ids are tried a limited number of times. A zero left in `cid` means that none was
    // found and selects the counting fallback.
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::uint8_t raw[4];
        if (RAND_bytes(raw, sizeof raw) != 1) break;
        cid = readCid(raw);
        if (cid != kReservedCid && cid != kBroadcastCid && !allocated(cid)) break;
        cid = 0;
    }
    if (cid == 0) {   // no randomness: count upwards from 1
        cid = 1;
        while (allocated(cid)) ++cid;
    }
    // Channels stand in order of allocation, so the front is the oldest; forgetting it also drops
    // a message or command it had under way.
    if (channels_.size() >= kMaxChannels) forgetChannel(channels_.front());
    channels_.push_back(cid);
    return cid;
}

void SoftAuthenticator::abortChannel(std::uint32_t cid) {
    if (assembly_.active && assembly_.cid == cid) assembly_ = Assembly{};
    if (pending_.active && pending_.cid == cid) {
        // A waiting touch must be ended in ctap2_ too, or it would still expect one. The returned
        // reply is thrown away, as the host has given up on the command.
        if (pending_.forTouch) ctap2_.finishTouch(Outcome::Cancelled);
        pending_ = Pending{};
    }
}

void SoftAuthenticator::forgetChannel(std::uint32_t cid) {
    abortChannel(cid);
    channels_.erase(std::remove(channels_.begin(), channels_.end(), cid), channels_.end());
}

// ---------------------------------------------------------------- switches

void SoftAuthenticator::setFault(Fault fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    fault_ = fault;
}

void SoftAuthenticator::setTouch(Touch touch) {
    std::lock_guard<std::mutex> lock(mutex_);
    touch.after = std::max(touch.after, std::chrono::milliseconds(0));
    touch_ = touch;
    changed_.notify_all();
}

void SoftAuthenticator::useTouchFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    touchPath_ = path;
}

void SoftAuthenticator::setUserActionTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard<std::mutex> lock(mutex_);
    userActionTimeout_ = std::max(timeout, std::chrono::milliseconds(0));
}

void SoftAuthenticator::setResetWindow(std::optional<std::chrono::milliseconds> window) {
    std::lock_guard<std::mutex> lock(mutex_);
    resetWindow_ = window;
}

void SoftAuthenticator::setProcessingKeepalives(int count) {
    std::lock_guard<std::mutex> lock(mutex_);
    processingKeepalives_ = std::max(0, count);
}

void SoftAuthenticator::setRefuseReset(bool refuse) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The state is copied, changed and stored back, so everything else in it stays; the copy's PIN
    // hash is wiped afterwards.
    SoftFidoState s = ctap2_.state();
    s.refuseReset = refuse;
    ctap2_.setState(s);
    OPENSSL_cleanse(s.pinHash.data(), s.pinHash.size());
    autosave();
}

// Clears what belongs to the connection: channels, queued reports, a partial message and a pending
// command. The switches and the stored state remain.
void SoftAuthenticator::dropEverything() {
    channels_.clear();
    output_.clear();
    assembly_ = Assembly{};
    if (pending_.active && pending_.forTouch) ctap2_.finishTouch(Outcome::Cancelled);
    pending_ = Pending{};
}

void SoftAuthenticator::pulledOut() {
    std::lock_guard<std::mutex> lock(mutex_);
    dropEverything();
    ++pulls_;
    changed_.notify_all();
}

void SoftAuthenticator::pluggedIn() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Done again although pulledOut did it, since reports may have been written in between.
    dropEverything();
    ctap2_.powerCycle();
    pluggedAt_ = Clock::now();
}

// Takes no lock itself, because both calls lock the mutex and it cannot be locked twice by one
// thread.
void SoftAuthenticator::powerCycle() {
    pulledOut();
    pluggedIn();
}

std::chrono::milliseconds SoftAuthenticator::sincePluggedIn() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pluggedAt_);
}

// Shifts the start of the reset window without waiting: with a window of 10 s, an `ago` of 11 s
// closes it.
void SoftAuthenticator::backdatePluggedIn(std::chrono::milliseconds ago) {
    std::lock_guard<std::mutex> lock(mutex_);
    pluggedAt_ = Clock::now() - ago;
}

bool SoftAuthenticator::awaitTouchRequest(std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // Returns at once when a touch is already pending, and false when the limit passes without
    // one.
    return changed_.wait_for(lock, limit, [this] { return pending_.active && pending_.forTouch; });
}

// ---------------------------------------------------------------- state

SoftFidoState SoftAuthenticator::state() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ctap2_.state();
}

void SoftAuthenticator::setState(const SoftFidoState& state) {
    std::lock_guard<std::mutex> lock(mutex_);
    ctap2_.setState(state);
    autosave();
}

bool SoftAuthenticator::hasPin() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ctap2_.state().pinSet;
}

int SoftAuthenticator::pinRetries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ctap2_.state().retries;
}

bool SoftAuthenticator::saveLocked(const std::string& path) const {
    NameValues values;
    ctap2_.saveState(values);
    const bool ok = writeNameValueFile(path, values);
    // The map holds a copy of the authenticator's state in text form, so its values are wiped
    // whether or not the write succeeded.
    for (auto& entry : values)
        if (!entry.second.empty()) OPENSSL_cleanse(&entry.second[0], entry.second.size());
    return ok;
}

bool SoftAuthenticator::saveState(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return saveLocked(path);
}

bool SoftAuthenticator::loadLocked(const std::string& path) {
    NameValues values;
    // Both steps must succeed: the file has to parse and ctap2_ has to accept the values.
    const bool ok = readNameValueFile(path, values) && ctap2_.loadState(values);
    for (auto& entry : values)
        if (!entry.second.empty()) OPENSSL_cleanse(&entry.second[0], entry.second.size());
    if (ok) ctap2_.takeStateChanged();   // what was just read needs no saving
    return ok;
}

bool SoftAuthenticator::loadState(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return loadLocked(path);
}

bool SoftAuthenticator::useStateFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    const bool exists = probe != nullptr;
    if (probe != nullptr) std::fclose(probe);
    // An existing file is loaded and a missing one is created from the present state. The path is
    // kept only on success, so a file that could not be loaded is not overwritten by a later
    // autosave.
    if (!(exists ? loadLocked(path) : saveLocked(path))) return false;
    statePath_ = path;
    return true;
}

void SoftAuthenticator::autosave() {
    // The changed flag is taken first, so it is used up even when no state file is set.
    if (ctap2_.takeStateChanged() && !statePath_.empty()) saveLocked(statePath_);
}

std::vector<Bytes> SoftAuthenticator::receivedRequests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ctap2_.received();
}

void SoftAuthenticator::clearReceived() {
    std::lock_guard<std::mutex> lock(mutex_);
    ctap2_.clearReceived();
}

}  // namespace sim
