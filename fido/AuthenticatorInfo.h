#pragma once
// What the authenticator says of itself (authenticatorGetInfo through libfido2's
// fido_cbor_info_*), ready to be shown.
#include "FidoDevice.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace fido {

struct AuthenticatorInfo {
    QString aaguid;                  // 8-4-4-4-12 lower-case hexadecimal digits
    QStringList versions;
    QStringList extensions;
    enum class Option { Absent, False, True };
    Option clientPin = Option::Absent;
    Option residentKeys = Option::Absent;
    Option userVerification = Option::Absent;
    bool credentialManagement = false;   // credMgmt or credentialMgmtPreview
    Option alwaysUv = Option::Absent;    // every credential needs the PIN (or built-in verification)
    bool authenticatorConfig = false;    // authnrCfg: the settings below can be changed
    bool setMinPinLength = false;        // setMinPINLength (with forceChangePin)
    bool forcePinChange = false;         // the PIN must be changed before the key is used
    std::uint64_t minPinLength = 0;      // 0: not reported
    std::uint64_t firmwareVersion = 0;   // 0: not reported
    QList<int> pinProtocols;
    std::int64_t remainingDiscoverable = -1;   // -1: not reported
};

// FIDO_OK with `out` filled, or libfido2's error; FidoDevice::kNotOpen without an open device.
int readAuthenticatorInfo(fido_dev_t* dev, AuthenticatorInfo& out);

// The firmware version as the key's three bytes major.minor.patch ("5.7.4"); a larger number
// in decimal.
QString firmwareText(std::uint64_t version);

}  // namespace fido
