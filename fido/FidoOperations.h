#pragma once
// The FIDO2 work behind the bridge's five methods, on the one current device.
#include "FidoDevice.h"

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
// PINs go as Latin-1 ('?' for any other character); an empty old PIN sets a first PIN.
// A text of 128 bytes or more, or a new PIN outside 4..63 bytes, is refused with
// FidoDevice::kPinRefused before anything is sent.
int setPin(FidoDevice* device, const QString& oldPin, const QString& newPin);
int pinRetryCount(FidoDevice* device);

}  // namespace fido
