#pragma once
#include "sim/Apdu.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace sim::pivcrypto {

constexpr std::size_t kTripleDesKeyLength = 24;
constexpr std::size_t kTripleDesBlockLength = 8;

// Three-key Triple-DES (EDE) encryption of one block, ECB, no padding.
bool tripleDesEncryptBlock(const std::uint8_t* key, const std::uint8_t* block, std::uint8_t* out);

// Raw RSA private operation block^d mod n, the result left-padded to the modulus size.
// Nothing when the block is not smaller than n or the arithmetic fails.
std::optional<Bytes> rawRsaPrivate(const Bytes& modulus, const Bytes& privateExponent, const Bytes& block);

// Fills `out` from the system's CSPRNG.
bool randomBytes(std::uint8_t* out, std::size_t size);

}  // namespace sim::pivcrypto
