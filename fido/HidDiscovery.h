#pragma once
// Where the manager looks for the key's FIDO interface: the HID interfaces present now,
// their identity and top-level usage page, and a probe for read/write access. Errors are
// platform error codes (errno here), 0 meaning none.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HidInterfaceInfo {
    std::string name;             // the discovery's own name for the interface ("hidraw3")
    std::string path;             // the device path libfido2 opens ("/dev/hidraw3")
    bool identified = false;      // vendor and product could be told
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    std::uint32_t identityError = 0;   // non-zero: reading the identity failed with this error
};

struct HidInterfaceList {
    std::uint32_t error = 0;   // non-zero: the interfaces could not be listed at all
    std::vector<HidInterfaceInfo> interfaces;
};

struct HidUsagePageQuery {
    enum class Outcome {
        Found,        // usagePage holds the top-level collection's usage page
        OpenFailed,   // the interface could not be opened even for a query
        ReadFailed,   // it opened, but its capabilities could not be read
    };
    Outcome outcome = Outcome::ReadFailed;
    std::uint32_t error = 0;
    std::uint16_t usagePage = 0;
};

class HidDiscovery {
public:
    virtual ~HidDiscovery() = default;

    // The interfaces present now, in a stable order.
    virtual HidInterfaceList listInterfaces() const = 0;
    virtual HidUsagePageQuery queryUsagePage(const HidInterfaceInfo& hid) const = 0;
    // 0 when the interface opens for reading and writing, else the error of the refusal.
    virtual std::uint32_t probeReadWrite(const HidInterfaceInfo& hid) const = 0;
    // How long ago the interface appeared (its key was plugged in), when the platform can
    // tell, never longer than it really is; nullopt when it cannot. A key takes a FIDO2
    // reset only in its first seconds.
    virtual std::optional<std::chrono::milliseconds> timeSincePlugged(const HidInterfaceInfo& hid) const {
        (void)hid;
        return std::nullopt;
    }
};
