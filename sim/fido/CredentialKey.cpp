/*
 * Makes P-256 key pairs with OpenSSL and uses them from their DER form. No key object outlives a
 * call: reading the public point and signing both parse the record again. Outputs count only when
 * a function returns true.
 */
#include "sim/fido/CredentialKey.h"

#include "OpenSslPtr.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <climits>
#include <cstring>

namespace sim::ctap {

namespace {

constexpr std::uint8_t kUncompressedPoint = 0x04;
constexpr std::size_t kPointSize = 1 + 2 * kEs256CoordinateSize;

using Pkey = ossl::EvpPkeyPtr;
using MdCtx = ossl::EvpMdCtxPtr;

// d2i_AutoPrivateKey detects the key type itself, so an RSA record would parse too and is dropped
// here. It moves p, not the vector's own pointer.
Pkey fromDer(const std::vector<std::uint8_t>& der) {
    if (der.empty() || der.size() > INT_MAX) return nullptr;
    const unsigned char* p = der.data();
    Pkey key(d2i_AutoPrivateKey(nullptr, &p, static_cast<long>(der.size())));
    if (key != nullptr && EVP_PKEY_is_a(key.get(), "EC") != 1) key.reset();
    return key;
}

}  // namespace

bool newCredentialKey(std::vector<std::uint8_t>& privateDer) {
    Pkey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    if (key == nullptr) return false;
    const int size = i2d_PrivateKey(key.get(), nullptr);
    if (size <= 0) return false;
    privateDer.assign(static_cast<std::size_t>(size), 0);
    // i2d_PrivateKey advances the pointer it is given, so it gets a copy.
    unsigned char* p = privateDer.data();
    return i2d_PrivateKey(key.get(), &p) == size;
}

bool credentialPublicPoint(const std::vector<std::uint8_t>& privateDer, std::uint8_t x[kEs256CoordinateSize],
                           std::uint8_t y[kEs256CoordinateSize]) {
    Pkey key = fromDer(privateDer);
    std::uint8_t point[kPointSize];
    std::size_t length = 0;
    // The point is 65 bytes: 0x04, then x in bytes 1 to 32 and y in 33 to 64. A compressed point,
    // 33 bytes long, is refused.
    if (key == nullptr
        || EVP_PKEY_get_octet_string_param(key.get(), OSSL_PKEY_PARAM_PUB_KEY, point, sizeof point, &length) != 1
        || length != kPointSize || point[0] != kUncompressedPoint)
        return false;
    std::memcpy(x, point + 1, kEs256CoordinateSize);
    std::memcpy(y, point + 1 + kEs256CoordinateSize, kEs256CoordinateSize);
    return true;
}

bool signEs256(const std::vector<std::uint8_t>& privateDer, const std::uint8_t* data, std::size_t size,
               std::vector<std::uint8_t>& signature) {
    Pkey key = fromDer(privateDer);
    MdCtx ctx(EVP_MD_CTX_new());
    std::size_t length = 0;
    if (key == nullptr || ctx == nullptr
        || EVP_DigestSignInit_ex(ctx.get(), nullptr, "SHA256", nullptr, nullptr, key.get(), nullptr) != 1
        || EVP_DigestSign(ctx.get(), nullptr, &length, data, size) != 1)
        return false;
    signature.assign(length, 0);
    if (EVP_DigestSign(ctx.get(), signature.data(), &length, data, size) != 1) return false;
    // The first call gave only an upper bound; a DER ECDSA signature varies in length, so the
    // unused tail is cut off.
    signature.resize(length);
    return true;
}

}  // namespace sim::ctap
