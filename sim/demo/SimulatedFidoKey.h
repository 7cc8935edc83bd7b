#pragma once
#include "sim/hid/MemoryHidDiscovery.h"
#include "sim/fido/SoftAuthenticator.h"
#include "sim/fido/SoftFidoTransport.h"

#include <string>

namespace sim {

// The FIDO2 side of the demo's simulated key: a software authenticator whose state lives
// in a file, plugged in as one more FIDO interface of the key, listed before the real ones.
class SimulatedFidoKey {
public:
    // `stateFile` is read when it exists and written after every change.
    explicit SimulatedFidoKey(const std::string& stateFile);
    SimulatedFidoKey(const SimulatedFidoKey&) = delete;
    SimulatedFidoKey& operator=(const SimulatedFidoKey&) = delete;

    // False when the state file could not be read or written (the key then keeps its
    // state in memory only).
    bool stateFileUsable() const { return stateFileUsable_; }
    const HidDiscovery& discovery() const { return discovery_; }

private:
    SoftAuthenticator authenticator_;
    bool stateFileUsable_;
    SoftFidoPort port_;
    MemoryHidDiscovery discovery_;
};

}  // namespace sim
