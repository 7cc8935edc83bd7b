/*
 * Wraps the OpenSSL calls behind the card's keys: Triple-DES for management-key authentication,
 * RSA and EC key generation, raw RSA, ECDSA, ECDH and random bytes. The functions share no state,
 * and a failure comes back as nothing or false, so the caller picks the status word. An EC private
 * key is DER that carries its curve, which is why signing and key agreement take no curve name,
 * while RSA keys travel as bare big-endian numbers. Wiping returned private keys and shared
 * secrets is left to the caller.
 */
#include "sim/piv/PivCrypto.h"

#include "OpenSslPtr.h"
#include "SecureWipe.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/x509.h>


namespace sim::pivcrypto {

namespace {
// Every number here may be key material, so each is wiped when freed.
using Bn = ossl::SecretBignumPtr;

Bn toBn(const Bytes& bytes) {
    return Bn(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
}
}  // namespace

bool tripleDesEncryptBlock(const std::uint8_t* key, const std::uint8_t* block, std::uint8_t* out) {
    ossl::EvpCipherCtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return false;
    if (EVP_EncryptInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, key, nullptr) != 1) return false;
    // With padding on, the final call would add a second 8-byte block and write past the one block
    // `out` has room for.
    if (EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) return false;
    int written = 0;
    if (EVP_EncryptUpdate(ctx.get(), out, &written, block, static_cast<int>(kTripleDesBlockLength)) != 1)
        return false;
    int tail = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), out + written, &tail) != 1) return false;
    return static_cast<std::size_t>(written + tail) == kTripleDesBlockLength;
}

std::optional<Bytes> rawRsaPrivate(const Bytes& modulus, const Bytes& privateExponent, const Bytes& block) {
    if (modulus.empty() || privateExponent.empty()) return std::nullopt;
    ossl::BnCtxPtr ctx(BN_CTX_new());
    Bn n = toBn(modulus);
    Bn d = toBn(privateExponent);
    Bn m = toBn(block);
    Bn r(BN_new());
    if (!ctx || !n || !d || !m || !r) return std::nullopt;
    // A block of n or more would be reduced mod n and give the result of a different block.
    if (BN_is_zero(n.get()) || BN_cmp(m.get(), n.get()) >= 0) return std::nullopt;
    // Asks BN_mod_exp for its constant-time path, because the exponent is secret.
    BN_set_flags(d.get(), BN_FLG_CONSTTIME);
    if (BN_mod_exp(r.get(), m.get(), d.get(), n.get(), ctx.get()) != 1) return std::nullopt;
    Bytes out(modulus.size());
    // A result with leading zero bytes still fills the modulus length, so an RSA-2048 answer is
    // 256 bytes whatever its value.
    if (BN_bn2binpad(r.get(), out.data(), static_cast<int>(out.size())) < 0) return std::nullopt;
    return out;
}

namespace {
constexpr std::size_t kRsaBytes = 256;

bool bnParam(EVP_PKEY* key, const char* name, Bytes& out, std::size_t padTo) {
    BIGNUM* raw = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &raw) != 1) return false;
    const Bn owner(raw);
    // padTo 0 means the shortest form: 65537 comes out as 01 00 01.
    const int size = padTo != 0 ? static_cast<int>(padTo) : BN_num_bytes(raw);
    out.assign(static_cast<std::size_t>(size), 0);
    return BN_bn2binpad(raw, out.data(), size) == size;
}
}  // namespace

std::optional<RsaKeyParts> generateRsa2048() {
    const ossl::EvpPkeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(kRsaBytes * 8)));
    if (!key) return std::nullopt;
    RsaKeyParts parts;
    if (!bnParam(key.get(), OSSL_PKEY_PARAM_RSA_N, parts.modulus, kRsaBytes) ||
        !bnParam(key.get(), OSSL_PKEY_PARAM_RSA_E, parts.publicExponent, 0) ||
        !bnParam(key.get(), OSSL_PKEY_PARAM_RSA_D, parts.privateExponent, kRsaBytes)) {
        // The private exponent is read last, but a failed conversion may already have put part of
        // it in the buffer.
        if (!parts.privateExponent.empty()) secureWipe(parts.privateExponent.data(), parts.privateExponent.size());
        return std::nullopt;
    }
    return parts;
}

