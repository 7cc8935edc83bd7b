#pragma once
#include "sim/fido/SoftCtap2.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// The FIDO2 side of the simulated key: a software CTAP2 authenticator reached through
// CTAPHID, 64-byte HID reports in both directions (without the report id byte).
//
// Framing: CTAPHID_INIT on the broadcast channel ffffffff allocates a channel (the answer
// echoes the 8-byte nonce; protocol version 2; capabilities CBOR and NMSG), INIT on an
// allocated channel resynchronises it. Messages of up to 7609 bytes arrive as an init packet
// and continuation packets with sequence numbers 0, 1, 2...; answers leave the same way.
// Served: CTAPHID_PING (echo), CTAPHID_CBOR (see SoftCtap2), CTAPHID_CANCEL (ends a request
// waiting for touch with CTAP2_ERR_KEEPALIVE_CANCEL, answers nothing itself). CTAPHID_ERROR
// frames: invalid command (MSG, WINK, LOCK and unknown ones), invalid channel (broadcast or
// reserved channel for anything but INIT, channel never allocated), invalid length (INIT
// nonce not 8 bytes, empty CBOR, message over 7609), invalid sequence (wrong continuation
// number, or a new init packet on the channel that is still sending a message), channel busy
// (another channel is mid-message or a request waits for touch). Continuation packets of no
// message in progress are ignored, as the standard asks.
//
// Waiting for touch (reset, makeCredential): the key waits as a real one does. Where the touch
// comes from is its Touch setting, or a touch file (see useTouchFile) read when the wait
// begins and again about every 100 ms while it lasts. While it waits, a KEEPALIVE "user
// presence needed" frame goes out on the request's channel at once and then every 100 ms
// (while someone reads); CTAPHID_CANCEL on that channel ends the wait with
// CTAP2_ERR_KEEPALIVE_CANCEL, and the user action timeout (30 s unless set) without a touch
// ends it as CTAP2_ERR_USER_ACTION_TIMEOUT (reset) or CTAP2_ERR_OPERATION_DENIED
// (makeCredential). With processingKeepalives > 0 every other CBOR answer is preceded by
// that many KEEPALIVE "processing" frames, one a read.
//
// Reset is taken only within the reset window after the key was plugged in (pluggedIn(),
// powerCycle()); later it is refused with CTAP2_ERR_NOT_ALLOWED. The window is off unless
// set (setResetWindow), so a test that resets does not depend on how long it ran.
//
// Reading never blocks when nothing is in progress: readReport returns false at once when
// nothing is queued and no request waits for a touch. While one waits, the reading with a
// timeout blocks until a report is there (the next keepalive or the answer), the key is
// pulled out, or the time given ends.
// All public members are safe to call from several threads.
class SoftAuthenticator {
public:
    using Report = std::array<std::uint8_t, 64>;

    enum class Fault {
        None,
        Silent,           // every report written is dropped; nothing is ever answered
        Garbage,          // answers keep their framing but carry random bytes as payload
        DropMidMessage,   // an answer longer than one report stops after its first report and the
                          // channel is forgotten (later use gets ERR_INVALID_CHANNEL)
    };

    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kKeepaliveInterval{100};
    static constexpr std::chrono::milliseconds kDefaultUserActionTimeout{30000};
    static constexpr std::chrono::milliseconds kResetWindow{10000};   // what a real key allows

    // When the user touches the key while it waits: at once, never, or this long after the
    // wait began.
    struct Touch {
        enum class When { Instant, Never, After };
        When when = When::Instant;
        std::chrono::milliseconds after{0};
        // The text of a touch file: "instant", "now" (the same: a touch at once), "never", or a
        // number of milliseconds; spaces and line ends around it are ignored. nullopt for
        // anything else.
        static std::optional<Touch> parse(const std::string& text);
    };

    SoftAuthenticator();
    ~SoftAuthenticator();
    SoftAuthenticator(const SoftAuthenticator&) = delete;
    SoftAuthenticator& operator=(const SoftAuthenticator&) = delete;

    // ---- the HID side ----
    void writeReport(const std::uint8_t* report);   // exactly 64 bytes
    bool readReport(std::uint8_t* report);          // fills 64 bytes; false when nothing is queued
    // The same, waiting up to timeoutMs (no limit when negative) while a request waits for a
    // touch; false at once when nothing is queued and nothing is in progress.
    bool readReport(std::uint8_t* report, int timeoutMs);

