#pragma once
#include "ReadableText.h"
#include "KeyAlgorithm.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

typedef struct x509_st X509;

// What can be told of a slot's key from certificates alone.
namespace certs {

// Whether two certificates hold the same public key. False when either is missing.
bool samePublicKey(const X509* a, const X509* b);

// The certificate's public key as one OpenSSH line: "ssh-rsa AAAA... comment",
// "ecdsa-sha2-nistp256 ..." or "ecdsa-sha2-nistp384 ..."; nothing for a key of another
// kind. The comment is given as it stands (no spaces turned, no newline allowed).
std::optional<QByteArray> sshPublicKeyLine(const X509* cert, const QString& comment);

// The kind of key the certificate holds, when it is one a slot can hold: RSA 2048, ECC
// P-256, ECC P-384; nothing for any other key or no certificate.
std::optional<piv::KeyAlgorithm> slotKeyAlgorithm(const X509* cert);

// "RSA 2048", "ECC P-256", "ECC P-384"; empty for any other key.
QString keyTypeText(const X509* cert);

// Where a slot's key was made, as far as this program knows: it knows only what it made
// itself, for as long as the slot holds the certificate it wrote then.
enum class KeyOrigin { Unknown, OnCard, OnComputer };

class KeyOrigins {
public:
    // `cert` was just written into the slot with a key made as `origin`.
    void remember(int keyId, const X509* cert, KeyOrigin origin);
    // The origin of the key of `cert` in the slot: known only while it is the certificate
    // remembered for that slot (by its public key).
    KeyOrigin originOf(int keyId, const X509* cert) const;
    void forget(int keyId);

private:
    struct Entry {
        QByteArray publicKey;  // DER SubjectPublicKeyInfo
        KeyOrigin origin = KeyOrigin::Unknown;
    };
    std::array<Entry, 4> entries_;
};

// "made here on the card", "made on the computer", "unknown".
QString keyOriginText(KeyOrigin origin);
ReadableText keyOriginReadable(KeyOrigin origin);   // the same, in English and in the desktop's language

}  // namespace certs
