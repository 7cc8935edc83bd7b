#pragma once
#include "sim/SimulatedKey.h"

#include <memory>

namespace sim {

// A simulated key with every application the simulator offers.
std::unique_ptr<SimulatedKey> makeSimulatedKey(KeyIdentity identity = {});

}  // namespace sim