    // ---- behaviour switches ----
    void setFault(Fault fault);
    void setTouch(Touch touch);
    // The touch comes from this file while it holds a text Touch::parse takes (else from
    // setTouch): read when a wait begins and about every 100 ms while it lasts, so a
    // person or a test can write "now" into it to touch at once. Empty: no file.
    void useTouchFile(const std::string& path);
    void setUserActionTimeout(std::chrono::milliseconds timeout);
    // How long after being plugged in the key takes a reset; nullopt (the default): always.
    void setResetWindow(std::optional<std::chrono::milliseconds> window);
    void setProcessingKeepalives(int count);
    void setRefuseReset(bool refuse);   // persistent, saved with the state
    // Pulled out: channels, queued reports and requests in progress are lost, and a read
    // waiting for a report ends without one.
    void pulledOut();
    // Plugged in: the PIN session is renewed (a new key agreement key, consecutive wrong
    // PINs forgotten) and the reset window starts.
    void pluggedIn();
    // Unplug and plug in again.
    void powerCycle();
    // How long ago the key was last plugged in (made, or pluggedIn()).
    std::chrono::milliseconds sincePluggedIn() const;
    // As if it had been plugged in `ago` before now, all else unchanged: a test's way past
    // the reset window without waiting for it to close.
    void backdatePluggedIn(std::chrono::milliseconds ago);

    // True once a request waits for the user's touch, false when none does within `limit`.
    bool awaitTouchRequest(std::chrono::milliseconds limit) const;

    // ---- state ----
    SoftFidoState state() const;
    void setState(const SoftFidoState& state);
    bool hasPin() const;
    int pinRetries() const;
    // The "name value" state file of the FIDO2 side, apart from the card side's file.
    bool saveState(const std::string& path) const;
    bool loadState(const std::string& path);   // false, state unchanged, when unreadable or invalid
    // Loads the file when it exists (else writes it) and saves it again after every change.
    bool useStateFile(const std::string& path);

    // Every CBOR request received (command byte and parameters), oldest first.
    std::vector<Bytes> receivedRequests() const;
    void clearReceived();

private:
    struct Assembly {
        bool active = false;
        std::uint32_t cid = 0;
        std::uint8_t command = 0;
        std::size_t expected = 0;
        std::uint8_t nextSeq = 0;
        Bytes data;
    };
    struct Pending {
        bool active = false;
        std::uint32_t cid = 0;
        bool forTouch = false;       // true: SoftCtap2 waits for touch; false: reply is ready
        std::uint8_t keepaliveStatus = 0;
        int keepalivesLeft = 0;      // processing keepalives before the reply
        Bytes reply;
        // A wait for touch: when it began, the touch last read, when it ends without one,
        // and when the touch is looked at again (and a keepalive goes out).
        Clock::time_point started;
        Touch touch;
        Clock::time_point deadline;
        Clock::time_point nextTick;
    };

    void handleInitPacket(std::uint32_t cid, const std::uint8_t* report);
    void handleInitCommand(std::uint32_t cid, std::size_t length, const std::uint8_t* payload);
    void handleContinuation(std::uint32_t cid, const std::uint8_t* report);
    void dispatch(std::uint32_t cid, std::uint8_t command, const Bytes& data);
    using Outcome = SoftCtap2::TouchOutcome;
    void finishPending(Outcome outcome);
    // Moves a wait for touch on to `now`: the touch file looked at, a keepalive sent, or
    // the request ended by the touch or the timeout.
    void advanceWait(Clock::time_point now);
    // When the wait in progress next has something to do.
    Clock::time_point nextWaitEvent() const;
    bool touchedBy(const Touch& touch, Clock::time_point now) const;
    Touch currentTouch() const;
    bool takeReport(std::uint8_t* report);
    void dropEverything();
    void queueAnswer(std::uint32_t cid, std::uint8_t command, Bytes payload);
    void queueError(std::uint32_t cid, std::uint8_t code);
    void queueReport(const Report& report);
    bool allocated(std::uint32_t cid) const;
    std::uint32_t allocateChannel();
    void forgetChannel(std::uint32_t cid);
    void abortChannel(std::uint32_t cid);
    void autosave();
    bool saveLocked(const std::string& path) const;
    bool loadLocked(const std::string& path);

    mutable std::mutex mutex_;
    SoftCtap2 ctap2_;
    std::deque<std::uint32_t> channels_;   // oldest first
    std::deque<Report> output_;
    Assembly assembly_;
    Pending pending_;
    Fault fault_ = Fault::None;
    Touch touch_;
    std::string touchPath_;
    std::chrono::milliseconds userActionTimeout_ = kDefaultUserActionTimeout;
    std::optional<std::chrono::milliseconds> resetWindow_;
    Clock::time_point pluggedAt_ = Clock::now();
    std::uint64_t pulls_ = 0;   // counts pulledOut(), so a waiting read sees it
    mutable std::condition_variable changed_;   // a report queued, a wait begun or ended, pulled out
    int processingKeepalives_ = 0;
    std::string statePath_;
};

}  // namespace sim
