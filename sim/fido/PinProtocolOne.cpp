/*
 * Wraps OpenSSL for a P-256 key agreement and the hashing, encryption and MAC that use its result.
 * A KeyAgreementKey gives out its public point, takes the peer's point and turns the ECDH product
 * into a 32-byte secret, which has the size of the key that the AES and HMAC functions take.
 * Buffers with the raw product or the full MAC are wiped before return.
 */
#include "sim/fido/PinProtocolOne.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <climits>
#include <cstring>
#include <utility>

namespace sim::ctap {

namespace {

constexpr std::uint8_t kUncompressedPoint = 0x04;
// One format byte, then x and y of 32 bytes each: 65 bytes, with x at offset 1 and y at offset 33.
constexpr std::size_t kPointSize = 1 + 2 * 32;
constexpr char kCurveName[] = "P-256";

using PkeyCtx = ossl::EvpPkeyCtxPtr;
using Pkey = ossl::EvpPkeyPtr;
using CipherCtx = ossl::EvpCipherCtxPtr;
using ParamBld = ossl::ParamBuildPtr;
using Params = ossl::ParamsPtr;

Pkey newP256Key() { return Pkey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", kCurveName)); }

// A public P-256 key from its affine coordinates; nullptr when the point is not on the curve.
Pkey peerKey(const std::uint8_t x[32], const std::uint8_t y[32]) {
    std::uint8_t point[kPointSize];
    point[0] = kUncompressedPoint;
    std::memcpy(point + 1, x, 32);
    std::memcpy(point + 33, y, 32);

    ParamBld bld(OSSL_PARAM_BLD_new());
    // The builder keeps references to the curve name and the point, so both must stay alive until
    // OSSL_PARAM_BLD_to_param has built the array.
    if (!bld
        || OSSL_PARAM_BLD_push_utf8_string(bld.get(), OSSL_PKEY_PARAM_GROUP_NAME, kCurveName, 0) != 1
        || OSSL_PARAM_BLD_push_octet_string(bld.get(), OSSL_PKEY_PARAM_PUB_KEY, point, sizeof point) != 1)
        return nullptr;
    Params params(OSSL_PARAM_BLD_to_param(bld.get()));
    PkeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1) return nullptr;
    EVP_PKEY* created = nullptr;
    if (EVP_PKEY_fromdata(ctx.get(), &created, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) return nullptr;
    Pkey peer(created);
    // The coordinates come from the other side, so the point is checked here before any private
    // key is combined with it.
    PkeyCtx check(EVP_PKEY_CTX_new_from_pkey(nullptr, peer.get(), nullptr));
    if (!check || EVP_PKEY_public_check(check.get()) != 1) return nullptr;
    return peer;
}

}  // namespace

// Key generation can fail, which leaves key_ null; valid() reports that, and the methods using the
// key return false.
KeyAgreementKey::KeyAgreementKey() : key_(newP256Key()) {}

bool KeyAgreementKey::regenerate() {
    // The new pair is made before the old one is replaced, so a failure keeps the old key usable.
    Pkey fresh = newP256Key();
    if (!fresh) return false;
    key_ = std::move(fresh);
    return true;
}

bool KeyAgreementKey::publicPoint(std::uint8_t x[32], std::uint8_t y[32]) const {
    if (key_ == nullptr) return false;
    std::uint8_t point[kPointSize];
    std::size_t length = 0;
    // The length and the leading byte are both checked, because the fixed offsets below hold only
    // for the uncompressed form.
    if (EVP_PKEY_get_octet_string_param(key_.get(), OSSL_PKEY_PARAM_PUB_KEY, point, sizeof point, &length) != 1
        || length != kPointSize || point[0] != kUncompressedPoint)
        return false;
    std::memcpy(x, point + 1, 32);
    std::memcpy(y, point + 33, 32);
    return true;
}

bool KeyAgreementKey::sharedSecret(const std::uint8_t peerX[32], const std::uint8_t peerY[32],
                                   std::uint8_t secret[kSharedSecretSize]) const {
    if (key_ == nullptr) return false;
    const Pkey peer = peerKey(peerX, peerY);
    PkeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
    if (!peer || !ctx || EVP_PKEY_derive_init(ctx.get()) != 1
        || EVP_PKEY_derive_set_peer(ctx.get(), peer.get()) != 1)
        return false;
    std::uint8_t z[32];
    std::size_t length = sizeof z;
    const bool derived = EVP_PKEY_derive(ctx.get(), z, &length) == 1 && length == sizeof z;
    // The hash is skipped when the derivation failed, and the raw x coordinate in `z` is wiped on
    // either path.
    const bool ok = derived && sha256(z, sizeof z, secret);
    OPENSSL_cleanse(z, sizeof z);
    return ok;
}

bool sha256(const std::uint8_t* data, std::size_t size, std::uint8_t digest[kSha256Size]) {
    unsigned int length = 0;
    return EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr) == 1 && length == kSha256Size;
}

bool aes256CbcZeroIv(bool encrypt, const std::uint8_t key[kSharedSecretSize], const std::uint8_t* in,
                     std::size_t size, std::uint8_t* out) {
    // Without padding CBC takes whole blocks only, and the OpenSSL call takes an int length: 32
    // bytes pass, 20 are refused.
    if (size % kAesBlock != 0 || size > INT_MAX) return false;
    const std::uint8_t iv[kAesBlock] = {};
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx
        || EVP_CipherInit_ex2(ctx.get(), EVP_aes_256_cbc(), key, iv, encrypt ? 1 : 0, nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        return false;
    int written = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &written, in, static_cast<int>(size)) != 1) return false;
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &tail) != 1) return false;
    return static_cast<std::size_t>(written + tail) == size;
}

bool hmacSha256Left16(const std::uint8_t key[kSharedSecretSize], const std::uint8_t* data, std::size_t size,
                      std::uint8_t mac[16]) {
    std::uint8_t full[kSha256Size];
    std::size_t length = 0;
    const bool ok = EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key, kSharedSecretSize, data, size,
                              full, sizeof full, &length)
                        != nullptr
                    && length == sizeof full;
    // The MAC is copied out only on success, so a failure leaves `mac` untouched.
    if (ok) std::memcpy(mac, full, 16);
    OPENSSL_cleanse(full, sizeof full);
    return ok;
}

bool sameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t size) {
    // The running time depends on `size` and not on where the first difference lies, so it does
    // not tell how many leading bytes matched.
    return CRYPTO_memcmp(a, b, size) == 0;
}

}  // namespace sim::ctap
