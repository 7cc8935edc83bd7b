#include "KeyFactory.h"

namespace sim {

std::unique_ptr<SimulatedKey> makeSimulatedKey(KeyIdentity identity) {
    auto key = std::make_unique<SimulatedKey>(std::move(identity));
    // Applications are added here as the simulator grows.
    return key;
}

}  // namespace sim
