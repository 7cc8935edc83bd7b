/*
 * Backs the demo's authenticator with the two files of its state directory.
 */
#include "sim/demo/SimulatedFidoKey.h"

#include "LinuxHidDiscovery.h"

namespace sim {

namespace {
constexpr char kFidoStateFile[] = "/fido.state";
constexpr char kTouchFile[] = "/touch";
}  // namespace

// key_ must be declared before stateFileUsable_, since the second initialiser loads the state
// through it.
SimulatedFidoKey::SimulatedFidoKey(const std::string& stateDir)
    : key_(&systemHidDiscovery()), stateFileUsable_(key_.authenticator().useStateFile(stateDir + kFidoStateFile)) {
    key_.authenticator().useTouchFile(stateDir + kTouchFile);
    key_.authenticator().setResetWindow(SoftAuthenticator::kResetWindow);
}

}  // namespace sim
