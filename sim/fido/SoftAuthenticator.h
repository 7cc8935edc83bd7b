#pragma once
#include "sim/fido/SoftCtap2.h"

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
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
// Waiting for touch (reset): each read while the user has not touched yet gives one
// KEEPALIVE "user presence needed" frame; after Touch::keepalivesBeforeTouch of them the
// user touches (or, when userTouches is false, the request ends CTAP2_ERR_USER_ACTION_TIMEOUT).
// With processingKeepalives > 0 every other CBOR answer is preceded by that many
// KEEPALIVE "processing" frames.
//
// Reading never blocks: readReport returns false when nothing is queued.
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

    struct Touch {
        int keepalivesBeforeTouch = 0;   // 0: the user touches at once
        bool userTouches = true;
    };

    SoftAuthenticator();
    ~SoftAuthenticator();
    SoftAuthenticator(const SoftAuthenticator&) = delete;
    SoftAuthenticator& operator=(const SoftAuthenticator&) = delete;

    // ---- the HID side ----
    void writeReport(const std::uint8_t* report);   // exactly 64 bytes
    bool readReport(std::uint8_t* report);          // fills 64 bytes; false when nothing is queued

    // ---- behaviour switches ----
    void setFault(Fault fault);
    void setTouch(Touch touch);
    void setProcessingKeepalives(int count);
    void setRefuseReset(bool refuse);   // persistent, saved with the state
    // Unplug and plug in again: channels, queued reports and requests in progress are lost,
    // the PIN session is renewed (a new key agreement key, consecutive wrong PINs forgotten).
    void powerCycle();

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
        int keepalivesLeft = 0;
        bool userTouches = true;
        Bytes reply;
    };

    void handleInitPacket(std::uint32_t cid, const std::uint8_t* report);
    void handleInitCommand(std::uint32_t cid, std::size_t length, const std::uint8_t* payload);
    void handleContinuation(std::uint32_t cid, const std::uint8_t* report);
    void dispatch(std::uint32_t cid, std::uint8_t command, const Bytes& data);
    void finishPending(bool cancelled);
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
    int processingKeepalives_ = 0;
    std::string statePath_;
};

}  // namespace sim
