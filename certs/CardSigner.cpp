/*
 * Signs X.509 certificates and certificate requests with a key held in a card slot. Both paths
 * encode the part to be signed, hash it here, let the card sign the hash, and join the signature
 * to the signed part. OpenSSL then verifies the result, so a signature that does not fit the
 * public key is reported as BadAnswer instead of being handed out as a success.
 */
#include "CardSigner.h"

#include "BerLength.h"

#include <openssl/evp.h>
#include <openssl/obj_mac.h>
#include <openssl/objects.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cstring>

namespace certs {
namespace {

constexpr std::size_t kRsaBlock = 256;
// DER of DigestInfo { AlgorithmIdentifier sha256 NULL, OCTET STRING (32) } up to the hash.
constexpr std::uint8_t kSha256DigestInfo[] = {0x30, 0x31, 0x30, 0x0D, 0x06, 0x09, 0x60, 0x86, 0x48, 0x01,
                                              0x65, 0x03, 0x04, 0x02, 0x01, 0x05, 0x00, 0x04, 0x20};
constexpr std::uint8_t kTagSequence = 0x30;
constexpr std::uint8_t kTagBitString = 0x03;

// Must agree with signatureNid(): the identifier written there names the hash a verifier will use.
const EVP_MD* digestFor(piv::KeyAlgorithm algorithm) {
    return algorithm == piv::KeyAlgorithm::EccP384 ? EVP_sha384() : EVP_sha256();
}

int signatureNid(piv::KeyAlgorithm algorithm) {
    switch (algorithm) {
    case piv::KeyAlgorithm::Rsa2048: return NID_sha256WithRSAEncryption;
    case piv::KeyAlgorithm::EccP256: return NID_ecdsa_with_SHA256;
    case piv::KeyAlgorithm::EccP384: return NID_ecdsa_with_SHA384;
    }
    return NID_undef;
}

// RSA's algorithm identifier carries NULL parameters; ECDSA's none.
bool setSignatureAlgorithm(X509_ALGOR* algor, piv::KeyAlgorithm algorithm) {
    const int parameters = algorithm == piv::KeyAlgorithm::Rsa2048 ? V_ASN1_NULL : V_ASN1_UNDEF;
    return X509_ALGOR_set0(algor, OBJ_nid2obj(signatureNid(algorithm)), parameters, nullptr) == 1;
}

// The DER bytes an i2d function makes, e.g. derOf([&](unsigned char** out) { return i2d_X509(x, out); }).
template <typename Encode>
std::vector<std::uint8_t> derOf(Encode encode) {
    // Starting from null makes OpenSSL allocate the buffer; owner frees it on every path. A failed
    // encoding gives an empty vector, which callers take as failure.
    unsigned char* owned = nullptr;
    const int length = encode(&owned);
    const ossl::ByteMemoryPtr owner(owned);
    if (length <= 0 || owned == nullptr) return {};
    return std::vector<std::uint8_t>(owned, owned + length);
}

}  // namespace

// Only the hash, padded for RSA, goes to the card, whatever the message's length. The signature is
// emptied first, so a failed hash leaves no earlier one behind.
piv::SlotKeyOutcome signOnCard(CardConnection& card, std::uint8_t slot, piv::KeyAlgorithm algorithm,
                               const std::uint8_t* message, std::size_t length, std::vector<std::uint8_t>& signature) {
    signature.clear();
    std::uint8_t hash[EVP_MAX_MD_SIZE] = {};
    unsigned int hashLength = 0;
    if (EVP_Digest(message, length, hash, &hashLength, digestFor(algorithm), nullptr) != 1) return {};

    std::vector<std::uint8_t> input;
    if (algorithm == piv::KeyAlgorithm::Rsa2048) {
        // 00 01 FF .. FF 00 DigestInfo
        const std::size_t infoLength = sizeof kSha256DigestInfo + hashLength;
        // The block is filled to the full modulus size here. With a 32-byte hash infoLength is 19
        // + 32 = 51, so DigestInfo starts at 205, the zero separator is at 204, and FF stays in 2
        // to 203.
        input.assign(kRsaBlock, 0xFF);
        input[0] = 0x00;
        input[1] = 0x01;
        const std::size_t at = kRsaBlock - infoLength;
        input[at - 1] = 0x00;
        std::copy(std::begin(kSha256DigestInfo), std::end(kSha256DigestInfo), input.begin() + static_cast<std::ptrdiff_t>(at));
        std::copy(hash, hash + hashLength, input.begin() + static_cast<std::ptrdiff_t>(at + sizeof kSha256DigestInfo));
    } else {
        // ECDSA takes the bare hash: 32 bytes for P-256, 48 for P-384.
        input.assign(hash, hash + hashLength);
    }
    return piv::signWithSlotKey(card, slot, algorithm, input.data(), input.size(), signature);
}

// Changes tbsCert's inner algorithm field and returns a newly parsed certificate, or null on
// failure. publicKey has to be the public half of the slot's key, or the final check fails.
ossl::X509Ptr signCertificateOnCard(CardConnection& card, std::uint8_t slot, piv::KeyAlgorithm algorithm,
                                    X509* tbsCert, EVP_PKEY* publicKey, piv::SlotKeyOutcome& outcome) {
    outcome = {};
    // OpenSSL 3.0 has no setter for the algorithm inside the signed part; it is the
    // certificate's own field, which X509_sign fills the same way.
    auto* innerAlgorithm = const_cast<X509_ALGOR*>(X509_get0_tbs_sigalg(tbsCert));
    if (innerAlgorithm == nullptr || !setSignatureAlgorithm(innerAlgorithm, algorithm)) return nullptr;
    // Encodes afresh: a cached encoding would still carry the algorithm from before the change
    // above.
    const std::vector<std::uint8_t> tbs = derOf([tbsCert](unsigned char** out) { return i2d_re_X509_tbs(tbsCert, out); });
    if (tbs.empty()) return nullptr;

    std::vector<std::uint8_t> signature;
    outcome = signOnCard(card, slot, algorithm, tbs.data(), tbs.size(), signature);
    if (outcome.kind != piv::SlotKeyOutcome::Kind::Done) return nullptr;

    // Certificate ::= SEQUENCE { tbsCertificate, signatureAlgorithm, signatureValue BIT STRING }
    ossl::X509AlgorPtr outerAlgorithm(X509_ALGOR_new());
    if (!outerAlgorithm || !setSignatureAlgorithm(outerAlgorithm.get(), algorithm)) return nullptr;
    const std::vector<std::uint8_t> algorithmDer =
        derOf([&outerAlgorithm](unsigned char** out) { return i2d_X509_ALGOR(outerAlgorithm.get(), out); });
    if (algorithmDer.empty()) return nullptr;
    // Reuses the very bytes that were signed, so the signature covers what the certificate
    // contains.
    std::vector<std::uint8_t> body = tbs;
    body.insert(body.end(), algorithmDer.begin(), algorithmDer.end());
    body.push_back(kTagBitString);
    // The extra one counts the unused-bits byte: a 256-byte RSA signature is declared as 257.
    appendBerLength(body, signature.size() + 1);
    body.push_back(0x00);  // no unused bits
    body.insert(body.end(), signature.begin(), signature.end());
    std::vector<std::uint8_t> der = {kTagSequence};
    appendBerLength(der, body.size());
    der.insert(der.end(), body.begin(), body.end());

    const unsigned char* in = der.data();
    ossl::X509Ptr cert(d2i_X509(nullptr, &in, static_cast<long>(der.size())));
    // Parsing moves in past what it consumed, so anything short of the end means leftover bytes.
    if (!cert || in != der.data() + der.size() || X509_verify(cert.get(), publicKey) != 1) {
        outcome.kind = piv::SlotKeyOutcome::Kind::BadAnswer;
        return nullptr;
    }
    return cert;
}

// The request must already hold its public key, as the final check reads it from there. It is
// changed in place, and after a false return may keep the new algorithm or a signature that did
// not verify.
bool signRequestOnCard(CardConnection& card, std::uint8_t slot, piv::KeyAlgorithm algorithm, X509_REQ* request,
                       piv::SlotKeyOutcome& outcome) {
    outcome = {};
    ossl::X509AlgorPtr algor(X509_ALGOR_new());
    if (!algor || !setSignatureAlgorithm(algor.get(), algorithm) ||
        X509_REQ_set1_signature_algo(request, algor.get()) != 1)
        return false;
    const std::vector<std::uint8_t> tbs = derOf([request](unsigned char** out) { return i2d_re_X509_REQ_tbs(request, out); });
    if (tbs.empty()) return false;

    std::vector<std::uint8_t> signature;
    outcome = signOnCard(card, slot, algorithm, tbs.data(), tbs.size(), signature);
    if (outcome.kind != piv::SlotKeyOutcome::Kind::Done) return false;
    ASN1_BIT_STRING* value = ASN1_BIT_STRING_new();
    if (value == nullptr || ASN1_BIT_STRING_set(value, signature.data(), static_cast<int>(signature.size())) != 1) {
        ASN1_BIT_STRING_free(value);
        return false;
    }
    // The low three bits give the number of unused bits, here zero, and the flag makes that count
    // binding. Without it OpenSSL drops trailing zero bits: a signature ending in 0x50 would be
    // encoded with four unused bits.
    value->flags &= ~(ASN1_STRING_FLAG_BITS_LEFT | 0x07);
    value->flags |= ASN1_STRING_FLAG_BITS_LEFT;
    // The request owns value from here on, so it is not freed below.
    X509_REQ_set0_signature(request, value);
    if (X509_REQ_verify(request, X509_REQ_get0_pubkey(request)) != 1) {
        outcome.kind = piv::SlotKeyOutcome::Kind::BadAnswer;
        return false;
    }
    return true;
}

}  // namespace certs
