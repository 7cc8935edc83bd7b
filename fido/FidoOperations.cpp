#include "FidoOperations.h"

#include "Secure.h"

#include <QByteArray>

#include <cstring>

namespace fido {

namespace {

constexpr int kAccessDenied = -1;
constexpr int kNotFound = -2;
constexpr std::size_t kPinBufferSize = 128;   // at most 127 bytes and the terminator

// Copies the Latin-1 form of `text` into `buffer`; false when it does not fit.
bool toPinBuffer(const QString& text, char (&buffer)[kPinBufferSize]) {
    QByteArray latin1 = text.toLatin1();
    const bool fits = static_cast<std::size_t>(latin1.size()) < kPinBufferSize;
    if (fits) std::memcpy(buffer, latin1.constData(), static_cast<std::size_t>(latin1.size()));
    secureWipe(latin1);
    return fits;
}

}  // namespace

int initializeInterface(std::unique_ptr<FidoDevice>& current, const HidDiscovery& discovery,
                        const FidoIoSelector& io) {
    current.reset();   // closes the previous handles first
    current = std::make_unique<FidoDevice>(discovery, io);
    if (!current->findHidInterface())
        return FidoDevice::isAccessDenied(current->lastError()) ? kAccessDenied : kNotFound;
    return current->openDevice();
}

int reset(FidoDevice* device) { return device != nullptr ? device->resetDevice() : FidoDevice::kNotOpen; }

bool clientPinSet(const FidoDevice* device) { return device != nullptr && device->pinSet(); }

int setPin(FidoDevice* device, const QString& oldPin, const QString& newPin) {
    if (device == nullptr) return FidoDevice::kNotOpen;
    char oldBuffer[kPinBufferSize] = {};
    char newBuffer[kPinBufferSize] = {};
    WipeOnExit<char, kPinBufferSize> wipeOld(oldBuffer);
    WipeOnExit<char, kPinBufferSize> wipeNew(newBuffer);
    if (!toPinBuffer(oldPin, oldBuffer) || !toPinBuffer(newPin, newBuffer)) return FidoDevice::kPinRefused;
    return device->setPin(oldPin.isEmpty() ? nullptr : oldBuffer, newBuffer);
}

int pinRetryCount(FidoDevice* device) { return device != nullptr ? device->getPinRetryCount() : -1; }

}  // namespace fido