std::optional<EcKeyParts> generateEc(const char* curve) {
    const ossl::EvpPkeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", curve));
    if (!key) return std::nullopt;
    EcKeyParts parts;
    std::size_t pointLength = 0;
    // The first call only asks for the length, 65 bytes for P-256 (1 + 2 * 32); the second fills
    // the buffer.
    if (EVP_PKEY_get_octet_string_param(key.get(), OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, nullptr, 0, &pointLength) != 1)
        return std::nullopt;
    parts.point.assign(pointLength, 0);
    if (EVP_PKEY_get_octet_string_param(key.get(), OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, parts.point.data(),
                                        parts.point.size(), &pointLength) != 1)
        return std::nullopt;
    unsigned char* der = nullptr;
    const int derLength = i2d_PrivateKey(key.get(), &der);
    if (derLength <= 0) return std::nullopt;
    parts.privateKeyDer.assign(der, der + derLength);
    // i2d_PrivateKey allocated this buffer and it holds the private key, so it is cleared as it is
    // freed.
    OPENSSL_clear_free(der, static_cast<std::size_t>(derLength));
    return parts;
}

std::optional<Bytes> ecdsaSign(const Bytes& privateKeyDer, const std::uint8_t* digest, std::size_t length) {
    // d2i_PrivateKey moves the pointer it is given, so it gets a copy.
    const unsigned char* in = privateKeyDer.data();
    const ossl::EvpPkeyPtr key(d2i_PrivateKey(EVP_PKEY_EC, nullptr, &in, static_cast<long>(privateKeyDer.size())));
    if (!key) return std::nullopt;
    const ossl::EvpPkeyCtxPtr ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    std::size_t signatureLength = 0;
    if (!ctx || EVP_PKEY_sign_init(ctx.get()) != 1 ||
        EVP_PKEY_sign(ctx.get(), nullptr, &signatureLength, digest, length) != 1)
        return std::nullopt;
    Bytes signature(signatureLength);
    if (EVP_PKEY_sign(ctx.get(), signature.data(), &signatureLength, digest, length) != 1) return std::nullopt;
    // The first call gave the largest possible size; the DER form is often a byte or more shorter,
    // as r and s drop leading zeros.
    signature.resize(signatureLength);
    return signature;
}

std::optional<Bytes> ecdhSharedSecret(const Bytes& privateKeyDer, const std::uint8_t* point, std::size_t length) {
    const unsigned char* in = privateKeyDer.data();
    const ossl::EvpPkeyPtr key(d2i_PrivateKey(EVP_PKEY_EC, nullptr, &in, static_cast<long>(privateKeyDer.size())));
    if (!key) return std::nullopt;
    // The peer's key: the same curve, the point given.
    const ossl::EvpPkeyPtr peer(EVP_PKEY_new());
    // The peer needs its curve before it can take a point, and OpenSSL refuses a point that is not
    // on that curve.
    if (!peer || EVP_PKEY_copy_parameters(peer.get(), key.get()) != 1 ||
        EVP_PKEY_set1_encoded_public_key(peer.get(), point, length) != 1)
        return std::nullopt;
    const ossl::EvpPkeyCtxPtr ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    std::size_t secretLength = 0;
    if (!ctx || EVP_PKEY_derive_init(ctx.get()) != 1 || EVP_PKEY_derive_set_peer(ctx.get(), peer.get()) != 1 ||
        EVP_PKEY_derive(ctx.get(), nullptr, &secretLength) != 1)
        return std::nullopt;
    Bytes secret(secretLength);
    if (EVP_PKEY_derive(ctx.get(), secret.data(), &secretLength) != 1) {
        secureWipe(secret.data(), secret.size());
        return std::nullopt;
    }
    secret.resize(secretLength);
    return secret;
}

bool randomBytes(std::uint8_t* out, std::size_t size) {
    return RAND_bytes(out, static_cast<int>(size)) == 1;
}

}  // namespace sim::pivcrypto
