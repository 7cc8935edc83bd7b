#pragma once
#include "sim/Apdu.h"
#include "sim/SimApplet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sim {

// What the key tells about itself.
struct KeyIdentity {
    std::uint32_t icSerial = 0x01AB00FF;   // in the CPLC data, answer bytes 15..18
    std::string version = "5.7";           // up to 4 characters, answered by the version command
    std::uint8_t modelType = 1;            // device-information applet's model code
    bool hasDeviceInfoApplet = true;
    // The status word the CPLC read is answered with; other than 90 00 it comes alone, as
    // from a card that keeps its production data to itself.
    std::uint16_t cplcStatus = 0x9000;
};

// The card side of a simulated key: APDU bytes in, response bytes out, state inside.
// Holds the default application (CPLC, version) and the device-information applet;
// further applications (PIV, OTP) are added with addApplet.
class SimulatedKey {
public:
    explicit SimulatedKey(KeyIdentity identity = {});
    ~SimulatedKey();
    SimulatedKey(const SimulatedKey&) = delete;
    SimulatedKey& operator=(const SimulatedKey&) = delete;

    Bytes transmit(const std::uint8_t* command, std::size_t length);
    Bytes transmit(const Bytes& command) { return transmit(command.data(), command.size()); }

    // Card reset (power on): the default application is selected again.
    void reset();

    void addApplet(std::unique_ptr<SimApplet> applet);
    template <typename T>
    T* applet() const {
        for (const auto& a : applets_)
            if (auto* t = dynamic_cast<T*>(a.get())) return t;
        return nullptr;
    }

    KeyIdentity& identity() { return identity_; }
    const KeyIdentity& identity() const { return identity_; }

    // Every command received, in order, for byte-exact tests.
    const std::vector<Bytes>& received() const { return received_; }
    // The record may hold PINs and keys: it is wiped, not just dropped.
    void clearReceived();

    // State of the key and of every application, to and from a "name value" text file.
    StateMap state() const;
    void setState(const StateMap& state);
    bool saveState(const std::string& path) const;
    bool loadState(const std::string& path);

private:
    Bytes processDefault(const Apdu& apdu);
    Bytes selectByAid(const Bytes& aid);

    KeyIdentity identity_;
    std::vector<std::unique_ptr<SimApplet>> applets_;
    SimApplet* selected_ = nullptr;  // nullptr: the default application
    std::vector<Bytes> received_;
};

}  // namespace sim
