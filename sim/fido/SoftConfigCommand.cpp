// authenticatorConfig of the simulated authenticator, as a CTAP 2.1 key answers it:
// toggleAlwaysUv, and setMinPINLength with its forceChangePin.
#include "sim/fido/CtapReply.h"
#include "sim/fido/SoftCtap2.h"

#include <utility>

namespace sim {

using namespace ctap;

Bytes SoftCtap2::authenticatorConfig(const std::uint8_t* params, std::size_t size) {
    if (!state_.credentialManagement) return statusOnly(status::kInvalidCommand);   // a CTAP 2.0 model

    SubcommandRequest request;
    const std::uint8_t decoded = decodeSubcommandRequest(params, size, request);
    if (decoded != status::kOk) return statusOnly(decoded);
    const std::uint64_t sub = request.subCommand->number;
    if (sub == cfg::kEnableEnterpriseAttestation) return statusOnly(status::kUnsupportedOption);
    if (sub != cfg::kToggleAlwaysUv && sub != cfg::kSetMinPinLength) return statusOnly(status::kInvalidSubcommand);

    // A key protected by a PIN (or asking for one always) takes a change only with a token that
    // carries the acfg permission, over 32 x 0xFF || 0x0D || subCommand || subCommandParams.
    if (state_.pinSet || state_.alwaysUv) {
        Bytes prefix(cfg::kAuthPrefixSize, cfg::kAuthPrefixByte);
        prefix.push_back(cmd::kAuthenticatorConfig);
        const std::uint8_t check =
            checkSubcommandAuth(request, params, std::move(prefix), pin::kPermissionAuthenticatorConfig);
        if (check != status::kOk) return statusOnly(check);
    }

    if (sub == cfg::kToggleAlwaysUv) {
        state_.alwaysUv = !state_.alwaysUv;
        stateChanged_ = true;
        return statusOnly(status::kOk);
    }
    return setMinPinLength(request.subCommandParams);
}

// The minimum is never lowered. A PIN shorter than the new minimum, or forceChangePin, makes
// the holder set a new PIN before the key gives out a token again.
Bytes SoftCtap2::setMinPinLength(const CborValue* subParams) {
    std::uint64_t wanted = state_.minPinLength;
    bool force = false;
    if (subParams != nullptr) {
        const CborValue* length = subParams->find(cfg::kParamNewMinPinLength);
        const CborValue* rpIds = subParams->find(cfg::kParamMinPinLengthRpIds);
        const CborValue* forceChange = subParams->find(cfg::kParamForceChangePin);
        if (!isType(length, CborValue::Type::Unsigned) || !isType(rpIds, CborValue::Type::Array)
            || !isType(forceChange, CborValue::Type::Bool))
            return statusOnly(status::kCborUnexpectedType);
        // No relying party may read the minimum here (maxRPIDsForSetMinPINLength is 0).
        if (rpIds != nullptr && !rpIds->items.empty()) return statusOnly(status::kInvalidParameter);
        if (length != nullptr) wanted = length->number;
        force = forceChange != nullptr && forceChange->flag;
    }
    if (wanted < state_.minPinLength || wanted > pin::kMaxPinBytes) return statusOnly(status::kPinPolicyViolation);
    if (force && !state_.pinSet) return statusOnly(status::kPinNotSet);
    const bool raised = wanted > state_.minPinLength;
    state_.minPinLength = static_cast<std::size_t>(wanted);
    // A PIN of a length not known (kept by an older state file) counts as too short.
    if (force || (state_.pinSet && raised && (state_.pinCodePoints == 0 || state_.pinCodePoints < wanted)))
        state_.forcePinChange = true;
    stateChanged_ = true;
    return statusOnly(status::kOk);
}

}  // namespace sim
