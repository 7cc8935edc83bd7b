#pragma once
#include "sim/SimApplet.h"
#include "sim/StatusFaults.h"

#include <array>
#include <cstdint>

namespace sim {

// The key's OTP application: a secret store behind a 4-byte access code.
// SELECT opens a session; the access command (INS 22) with the right code opens the
// gate for that session; store secret (INS 10) needs the open gate.
//
// Saved state names: otp.secret (hex, absent while no secret is stored) and otp.writes
// (how many secrets were stored).
class SimOtpApplet final : public SimApplet {
public:
    static constexpr std::size_t kAccessCodeLength = 4;
    static constexpr std::size_t kMaxSecretLength = 64;
    using AccessCode = std::array<std::uint8_t, kAccessCodeLength>;

    // The access code of the build settings.
    SimOtpApplet();
    // Another access code, for a key the manager must not be able to open.
    explicit SimOtpApplet(const AccessCode& accessCode);
    ~SimOtpApplet() override;

    Bytes aid() const override;
    Bytes select() override;
    Bytes process(const Apdu& apdu) override;
    void deselect() override { gateOpen_ = false; }
    void saveState(StateMap& state) const override;
    void loadState(const StateMap& state) override;

    // Fault injection: the (skip+1)-th command with instruction `ins` from now on
    // (A4 for SELECT) is answered with `statusWord` and not carried out.
    void forceStatus(std::uint8_t ins, std::uint16_t statusWord, int skip = 0) {
        faults_.force(ins, statusWord, skip);
    }

    const Bytes& secret() const { return secret_; }
    unsigned writes() const { return writes_; }

private:
    Bytes access(const Apdu& apdu);
    Bytes storeSecret(const Apdu& apdu);
    void wipeSecret();

    AccessCode accessCode_{};
    Bytes secret_;
    unsigned writes_ = 0;
    bool gateOpen_ = false;
    StatusFaults faults_;
};

}  // namespace sim
