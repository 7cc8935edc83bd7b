#pragma once
// HID interfaces described in memory, listed before those of another discovery (if any).
// Serves interfaces that exist only in the process, such as the simulated key's, and
// scripted platforms in tests.
#include "HidDiscovery.h"

#include <functional>
#include <mutex>
#include <vector>

struct MemoryHidInterface {
    HidInterfaceInfo info;           // info.name must be unique
    HidUsagePageQuery usagePage;     // what the query answers
    std::uint32_t probeError = 0;    // what the read/write probe answers
    // How long ago it was plugged in; empty: the platform cannot tell.
    std::function<std::optional<std::chrono::milliseconds>()> timeSincePlugged;
};

class MemoryHidDiscovery final : public HidDiscovery {
public:
    explicit MemoryHidDiscovery(std::vector<MemoryHidInterface> interfaces, const HidDiscovery* then = nullptr);

    // A present, readable FIDO interface with this vendor and product.
    static MemoryHidInterface fidoInterface(const std::string& path, std::uint16_t vendor, std::uint16_t product);

    HidInterfaceList listInterfaces() const override;
    HidUsagePageQuery queryUsagePage(const HidInterfaceInfo& hid) const override;
    std::uint32_t probeReadWrite(const HidInterfaceInfo& hid) const override;
    std::optional<std::chrono::milliseconds> timeSincePlugged(const HidInterfaceInfo& hid) const override;

    // The interfaces change, as when a key is pulled out or plugged in (safe while another
    // thread asks).
    void setInterfaces(std::vector<MemoryHidInterface> interfaces);

private:
    const MemoryHidInterface* find(const HidInterfaceInfo& hid) const;

    mutable std::mutex mutex_;
    std::vector<MemoryHidInterface> interfaces_;
    const HidDiscovery* then_;
};
