/*
 * Turns the bridge's requests into calls on the current FidoDevice, answering for a null device
 * itself. initializeInterface has to run first to make and open that device; the PIN calls then
 * pass through FidoPin, which checks and converts the text before the device sees it.
 */
#include "FidoOperations.h"

namespace fido {

namespace {

constexpr int kAccessDenied = -1;
constexpr int kNotFound = -2;

}  // namespace

int initializeInterface(std::unique_ptr<FidoDevice>& current, const HidDiscovery& discovery,
                        const FidoIoSelector& io) {
    current.reset();   // closes the previous handles first
    current = std::make_unique<FidoDevice>(discovery, io);
    // openDevice is reached only once the search has filled the device path. The new device keeps
    // a reference to discovery, which must therefore outlive current.
    if (!current->findHidInterface())
        return FidoDevice::isAccessDenied(current->lastError()) ? kAccessDenied : kNotFound;
    return current->openDevice();
}

int reset(FidoDevice* device) { return device != nullptr ? device->resetDevice() : FidoDevice::kNotOpen; }

bool clientPinSet(const FidoDevice* device) { return device != nullptr && device->pinSet(); }

int setPin(FidoDevice* device, const QString& oldPin, const QString& newPin) {
    if (device == nullptr) return FidoDevice::kNotOpen;
    const FidoPin fresh(newPin);
    // An empty old PIN becomes a null pointer here, because as a FidoPin it would count as too
    // short and be refused.
    if (oldPin.isEmpty()) return setPin(device, nullptr, fresh);
    const FidoPin current(oldPin);
    return setPin(device, &current, fresh);
}

int setPin(FidoDevice* device, const FidoPin* oldPin, const FidoPin& newPin) {
    if (device == nullptr) return FidoDevice::kNotOpen;
    // The fit is checked before utf8() is used, since a PIN that does not fit has an empty text
    // there.
    if (!newPin.fits() || (oldPin != nullptr && !oldPin->fits())) return FidoDevice::kPinRefused;
    return device->setPin(oldPin != nullptr ? oldPin->utf8() : nullptr, newPin.utf8());
}

int pinRetryCount(FidoDevice* device) { return device != nullptr ? device->getPinRetryCount() : -1; }

}  // namespace fido
