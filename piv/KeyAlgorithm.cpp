/*
 * Translates key algorithms to and from texts, names and OpenSSL keys through one constant table,
 * which the lookups search row by row. A new algorithm needs a row here as well as its enumerator.
 */
#include "KeyAlgorithm.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <cstring>

namespace piv {
namespace {
struct AlgorithmEntry {
    KeyAlgorithm algorithm;
    const char* text;
    const char* name;
    const char* curve;  // OpenSSL's group name; nullptr for RSA
    std::size_t fieldLength;
};
constexpr AlgorithmEntry kAlgorithms[] = {
    {KeyAlgorithm::Rsa2048, "RSA 2048", "rsa2048", nullptr, 0},
    {KeyAlgorithm::EccP256, "ECC P-256", "p256", "prime256v1", 32},
    {KeyAlgorithm::EccP384, "ECC P-384", "p384", "secp384r1", 48},
};
constexpr int kRsaBits = 2048;

const AlgorithmEntry& entryOf(KeyAlgorithm a) {
    for (const auto& e : kAlgorithms)
        if (e.algorithm == a) return e;
    // Reached only for a value without a row; the RSA row is returned because a reference must
    // refer to something.
    return kAlgorithms[0];
}
}  // namespace

const char* keyAlgorithmText(KeyAlgorithm a) { return entryOf(a).text; }
const char* keyAlgorithmName(KeyAlgorithm a) { return entryOf(a).name; }
std::size_t eccFieldLength(KeyAlgorithm a) { return entryOf(a).fieldLength; }

// The match is exact, case included: "p256" is found, "P256" is not.
std::optional<KeyAlgorithm> keyAlgorithmFromName(const char* name) {
    if (name == nullptr) return std::nullopt;
    for (const auto& e : kAlgorithms)
        if (std::strcmp(e.name, name) == 0) return e.algorithm;
    return std::nullopt;
}

std::optional<KeyAlgorithm> keyAlgorithmOf(const EVP_PKEY* key) {
    if (key == nullptr) return std::nullopt;
    // RSA is settled here by its size: 2048 bits match, while 3072 give nothing and never reach
    // the curve search.
    if (EVP_PKEY_is_a(key, "RSA"))
        return EVP_PKEY_get_bits(key) == kRsaBits ? std::optional<KeyAlgorithm>(KeyAlgorithm::Rsa2048) : std::nullopt;
    if (!EVP_PKEY_is_a(key, "EC")) return std::nullopt;
    char group[64] = {};
    std::size_t length = 0;
    if (EVP_PKEY_get_utf8_string_param(key, OSSL_PKEY_PARAM_GROUP_NAME, group, sizeof group, &length) != 1)
        return std::nullopt;
    // The null check keeps the RSA row, which has no curve, away from strcmp.
    for (const auto& e : kAlgorithms)
        if (e.curve != nullptr && std::strcmp(e.curve, group) == 0) return e.algorithm;
    return std::nullopt;
}

}  // namespace piv
