#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The key pairs of the credentials the simulated authenticator makes: ES256, that is ECDSA on
// P-256 with SHA-256. A private key travels as its DER encoding (the simulator's own record);
// all functions return false on any OpenSSL failure.
namespace sim::ctap {

constexpr std::size_t kEs256CoordinateSize = 32;

bool newCredentialKey(std::vector<std::uint8_t>& privateDer);
bool credentialPublicPoint(const std::vector<std::uint8_t>& privateDer, std::uint8_t x[kEs256CoordinateSize],
                           std::uint8_t y[kEs256CoordinateSize]);
// An ASN.1 DER ECDSA signature over SHA-256(data).
bool signEs256(const std::vector<std::uint8_t>& privateDer, const std::uint8_t* data, std::size_t size,
               std::vector<std::uint8_t>& signature);

}  // namespace sim::ctap
