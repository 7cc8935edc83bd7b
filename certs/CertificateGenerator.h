#pragma once
#include "CardConnection.h"
#include "SlotCertificates.h"
#include "SlotOperations.h"

#include <QString>

#include <cstddef>
#include <cstdint>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace certs {

// What every self-signed certificate the manager makes holds, before it is signed:
// X.509 v3, a serial of 128 random bits, valid from now for 365 days, subject and issuer
// CN "Admin", and `publicKey`. False when OpenSSL fails.
bool fillSelfSignedFields(X509* cert, EVP_PKEY* publicKey);

// A new RSA-2048 key (e 65537) and a self-signed X.509 v3 certificate for it (CN
// "Admin", 365 days, sha256WithRSAEncryption), the certificate written as PEM to the
// open file `pem`. Hands back n as 0x00 + 256 bytes (modulusLength 257) and d left-padded
// to exactly 256 bytes (exponentLength 256); a buffer too small gets length 0.
// 0 on success, -1 on a crypto-library or file-write failure.
int generateKeyPairAndCertificate(std::FILE* pem, std::uint8_t* modulus, std::size_t& modulusLength,
                                  std::uint8_t* exponent, std::size_t& exponentLength);

// Generates the key pair and certificate, caches the certificate for the slot, writes
// it to the key, then imports the private key (modulus, then exponent). 0 on success;
// the errno when no temporary file can be made; 1 refused or not readable back; -1 a
// crypto or card failure; a PC/SC code when a key-import command fails in transport.
// `certificateWithoutKey`, when given, tells whether the call ended with the new
// certificate on the key but not its private key (the slot's pair then does not match).
int generateCert(CardConnection* card, SlotCertificates& cells, const QString& adminKey, int keyId,
                 const ChangedFn& changed, bool* certificateWithoutKey = nullptr);

}  // namespace certs
