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

// A new RSA-2048 key (e 65537): modulus and private exponent as 256 big-endian bytes,
// the public exponent as its minimal big-endian bytes.
struct RsaKeyParts {
    Bytes modulus;
    Bytes publicExponent;
    Bytes privateExponent;
};
std::optional<RsaKeyParts> generateRsa2048();

// A new EC key on the named curve ("P-256", "P-384"): the private key as OpenSSL's DER
// encoding of it (with its curve and public point), and the public point uncompressed
// (04 X Y).
struct EcKeyParts {
    Bytes privateKeyDer;
    Bytes point;
};
std::optional<EcKeyParts> generateEc(const char* curve);

// ECDSA over `digest` (taken as the hash, as the card is given it) with a key from
// generateEc; the signature DER-encoded (SEQUENCE { r, s }).
std::optional<Bytes> ecdsaSign(const Bytes& privateKeyDer, const std::uint8_t* digest, std::size_t length);

// ECDH with a key from generateEc and the other party's uncompressed point (04 X Y) on the
// same curve: the shared secret, the x coordinate of the product, as long as the field.
// Nothing when the point is not on the key's curve.
std::optional<Bytes> ecdhSharedSecret(const Bytes& privateKeyDer, const std::uint8_t* point, std::size_t length);

// Fills `out` from the system's CSPRNG.
bool randomBytes(std::uint8_t* out, std::size_t size);

}  // namespace sim::pivcrypto
