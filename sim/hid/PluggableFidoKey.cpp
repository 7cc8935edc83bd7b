/*
 * Keeps a simulated key's transport port and its discovery entry in step: plugging in creates the
 * port, whose path the entry then carries.
 */
#include "sim/hid/PluggableFidoKey.h"

#include "FidoDevice.h"

namespace sim {

PluggableFidoKey::PluggableFidoKey(const HidDiscovery* then) : discovery_({}, then) { setPlugged(true); }

PluggableFidoKey::~PluggableFidoKey() { discovery_.setInterfaces({}); }

void PluggableFidoKey::setPlugged(bool plugged) {
    if (plugged == this->plugged()) return;
    if (!plugged) {
        // Unlisted before the port is destroyed, so a new listing does not offer a path that no
        // longer opens.
        discovery_.setInterfaces({});
        port_.reset();
        return;
    }
    port_ = std::make_unique<SoftFidoPort>(authenticator_);
    MemoryHidInterface hid = MemoryHidDiscovery::fidoInterface(port_->path(), keyUsbIds().vendor, keyUsbIds().product);
    hid.timeSincePlugged = [this]() -> std::optional<std::chrono::milliseconds> { return authenticator_.sincePluggedIn(); };
    discovery_.setInterfaces({hid});
}

}  // namespace sim
