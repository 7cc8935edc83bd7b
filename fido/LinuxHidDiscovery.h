#pragma once
// HID interfaces as Linux shows them: one hidraw node per HID device, described in sysfs.
//
//   <sysfsRoot>/hidrawN/device/uevent             HID_ID=bbbb:vvvvvvvv:pppppppp
//   <sysfsRoot>/hidrawN/device/report_descriptor  the raw report descriptor
//   <deviceDir>/hidrawN                           the node opened for reading and writing
#include "HidDiscovery.h"

#include <functional>
#include <optional>
#include <string>

struct HidId {
    std::uint16_t bus = 0;
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
};

// The HID_ID line of a uevent text; empty when there is none or it is malformed.
std::optional<HidId> parseHidId(const std::string& uevent);

class LinuxHidDiscovery final : public HidDiscovery {
public:
    // Opens the path for reading and writing; 0, or the errno of the refusal.
    using Probe = std::function<std::uint32_t(const std::string& path)>;

    static constexpr const char* kSysfsRoot = "/sys/class/hidraw";
    static constexpr const char* kDeviceDir = "/dev";

    explicit LinuxHidDiscovery(std::string sysfsRoot = kSysfsRoot, std::string deviceDir = kDeviceDir,
                               Probe probe = {});

    // hidrawN in increasing N. A missing sysfs root is an empty list (no HID device ever
    // appeared); any other failure to read it is the list's error.
    HidInterfaceList listInterfaces() const override;
    HidUsagePageQuery queryUsagePage(const HidInterfaceInfo& hid) const override;
    std::uint32_t probeReadWrite(const HidInterfaceInfo& hid) const override;
    // The node's last status change: made when the key is plugged in, its owner and access
    // set by udev right after. A later change of access makes the key look younger, never older.
    std::optional<std::chrono::milliseconds> timeSincePlugged(const HidInterfaceInfo& hid) const override;

    // open(path, O_RDWR) and close: the production probe.
    static std::uint32_t openReadWrite(const std::string& path);

private:
    std::string deviceFile(const std::string& name, const char* file) const;

    std::string sysfsRoot_;
    std::string deviceDir_;
    Probe probe_;
};

// The discovery the manager uses on this machine.
const HidDiscovery& systemHidDiscovery();
