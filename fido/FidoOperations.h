#pragma once
// The FIDO2 work behind the bridge's five methods, on the one current device.
#include "FidoDevice.h"
#include "FidoPin.h"

#include <QString>

#include <memory>

namespace fido {

// Closes and replaces `current` by a new device (kept even when the next steps fail),
// then searches and opens. 0 when open; -1 access denied (or no libfido2 handle); -2 no
// interface of the key found or another platform error; else libfido2's open result.
int initializeInterface(std::unique_ptr<FidoDevice>& current, const HidDiscovery& discovery,
                        const FidoIoSelector& io);

// Without an open device nothing reaches libfido2: reset and setPin answer
// FidoDevice::kNotOpen, clientPinSet false and pinRetryCount -1.
int reset(FidoDevice* device);
bool clientPinSet(const FidoDevice* device);
// PINs go as FidoPin makes them; an empty old PIN (a null one) sets a first PIN. A PIN that
// does not fit (an old one too: it cannot be right, and trying it would cost a try) is
// refused with FidoDevice::kPinRefused before anything is sent.
int setPin(FidoDevice* device, const QString& oldPin, const QString& newPin);
int setPin(FidoDevice* device, const FidoPin* oldPin, const FidoPin& newPin);
int pinRetryCount(FidoDevice* device);

}  // namespace fido
