/*
 * Changes a setting only after a common gate: prepare() checks the handle and the PIN and reads
 * the key's current state, configOffer() tells whether the setting exists, and then libfido2 is
 * called. The state is read anew each time, so no decision rests on an earlier call.
 */
#include "AuthenticatorConfig.h"

#include <fido.h>
#include <fido/config.h>

namespace fido {

namespace {

// The open handle and the key's description, or the reason nothing can be sent.
int prepare(FidoDevice* device, const FidoPin* pin, AuthenticatorInfo& info, fido_dev_t*& dev) {
    // `info` and `dev` may be used only after FIDO_OK.
    dev = device != nullptr ? device->handle() : nullptr;
    if (dev == nullptr) return FidoDevice::kNotOpen;
    if (pin != nullptr && !pin->fits()) return FidoDevice::kPinRefused;
    return readAuthenticatorInfo(dev, info);
}

const char* pinText(const FidoPin* pin) { return pin != nullptr ? pin->utf8() : nullptr; }

}  // namespace

ConfigOffer configOffer(const AuthenticatorInfo& info) {
    ConfigOffer offer;
    offer.minPinLength = info.authenticatorConfig && info.setMinPinLength;
    offer.forcePinChange = offer.minPinLength;
    // An option reported as False is switched off but can still be changed; only an absent one is
    // not offered.
    offer.alwaysUv = info.authenticatorConfig && info.alwaysUv != AuthenticatorInfo::Option::Absent;
    return offer;
}

int raiseMinPinLength(FidoDevice* device, std::size_t length, const FidoPin* pin) {
    if (length < kMinPinCharacters || length > kMaxMinPinLength) return FIDO_ERR_INVALID_ARGUMENT;
    AuthenticatorInfo info;
    fido_dev_t* dev = nullptr;
    const int r = prepare(device, pin, info, dev);
    if (r != FIDO_OK) return r;
    if (!configOffer(info).minPinLength) return FIDO_ERR_UNSUPPORTED_OPTION;
    // Equal is allowed: at a minimum of 6, 5 is refused and 6 is sent.
    if (length < info.minPinLength) return FIDO_ERR_PIN_POLICY_VIOLATION;
    return fido_dev_set_pin_minlen(dev, length, pinText(pin));
}

int forcePinChange(FidoDevice* device, const FidoPin* pin) {
    AuthenticatorInfo info;
    fido_dev_t* dev = nullptr;
    const int r = prepare(device, pin, info, dev);
    if (r != FIDO_OK) return r;
    if (!configOffer(info).forcePinChange) return FIDO_ERR_UNSUPPORTED_OPTION;
    return fido_dev_force_pin_change(dev, pinText(pin));
}

int setAlwaysUv(FidoDevice* device, bool on, const FidoPin* pin) {
    AuthenticatorInfo info;
    fido_dev_t* dev = nullptr;
    const int r = prepare(device, pin, info, dev);
    if (r != FIDO_OK) return r;
    if (!configOffer(info).alwaysUv) return FIDO_ERR_UNSUPPORTED_OPTION;
    // libfido2 can only toggle, so sending this to a key already in the wanted state would reverse
    // it.
    if ((info.alwaysUv == AuthenticatorInfo::Option::True) == on) return FIDO_OK;
    return fido_dev_toggle_always_uv(dev, pinText(pin));
}

}  // namespace fido
