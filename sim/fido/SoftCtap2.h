#pragma once
#include "sim/fido/Cbor.h"
#include "sim/fido/CtapConstants.h"
#include "sim/fido/CtapReply.h"
#include "sim/fido/FidoStateFile.h"
#include "sim/fido/PinProtocolOne.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

using Bytes = std::vector<std::uint8_t>;

// The simulated model's authenticator identifier.
inline constexpr std::array<std::uint8_t, 16> kSoftAaguid = {0x6D, 0x1E, 0x3B, 0x52, 0x0A, 0x47, 0x4C, 0x8E,
                                                             0x9F, 0x21, 0xB5, 0x70, 0xD3, 0x0C, 0x84, 0x19};

// A discoverable credential the authenticator keeps for a relying party and one of its users.
struct SoftCredential {
    Bytes id;
    std::string rpId;
    std::string rpName;        // empty when the relying party gave none
    Bytes userId;
    std::string userName;
    std::string displayName;
    Bytes privateKey;          // DER of the ES256 key, as the key keeps it inside
    std::uint64_t protection = ctap::credprotect::kUvOptional;   // its credProtect level
};

// What the simulated authenticator keeps across power cycles (and in its state file).
// The PIN itself is never kept: only LEFT(SHA-256(PIN), 16), which PIN protocol one compares.
struct SoftFidoState {
    bool pinSet = false;
    std::array<std::uint8_t, 16> pinHash{};
    std::size_t pinCodePoints = 0;   // the PIN's length in characters; 0 when not known
    int retries = 8;
    // authenticatorConfig: the minimum can only be raised (a reset brings the factory value
    // back); while a PIN change is forced no token is given out; alwaysUv asks the PIN for
    // every credential made.
    std::size_t minPinLength = ctap::pin::kMinPinCodePoints;
    bool forcePinChange = false;
    bool alwaysUv = false;
    bool refuseReset = false;   // answer CTAP2_ERR_NOT_ALLOWED to reset, as a key long after insertion
    // false: an older model, CTAP 2.0 only, without authenticatorCredentialManagement (its
    // getInfo lists neither credMgmt nor the remaining room for credentials)
    bool credentialManagement = true;
    std::uint32_t signCount = 0;              // one counter for every credential
    std::vector<SoftCredential> credentials;  // discoverable ones, oldest first
};

// The CTAP2 command layer of the simulated authenticator: one CBOR request (command byte and
// parameters) in, one answer (status byte and CBOR) out. Serves authenticatorGetInfo,
// authenticatorClientPIN (getRetries, getKeyAgreement, setPIN, changePIN, getPinToken and
// getPinUvAuthTokenUsingPinWithPermissions; PIN/UV auth protocol one), authenticatorReset,
// authenticatorMakeCredential (ES256, "packed" self attestation, discoverable credentials kept
// up to kMaxResidentCredentials, at the credProtect level asked), authenticatorCredentialManagement
// (0x0A, and 0x41 as FIDO_2_1_PRE keys number it: metadata, enumerate relying parties and
// credentials, delete, update user information) and authenticatorConfig (0x0D: toggleAlwaysUv,
// setMinPINLength with forceChangePin). Reset and makeCredential wait for the user's touch, and
// so does a makeCredential with an empty pinUvAuthParam (the platform asking which key the
// user means), whose touch is answered PIN_NOT_SET or PIN_INVALID.
// getAssertion and every other command answer CTAP1_ERR_INVALID_COMMAND; a credential that
// is not discoverable is made and signed for but not kept.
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
    // Ends the request that waits for the user's touch. Without a touch in time, reset ends
    // CTAP2_ERR_USER_ACTION_TIMEOUT and makeCredential CTAP2_ERR_OPERATION_DENIED, as CTAP 2.1
    // asks of each.
    Bytes finishTouch(TouchOutcome outcome);
    bool awaitingTouch() const { return awaitingTouch_; }

    // Whether a reset may still be asked: a key takes it only in the first seconds after it
    // was plugged in (the transport knows when that was), else CTAP2_ERR_NOT_ALLOWED.
    void setResetWindowOpen(bool open) { resetWindowOpen_ = open; }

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
    enum class TouchFor { Reset, MakeCredential, Selection };
    enum class Listing { None, RelyingParties, Credentials };
    Step makeCredential(const std::uint8_t* params, std::size_t size);
    Bytes finishMakeCredential();
    Bytes credentialManagement(const std::uint8_t* params, std::size_t size);
    Bytes nextListed();
    Bytes authenticatorConfig(const std::uint8_t* params, std::size_t size);
    Bytes setMinPinLength(const ctap::CborValue* subParams);
    // Checks a pinUvAuthParam: LEFT(HMAC-SHA-256(token, message), 16) with a token that
    // carries `permission`.
    std::uint8_t checkPinUvAuth(const Bytes& param, const Bytes& message, std::uint64_t permission) const;
    // The same for a request with subcommands, over `message` || subCommand || subCommandParams
    // as they were sent; a missing pinUvAuthParam or protocol answers as CTAP 2.1 says.
    std::uint8_t checkSubcommandAuth(const ctap::SubcommandRequest& request, const std::uint8_t* params, Bytes message,
                                     std::uint64_t permission) const;
    Bytes getInfo() const;
    Bytes clientPin(const std::uint8_t* params, std::size_t size);
    Bytes keyAgreement() const;
    Bytes setPin(const PinRequest& request);
    Bytes changePin(const PinRequest& request);
    Bytes getPinToken(const PinRequest& request, std::uint64_t permissions);
    bool storeNewPin(const std::uint8_t secret[ctap::kSharedSecretSize], const Bytes& newPinEnc,
                     std::uint8_t& status);
    std::uint8_t checkPinHash(const std::uint8_t secret[ctap::kSharedSecretSize], const Bytes& pinHashEnc);
    void renewSession();

    SoftFidoState state_;
    ctap::KeyAgreementKey keyAgreementKey_;
    std::array<std::uint8_t, ctap::pin::kPinTokenSize> pinToken_{};
    std::uint64_t tokenPermissions_ = 0;   // 0: no token given out in this power cycle
    std::string tokenRpId_;                // the relying party the token is bound to, if any
    int consecutiveMismatches_ = 0;
    bool awaitingTouch_ = false;
    bool resetWindowOpen_ = true;
    TouchFor touchFor_ = TouchFor::Reset;
    SoftCredential pendingCredential_;     // made when the user touches
    Bytes pendingClientDataHash_;
    bool pendingResident_ = false;
    bool pendingVerified_ = false;
    std::uint64_t pendingProtection_ = 0;  // the credProtect level asked; 0 when not asked
    Listing listing_ = Listing::None;      // what enumerate...GetNext... continues
    std::vector<std::size_t> listed_;      // indices into the credentials
    std::size_t listedNext_ = 0;
    bool stateChanged_ = false;
    std::vector<Bytes> received_;
};

}  // namespace sim
