#pragma once
#include "sim/Apdu.h"

#include <map>
#include <string>

namespace sim {

// Saved state of a simulated key: "name value" pairs, one per line in the state file.
// Each application prefixes its names ("piv.", "otp.", ...).
using StateMap = std::map<std::string, std::string>;

// One application on the simulated card, selected by its application identifier.
class SimApplet {
public:
    virtual ~SimApplet() = default;
    virtual Bytes aid() const = 0;
    // Answer to SELECT by AID (data and status word). Called each time it is selected.
    virtual Bytes select() = 0;
    // Every command while this application is selected, SELECT excepted.
    virtual Bytes process(const Apdu& apdu) = 0;
    // Another application was selected, or the card was reset: drop session state
    // (authentication, pending chains, pending GET RESPONSE data).
    virtual void deselect() {}
    virtual void saveState(StateMap& state) const { (void)state; }
    virtual void loadState(const StateMap& state) { (void)state; }
};

}  // namespace sim
