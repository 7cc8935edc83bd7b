/*
 * Reads the settings of a FIDO2 key and changes them. Each change turns the typed PIN into a
 * FidoPin, hands it with the device to the fido function of the same name, and passes the result
 * through finish, which emits changed on success only. device_ is asked anew in each call that
 * needs the key, so no device pointer is kept between calls.
 */
#include "FidoSettings.h"

#include "AuthenticatorConfig.h"
#include "FidoDevice.h"
#include "FidoScreenValues.h"
#include "Secure.h"

#include <memory>

namespace {

// The PIN as FidoPin makes it, or none for an empty text. The text is wiped: the PIN
// lives on only in the FidoPin, which wipes itself.
std::unique_ptr<fido::FidoPin> pinOf(QString& typed) {
    auto pin = typed.isEmpty() ? nullptr : std::make_unique<fido::FidoPin>(typed);
    // The wipe must follow the line above, which still reads the text.
    secureWipe(typed);
    return pin;
}

}  // namespace

FidoSettings::FidoSettings(std::function<FidoDevice*()> device, QObject* parent)
    : QObject(parent), device_(std::move(device)) {}

QVariantMap FidoSettings::read() {
    fido::AuthenticatorInfo info;
    FidoDevice* device = device_();
    // With no device open, a null handle takes the same path.
    return fido::settingsForScreen(fido::readAuthenticatorInfo(device != nullptr ? device->handle() : nullptr, info), info);
}

int FidoSettings::raiseMinPinLength(int length, QString pin) {
    if (length < 0) return FIDO_ERR_INVALID_ARGUMENT;
    const auto typed = pinOf(pin);
    return finish(fido::raiseMinPinLength(device_(), static_cast<std::size_t>(length), typed.get()));
}

int FidoSettings::forcePinChange(QString pin) {
    const auto typed = pinOf(pin);
    return finish(fido::forcePinChange(device_(), typed.get()));
}

int FidoSettings::setAlwaysUv(bool on, QString pin) {
    const auto typed = pinOf(pin);
    return finish(fido::setAlwaysUv(device_(), on, typed.get()));
}

int FidoSettings::pinCharacters(QString pin) {
    const auto typed = pinOf(pin);
    return typed ? static_cast<int>(typed->characters()) : 0;
}

int FidoSettings::finish(int result) {
    if (result == FIDO_OK) emit changed();
    return result;
}
