#pragma once
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"
#include "sim/hid/MemoryHidDiscovery.h"

#include <memory>
#include <string>

namespace sim {

// The FIDO2 side of a simulated key as the manager's HID search sees it: a software
// authenticator offered as one more FIDO interface, listed before those of `then` (if any),
// that can be pulled out and plugged in again. While it is out the interface is not listed,
// handles opened on it fail, and a request waiting for a touch ends; plugged in again it
// gets a new device path, and its reset window (when set) starts again. Each interface
// tells how long ago it was plugged in.
class PluggableFidoKey {
public:
    explicit PluggableFidoKey(const HidDiscovery* then = nullptr);
    ~PluggableFidoKey();
    PluggableFidoKey(const PluggableFidoKey&) = delete;
    PluggableFidoKey& operator=(const PluggableFidoKey&) = delete;

    SoftAuthenticator& authenticator() { return authenticator_; }
    const HidDiscovery& discovery() const { return discovery_; }

    // Pulls the key out or plugs it in; nothing happens when it already is so.
    void setPlugged(bool plugged);
    bool plugged() const { return port_ != nullptr; }
    // Its device path now; empty while it is out.
    std::string path() const { return port_ != nullptr ? port_->path() : std::string(); }

private:
    SoftAuthenticator authenticator_;
    std::unique_ptr<SoftFidoPort> port_;
    MemoryHidDiscovery discovery_;
};

}  // namespace sim
