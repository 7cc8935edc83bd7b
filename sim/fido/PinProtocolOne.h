#pragma once
#include "OpenSslPtr.h"

#include <cstddef>
#include <cstdint>

// PIN/UV auth protocol one, the cryptography on both ends of authenticatorClientPIN:
// ECDH on P-256, shared secret = SHA-256(x coordinate of the product), AES-256-CBC with
// a zero IV and no padding, and HMAC-SHA-256 cut to its first 16 bytes.
// All functions return false on any OpenSSL failure; outputs are then not to be used.
namespace sim::ctap {

constexpr std::size_t kSharedSecretSize = 32;
constexpr std::size_t kSha256Size = 32;
constexpr std::size_t kAesBlock = 16;

// A P-256 key pair for the key agreement. The authenticator keeps one per power cycle and
// makes a new one after a wrong PIN; a platform makes one per exchange.
class KeyAgreementKey {
public:
    KeyAgreementKey();
    KeyAgreementKey(const KeyAgreementKey&) = delete;
    KeyAgreementKey& operator=(const KeyAgreementKey&) = delete;

    bool valid() const { return key_ != nullptr; }
    bool regenerate();
    bool publicPoint(std::uint8_t x[32], std::uint8_t y[32]) const;
    // SHA-256 of the x coordinate of ECDH(own private key, peer point). Fails when the peer
    // point is not on the curve.
    bool sharedSecret(const std::uint8_t peerX[32], const std::uint8_t peerY[32],
                      std::uint8_t secret[kSharedSecretSize]) const;

private:
    ossl::EvpPkeyPtr key_;
};

bool sha256(const std::uint8_t* data, std::size_t size, std::uint8_t digest[kSha256Size]);
// size must be a multiple of 16; out may not overlap in.
bool aes256CbcZeroIv(bool encrypt, const std::uint8_t key[kSharedSecretSize], const std::uint8_t* in,
                     std::size_t size, std::uint8_t* out);
bool hmacSha256Left16(const std::uint8_t key[kSharedSecretSize], const std::uint8_t* data, std::size_t size,
                      std::uint8_t mac[16]);
// Constant-time comparison.
bool sameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t size);

}  // namespace sim::ctap
