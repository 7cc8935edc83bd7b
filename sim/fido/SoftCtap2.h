#pragma once
#include "CtapConstants.h"
#include "FidoStateFile.h"
#include "PinProtocolOne.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

using Bytes = std::vector<std::uint8_t>;

// What the simulated authenticator keeps across power cycles (and in its state file).
// The PIN itself is never kept: only LEFT(SHA-256(PIN), 16), which PIN protocol one compares.
struct SoftFidoState {
    bool pinSet = false;
    std::array<std::uint8_t, 16> pinHash{};
    int retries = 8;
    bool refuseReset = false;   // answer CTAP2_ERR_NOT_ALLOWED to reset, as a key long after insertion
};

// The CTAP2 command layer of the simulated authenticator: one CBOR request (command byte and
// parameters) in, one answer (status byte and CBOR) out. Serves authenticatorGetInfo,
// authenticatorClientPIN (getRetries, getKeyAgreement, setPIN, changePIN, getPinToken; PIN
// protocol one) and authenticatorReset. Credentials are not modelled: makeCredential,
// getAssertion and every other command answer CTAP1_ERR_INVALID_COMMAND.
class SoftCtap2 {
public:
    SoftCtap2();
    ~SoftCtap2();
    SoftCtap2(const SoftCtap2&) = delete;
    SoftCtap2& operator=(const SoftCtap2&) = delete;

    struct Step {
        bool awaitingTouch = false;   // true: the answer comes from finishTouch
        Bytes reply;                  // status byte followed by CBOR, when not awaiting touch
    };
    Step handle(const std::uint8_t* request, std::size_t size);

    enum class TouchOutcome { Touched, TimedOut, Cancelled };
    // Ends the request that waits for the user's touch.
    Bytes finishTouch(TouchOutcome outcome);
    bool awaitingTouch() const { return awaitingTouch_; }

    // Power off and on: the key-agreement key and the PIN token are renewed, the count of
    // consecutive wrong PINs starts again, and a request waiting for touch is dropped.
    void powerCycle();

    const SoftFidoState& state() const { return state_; }
    void setState(const SoftFidoState& state);
    // True once after every change of the persistent state.
    bool takeStateChanged();

    void saveState(NameValues& out) const;
    // False, with the state unchanged, when a known name has an unusable value.
    bool loadState(const NameValues& in);

    // Every CBOR request received (command byte and parameters), oldest first.
    const std::vector<Bytes>& received() const { return received_; }
    void clearReceived() { received_.clear(); }

private:
    struct PinRequest;
    Bytes getInfo() const;
    Bytes clientPin(const std::uint8_t* params, std::size_t size);
    Bytes keyAgreement() const;
    Bytes setPin(const PinRequest& request);
    Bytes changePin(const PinRequest& request);
    Bytes getPinToken(const PinRequest& request);
    bool storeNewPin(const std::uint8_t secret[ctap::kSharedSecretSize], const Bytes& newPinEnc,
                     std::uint8_t& status);
    std::uint8_t checkPinHash(const std::uint8_t secret[ctap::kSharedSecretSize], const Bytes& pinHashEnc);
    void renewSession();

    SoftFidoState state_;
    ctap::KeyAgreementKey keyAgreementKey_;
    std::array<std::uint8_t, ctap::pin::kPinTokenSize> pinToken_{};
    int consecutiveMismatches_ = 0;
    bool awaitingTouch_ = false;
    bool stateChanged_ = false;
    std::vector<Bytes> received_;
};

}  // namespace sim
