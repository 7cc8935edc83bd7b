/*
 * Answers HID queries from a list held in memory and turns to an optional second discovery for
 * interfaces the list does not name. Each lookup runs under the mutex, which is released before
 * the second discovery is asked. Replacing the list takes the same mutex, so a lookup sees either
 * the old list or the new one.
 */
#include "sim/hid/MemoryHidDiscovery.h"

#include "HidReportDescriptor.h"

#include <cerrno>

MemoryHidDiscovery::MemoryHidDiscovery(std::vector<MemoryHidInterface> interfaces, const HidDiscovery* then)
    : interfaces_(std::move(interfaces)), then_(then) {}

MemoryHidInterface MemoryHidDiscovery::fidoInterface(const std::string& path, std::uint16_t vendor,
                                                     std::uint16_t product) {
    MemoryHidInterface hid;
    hid.info.name = path;
    hid.info.path = path;
    hid.info.identified = true;
    hid.info.vendor = vendor;
    hid.info.product = product;
    hid.usagePage.outcome = HidUsagePageQuery::Outcome::Found;
    hid.usagePage.usagePage = hid::kFidoUsagePage;
    return hid;
}

// Compares names alone, so the first of two equal names wins. The caller must hold mutex_ until it
// is done with the pointer, because setInterfaces replaces the elements it points into.
const MemoryHidInterface* MemoryHidDiscovery::find(const HidInterfaceInfo& hid) const {
    for (const MemoryHidInterface& own : interfaces_) {
        if (own.info.name == hid.name) return &own;
    }
    return nullptr;
}

HidInterfaceList MemoryHidDiscovery::listInterfaces() const {
    HidInterfaceList list;
    if (then_ != nullptr) list = then_->listInterfaces();
    std::vector<HidInterfaceInfo> all;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const MemoryHidInterface& own : interfaces_) all.push_back(own.info);
    }
    all.insert(all.end(), list.interfaces.begin(), list.interfaces.end());
    list.interfaces = std::move(all);
    return list;
}

HidUsagePageQuery MemoryHidDiscovery::queryUsagePage(const HidInterfaceInfo& hid) const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (const MemoryHidInterface* own = find(hid)) return own->usagePage;
    }
    if (then_ != nullptr) return then_->queryUsagePage(hid);
    HidUsagePageQuery gone;
    gone.outcome = HidUsagePageQuery::Outcome::OpenFailed;
    gone.error = ENOENT;
    return gone;
}

std::uint32_t MemoryHidDiscovery::probeReadWrite(const HidInterfaceInfo& hid) const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (const MemoryHidInterface* own = find(hid)) return own->probeError;
    }
    return then_ != nullptr ? then_->probeReadWrite(hid) : ENOENT;
}

std::optional<std::chrono::milliseconds> MemoryHidDiscovery::timeSincePlugged(const HidInterfaceInfo& hid) const {
    std::function<std::optional<std::chrono::milliseconds>()> ask;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (const MemoryHidInterface* own = find(hid)) {
            // An own interface without a callback ends here, so then_ is not asked about it.
            if (!own->timeSincePlugged) return std::nullopt;
            // Copied so that it runs after the lock is released: a callback that calls back into
            // this object would otherwise block on mutex_.
            ask = own->timeSincePlugged;
        }
    }
    if (ask) return ask();
    return then_ != nullptr ? then_->timeSincePlugged(hid) : std::nullopt;
}

void MemoryHidDiscovery::setInterfaces(std::vector<MemoryHidInterface> interfaces) {
    std::lock_guard<std::mutex> lock(mutex_);
    interfaces_ = std::move(interfaces);
}
