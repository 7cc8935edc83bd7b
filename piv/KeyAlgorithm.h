#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

typedef struct evp_pkey_st EVP_PKEY;

namespace piv {

// The asymmetric algorithms a PIV slot key may have (SP 800-78-4 identifiers).
enum class KeyAlgorithm : std::uint8_t {
    Rsa2048 = 0x07,
    EccP256 = 0x11,
    EccP384 = 0x14,
};

constexpr std::uint8_t algorithmId(KeyAlgorithm a) { return static_cast<std::uint8_t>(a); }
constexpr bool isEcc(KeyAlgorithm a) { return a != KeyAlgorithm::Rsa2048; }

// "RSA 2048", "ECC P-256", "ECC P-384".
const char* keyAlgorithmText(KeyAlgorithm a);
// The command line's names: "rsa2048", "p256", "p384".
const char* keyAlgorithmName(KeyAlgorithm a);
std::optional<KeyAlgorithm> keyAlgorithmFromName(const char* name);
// The algorithm of a public key; nothing for any key a slot cannot hold (RSA of another
// size, other curves, other kinds).
std::optional<KeyAlgorithm> keyAlgorithmOf(const EVP_PKEY* key);

// Bytes of an ECC key's field (32 for P-256, 48 for P-384); 0 for RSA.
std::size_t eccFieldLength(KeyAlgorithm a);

}  // namespace piv
