#pragma once
// The key's FIDO2 authenticator: the interface search over the HID discovery, then
// libfido2 on the chosen device path for the PIN and reset operations.
#include "HidDiscovery.h"

#include <fido.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The libfido2 I/O functions for a device path, installed between fido_dev_new and
// fido_dev_open; nullptr (or an empty selector) keeps libfido2's own HID I/O.
using FidoIoSelector = std::function<const fido_dev_io_t*(const std::string& devicePath)>;

// The key's USB vendor and product identifiers, from the build settings.
struct KeyUsbIds {
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
};
KeyUsbIds keyUsbIds();

class FidoDevice {
public:
    static constexpr std::size_t kDevicePathSize = 256;   // at most 255 characters and the terminator
    static constexpr std::size_t kMinPinLength = 4;       // what an authenticator takes as a PIN
    static constexpr std::size_t kMaxPinLength = 63;
    // The result of a PIN operation refused before anything is sent: a new PIN of the
    // wrong length, as libfido2 itself answers it.
    static constexpr int kPinRefused = FIDO_ERR_PIN_POLICY_VIOLATION;
    // The result of an operation asked of a device that is not open.
    static constexpr int kNotOpen = FIDO_ERR_INVALID_ARGUMENT;
    // The platform errors that mean "access denied".
    static bool isAccessDenied(std::uint32_t error);

    explicit FidoDevice(const HidDiscovery& discovery, FidoIoSelector io = {});
    ~FidoDevice();
    FidoDevice(const FidoDevice&) = delete;
    FidoDevice& operator=(const FidoDevice&) = delete;

    // The first interface, in the discovery's order, with the key's vendor and product,
    // top-level usage page 0xF1D0 and read/write access. Fills devicePath and lastError.
    bool findHidInterface();
    // 0: open in libfido2; -1: no handle could be made; else libfido2's open result.
    int openDevice();
    int resetDevice();
    // oldPin nullptr sets a first PIN. Texts are zero-terminated.
    int setPin(const char* oldPin, const char* newPin);
    // Tries left, or -1.
    int getPinRetryCount();
    void closeDevice();

    bool pinSet() const { return pinSet_; }
    std::uint32_t lastError() const { return lastError_; }
    const char* devicePath() const { return devicePath_; }
    bool isOpen() const { return fidoDev_ != nullptr && opened_; }
    // The open libfido2 handle for the authenticator's other operations; nullptr when not open.
    fido_dev_t* handle() const { return isOpen() ? fidoDev_ : nullptr; }

private:
    const HidDiscovery& discovery_;
    FidoIoSelector io_;
    std::uint32_t lastError_ = 0;
    bool pinSet_ = false;
    char devicePath_[kDevicePathSize] = {};
    fido_dev_t* fidoDev_ = nullptr;
    bool opened_ = false;
};
