#include "sim/demo/SimulatedFidoKey.h"

#include "FidoDevice.h"
#include "LinuxHidDiscovery.h"

namespace sim {

SimulatedFidoKey::SimulatedFidoKey(const std::string& stateFile)
    : stateFileUsable_(authenticator_.useStateFile(stateFile)),
      port_(authenticator_),
      discovery_({MemoryHidDiscovery::fidoInterface(port_.path(), keyUsbIds().vendor, keyUsbIds().product)},
                 &systemHidDiscovery()) {}

}  // namespace sim
