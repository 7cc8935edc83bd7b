#pragma once
#include "CardConnection.h"
#include "KeyAlgorithm.h"
#include "OpenSslPtr.h"
#include "SlotKeys.h"

#include <cstddef>
#include <cstdint>
#include <vector>

typedef struct X509_req_st X509_REQ;

// Certificates and requests signed by a slot's key on the card: OpenSSL builds what is
// signed, the card signs it, OpenSSL puts the signature in and checks it against the
// public key. Each function needs the card connected, the PIV application selected and
// the PIN verified where the slot asks for it.
namespace certs {

// `message` signed with the slot's key: hashed here (SHA-256; SHA-384 for P-384), for
// RSA in a PKCS#1 v1.5 DigestInfo block of 256 bytes, for ECC the hash itself. The
// signature as certificates carry it (RSA: 256 bytes; ECC: DER ECDSA-Sig-Value).
piv::SlotKeyOutcome signOnCard(CardConnection& card, std::uint8_t slot, piv::KeyAlgorithm algorithm,
                               const std::uint8_t* message, std::size_t length, std::vector<std::uint8_t>& signature);

// Signs `tbsCert`'s contents on the card and returns the whole certificate, parsed
// again from its DER form and checked against `publicKey`. Sets the signature algorithm
// (sha256WithRSAEncryption, ecdsa-with-SHA256, ecdsa-with-SHA384) first. Null on failure;
// `outcome` tells what the card said.
ossl::X509Ptr signCertificateOnCard(CardConnection& card, std::uint8_t slot, piv::KeyAlgorithm algorithm,
                                    X509* tbsCert, EVP_PKEY* publicKey, piv::SlotKeyOutcome& outcome);

// The same for a certificate request (PKCS#10), signed in place; false on failure.
bool signRequestOnCard(CardConnection& card, std::uint8_t slot, piv::KeyAlgorithm algorithm, X509_REQ* request,
                       piv::SlotKeyOutcome& outcome);

}  // namespace certs
