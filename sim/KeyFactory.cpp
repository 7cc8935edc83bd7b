#include "sim/KeyFactory.h"

#include "sim/otp/SimOtpApplet.h"
#include "sim/piv/SimPivApplet.h"

namespace sim {

std::unique_ptr<SimulatedKey> makeSimulatedKey(KeyIdentity identity) {
    auto key = std::make_unique<SimulatedKey>(std::move(identity));
    // Applications are added here as the simulator grows.
    key->addApplet(std::make_unique<SimPivApplet>());
    key->addApplet(std::make_unique<SimOtpApplet>());
    return key;
}

}  // namespace sim
