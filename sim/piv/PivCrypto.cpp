#include "sim/piv/PivCrypto.h"

#include "OpenSslPtr.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/rand.h>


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
    if (BN_is_zero(n.get()) || BN_cmp(m.get(), n.get()) >= 0) return std::nullopt;
    BN_set_flags(d.get(), BN_FLG_CONSTTIME);
    if (BN_mod_exp(r.get(), m.get(), d.get(), n.get(), ctx.get()) != 1) return std::nullopt;
    Bytes out(modulus.size());
    if (BN_bn2binpad(r.get(), out.data(), static_cast<int>(out.size())) < 0) return std::nullopt;
    return out;
}

bool randomBytes(std::uint8_t* out, std::size_t size) {
    return RAND_bytes(out, static_cast<int>(size)) == 1;
}

}  // namespace sim::pivcrypto
