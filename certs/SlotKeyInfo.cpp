/*
 * Derives facts about a slot's key from the public key inside its certificate: its kind, its
 * OpenSSH line and where it was made. The OpenSSH line is built as a binary blob of
 * length-prefixed fields, then written in Base64 after the type name. KeyOrigins stores the
 * encoded public key beside the origin for a slot, and gives that origin back only while the
 * certificate asked about holds an equal key.
 */
#include "SlotKeyInfo.h"

#include "KeyAlgorithm.h"
#include "OpenSslPtr.h"
#include "PivSlots.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstdint>
#include <vector>

namespace certs {
namespace {

// OpenSSH wire format: string = uint32 length + bytes; mpint = string of the two's
// complement big-endian value, with a leading zero byte when the top bit is set.
void putString(std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t length) {
    // The length goes out highest byte first: 7 becomes 00 00 00 07.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(length >> shift));
    out.insert(out.end(), data, data + length);
}
void putString(std::vector<std::uint8_t>& out, const char* text) {
    putString(out, reinterpret_cast<const std::uint8_t*>(text), std::char_traits<char>::length(text));
}
bool putMpint(std::vector<std::uint8_t>& out, EVP_PKEY* key, const char* name) {
    BIGNUM* raw = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &raw) != 1) return false;
    // With raw null on entry OpenSSL allocates the number, so it is owned here and freed on
    // return.
    const ossl::BignumPtr value(raw);
    // One spare zero byte stands in front of the value and is kept only when needed: 65537 (01 00
    // 01) goes out as three bytes, while a modulus starting with C3 keeps the zero, as it would
    // otherwise read as negative.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(BN_num_bytes(raw)) + 1, 0);
    BN_bn2bin(raw, bytes.data() + 1);
    const std::size_t skip = bytes.size() > 1 && (bytes[1] & 0x80) == 0 ? 1 : 0;
    putString(out, bytes.data() + skip, bytes.size() - skip);
    return true;
}

QByteArray publicKeyDer(const X509* cert) {
    EVP_PKEY* key = cert != nullptr ? X509_get0_pubkey(cert) : nullptr;
    if (key == nullptr) return {};
    unsigned char* der = nullptr;
    // With der null, i2d_PUBKEY allocates the buffer; owner frees it once the bytes have been
    // copied into the QByteArray.
    const int length = i2d_PUBKEY(key, &der);
    const ossl::ByteMemoryPtr owner(der);
    return length > 0 ? QByteArray(reinterpret_cast<const char*>(der), length) : QByteArray();
}

}  // namespace

bool samePublicKey(const X509* a, const X509* b) {
    EVP_PKEY* ka = a != nullptr ? X509_get0_pubkey(a) : nullptr;
    EVP_PKEY* kb = b != nullptr ? X509_get0_pubkey(b) : nullptr;
    // EVP_PKEY_eq also has negative results, for keys of different types or a comparison it does
    // not support, so only 1 counts as equal.
    return ka != nullptr && kb != nullptr && EVP_PKEY_eq(ka, kb) == 1;
}

std::optional<piv::KeyAlgorithm> slotKeyAlgorithm(const X509* cert) {
    return piv::keyAlgorithmOf(cert != nullptr ? X509_get0_pubkey(cert) : nullptr);
}

std::optional<QByteArray> sshPublicKeyLine(const X509* cert, const QString& comment) {
    const auto algorithm = slotKeyAlgorithm(cert);
    if (!algorithm) return std::nullopt;
    EVP_PKEY* key = X509_get0_pubkey(cert);
    std::vector<std::uint8_t> blob;
    const char* type = nullptr;
    if (*algorithm == piv::KeyAlgorithm::Rsa2048) {
        type = "ssh-rsa";
        putString(blob, type);
        // The ssh-rsa format puts the exponent before the modulus; swapped, the line would
        // describe another key.
        if (!putMpint(blob, key, OSSL_PKEY_PARAM_RSA_E) || !putMpint(blob, key, OSSL_PKEY_PARAM_RSA_N)) return std::nullopt;
    } else {
        const bool p256 = *algorithm == piv::KeyAlgorithm::EccP256;
        type = p256 ? "ecdsa-sha2-nistp256" : "ecdsa-sha2-nistp384";
        putString(blob, type);
        putString(blob, p256 ? "nistp256" : "nistp384");
        // Room for an uncompressed P-384 point: one form byte and two 48-byte coordinates, 97
        // bytes in all. A P-256 point takes 65.
        std::uint8_t point[1 + 2 * 48] = {};
        std::size_t length = 0;
        if (EVP_PKEY_get_octet_string_param(key, OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, point, sizeof point, &length) != 1)
            return std::nullopt;
        putString(blob, point, length);
    }
    QByteArray line(type);
    line += ' ';
    line += QByteArray(reinterpret_cast<const char*>(blob.data()), static_cast<int>(blob.size())).toBase64();
    if (!comment.isEmpty()) line += ' ' + comment.toUtf8();
    return line;
}

QString keyTypeText(const X509* cert) {
    const auto algorithm = slotKeyAlgorithm(cert);
    return algorithm ? QString::fromLatin1(piv::keyAlgorithmText(*algorithm)) : QString();
}

void KeyOrigins::remember(int keyId, const X509* cert, KeyOrigin origin) {
    const auto index = piv::slotIndex(keyId);
    if (!index) return;
    entries_[*index] = {publicKeyDer(cert), origin};
}

KeyOrigin KeyOrigins::originOf(int keyId, const X509* cert) const {
    const auto index = piv::slotIndex(keyId);
    if (!index) return KeyOrigin::Unknown;
    const Entry& entry = entries_[*index];
    const QByteArray key = publicKeyDer(cert);
    // An absent certificate gives an empty key, which would equal the empty key of an unused or
    // forgotten entry, so it is ruled out first.
    return !key.isEmpty() && key == entry.publicKey ? entry.origin : KeyOrigin::Unknown;
}

void KeyOrigins::forget(int keyId) {
    if (const auto index = piv::slotIndex(keyId)) entries_[*index] = {};
}

QString keyOriginText(KeyOrigin origin) { return keyOriginReadable(origin).shown; }

ReadableText keyOriginReadable(KeyOrigin origin) {
    switch (origin) {
    case KeyOrigin::OnCard: return readable("Certificates", QT_TRANSLATE_NOOP("Certificates", "made here on the card"));
    case KeyOrigin::OnComputer: return readable("Certificates", QT_TRANSLATE_NOOP("Certificates", "made on the computer"));
    case KeyOrigin::Unknown: break;
    }
    return readable("Certificates", QT_TRANSLATE_NOOP("Certificates", "unknown"));
}

}  // namespace certs
