#pragma once
#include "sim/hid/PluggableFidoKey.h"

#include <string>

namespace sim {

// The FIDO2 side of the demo's simulated key: a software authenticator plugged in as one
// more FIDO interface of the key, listed before the real ones, with its files in the key's
// state directory: fido.state (read when it exists, written after every change) and touch
// (when the user touches it: instant, never, a number of milliseconds; "now" touches at
// once). Like a real key it takes a reset only within 10 seconds of being plugged in.
class SimulatedFidoKey {
public:
    explicit SimulatedFidoKey(const std::string& stateDir);
    SimulatedFidoKey(const SimulatedFidoKey&) = delete;
    SimulatedFidoKey& operator=(const SimulatedFidoKey&) = delete;

    // False when the state file could not be read or written (the key then keeps its
    // state in memory only).
    bool stateFileUsable() const { return stateFileUsable_; }
    const HidDiscovery& discovery() const { return key_.discovery(); }
    // Pulled out or plugged in again (its reset window starts anew).
    void setPlugged(bool plugged) { key_.setPlugged(plugged); }

private:
    PluggableFidoKey key_;
    bool stateFileUsable_;
};

}  // namespace sim
