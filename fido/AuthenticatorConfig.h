#pragma once
// The settings of CTAP 2.1 that an administrator changes (authenticatorConfig through
// libfido2): the minimum PIN length, a forced PIN change, always-on verification.
#include "AuthenticatorInfo.h"
#include "FidoDevice.h"
#include "FidoPin.h"

#include <cstddef>

namespace fido {

// Which of them the key offers, by its getInfo.
struct ConfigOffer {
    bool minPinLength = false;     // authnrCfg and setMinPINLength
    bool forcePinChange = false;   // the same subcommand's forceChangePin
    bool alwaysUv = false;         // authnrCfg and the alwaysUv option
    bool any() const { return minPinLength || forcePinChange || alwaysUv; }
};
ConfigOffer configOffer(const AuthenticatorInfo& info);

// The highest minimum: the longest PIN.
constexpr std::size_t kMaxMinPinLength = kMaxPinBytes;

// Each takes the PIN as FidoPin makes it, or nullptr for a key without a PIN (the key then
// asks none). FIDO_OK, libfido2's error or the key's answer (FIDO_ERR_PIN_INVALID,
// FIDO_ERR_PIN_POLICY_VIOLATION while a PIN change is forced...). Refused before anything is
// sent: a PIN that does not fit (FidoDevice::kPinRefused), a setting the key does not offer
// (FIDO_ERR_UNSUPPORTED_OPTION), a device not open (FidoDevice::kNotOpen).
//
// A minimum outside 4..63 is FIDO_ERR_INVALID_ARGUMENT; one below the key's current minimum is
// FIDO_ERR_PIN_POLICY_VIOLATION, as the key itself answers it.
int raiseMinPinLength(FidoDevice* device, std::size_t length, const FidoPin* pin);
int forcePinChange(FidoDevice* device, const FidoPin* pin);
// Sends nothing when the key is already as asked.
int setAlwaysUv(FidoDevice* device, bool on, const FidoPin* pin);

}  // namespace fido
