/*
 * Picks the key's FIDO interface among the HID interfaces and drives it through libfido2.
 * findHidInterface filters the candidates by identity, path length, usage page and access, and
 * stores the winner in devicePath_. openDevice opens that path, so a successful search has to come
 * first. The PIN and reset calls reach libfido2 only while isOpen() holds, and closeDevice, which
 * the destructor also runs, gives the handle back.
 */
#include "FidoDevice.h"

#include "BuildSettings.h"
#include "DebugChannel.h"
#include "HidReportDescriptor.h"

#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr int kNoHandle = -1;

bool isKey(const HidInterfaceInfo& hid) {
    const KeyUsbIds key = keyUsbIds();
    return hid.identified && hid.vendor == key.vendor && hid.product == key.product;
}

}  // namespace

KeyUsbIds keyUsbIds() { return KeyUsbIds{buildsettings::kKeyUsbVendor, buildsettings::kKeyUsbProduct}; }

bool FidoDevice::isAccessDenied(std::uint32_t error) { return error == EACCES || error == EPERM; }

FidoDevice::FidoDevice(const HidDiscovery& discovery, FidoIoSelector io)
    : discovery_(discovery), io_(std::move(io)) {}

FidoDevice::~FidoDevice() { closeDevice(); }

bool FidoDevice::findHidInterface() {
    // Later candidates overwrite the error of earlier ones, and a success does not clear it, so
    // lastError_ explains a search only when that search returned false.
    lastError_ = 0;
    const HidInterfaceList list = discovery_.listInterfaces();
    if (list.error != 0) {
        lastError_ = list.error;
        return false;
    }
    for (const HidInterfaceInfo& hid : list.interfaces) {
        // A node whose identity cannot be read (unplugged while the search runs) is
        // passed over, its error noted, as one whose capabilities cannot be read.
        if (hid.identityError != 0) {
            lastError_ = hid.identityError;
            continue;
        }
        // A path that does not fit devicePath counts as no interface of the key.
        if (!isKey(hid) || hid.path.size() >= kDevicePathSize) continue;

        const HidUsagePageQuery query = discovery_.queryUsagePage(hid);
        if (query.outcome == HidUsagePageQuery::Outcome::OpenFailed) {
            lastError_ = query.error;   // the search ends here, whatever follows
            return false;
        }
        if (query.outcome == HidUsagePageQuery::Outcome::ReadFailed) {
            lastError_ = query.error;
            continue;
        }
        if (query.usagePage != hid::kFidoUsagePage) continue;

        debugChannel(QString::fromLocal8Bit(hid.path.c_str()));
        // The probe runs only on an interface that already matched; a refusal is noted and the
        // search goes on, since a later interface of the key may still open.
        const std::uint32_t refusal = discovery_.probeReadWrite(hid);
        if (refusal != 0) {
            lastError_ = refusal;
            continue;
        }
        // The size check above leaves room for the terminator: a path of 255 characters copies 256
        // bytes and just fills devicePath_.
        std::memcpy(devicePath_, hid.path.c_str(), hid.path.size() + 1);
        return true;
    }
    return false;
}

int FidoDevice::openDevice() {
    closeDevice();   // a second open starts from a fresh handle
    fido_init(0);
    fidoDev_ = fido_dev_new();
    if (fidoDev_ == nullptr) return kNoHandle;
    if (io_) {
        if (const fido_dev_io_t* io = io_(devicePath_)) {
            // The I/O functions have to be in place before fido_dev_open, which already uses them
            // to reach the device.
            const int r = fido_dev_set_io_functions(fidoDev_, io);
            if (r != FIDO_OK) return r;
        }
    }
    const int r = fido_dev_open(fidoDev_, devicePath_);
    if (r != FIDO_OK) return r;   // the handle stays until closeDevice
    opened_ = true;
    pinSet_ = fido_dev_has_pin(fidoDev_);
    return FIDO_OK;
}

int FidoDevice::resetDevice() {
    const int r = isOpen() ? fido_dev_reset(fidoDev_) : kNotOpen;
    pinSet_ = false;
    return r;
}

int FidoDevice::setPin(const char* oldPin, const char* newPin) {
    if (!isOpen()) return kNotOpen;
    if (newPin == nullptr) return kPinRefused;
    // Looking at one byte past the limit is enough to tell 63 from too long: a PIN of 64 bytes or
    // more gives 64 and is refused. The length is in bytes, not characters.
    const std::size_t length = strnlen(newPin, kMaxPinLength + 1);
    if (length < kMinPinLength || length > kMaxPinLength) return kPinRefused;
    const int r = fido_dev_set_pin(fidoDev_, newPin, oldPin);
    if (r == FIDO_OK) pinSet_ = true;
    return r;
}

int FidoDevice::getPinRetryCount() {
    if (!isOpen()) return -1;
    int n = 0;
    return fido_dev_get_retry_count(fidoDev_, &n) == FIDO_OK ? n : -1;
}

void FidoDevice::closeDevice() {
    if (fidoDev_ == nullptr) return;
    // A handle whose open failed is freed without being closed. fido_dev_free also sets fidoDev_
    // to null, so a second call returns at once.
    if (opened_) fido_dev_close(fidoDev_);
    fido_dev_free(&fidoDev_);
    opened_ = false;
}
