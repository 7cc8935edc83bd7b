#pragma once
// How many command/answer exchanges each of the manager's card operations needs at the
// least, worked out from its command sequence. An operation that sends more has an extra
// exchange, which is a fault.
#include "KeyAlgorithm.h"

#include <cstddef>

namespace bench::required {

// Identity: default-application SELECT + life-cycle GET DATA; the version command; the
// device-information SELECT.
constexpr int kSerialNumber = 2;
constexpr int kVersion = 1;
constexpr int kModel = 1;
// Every change first reads the serial number again inside its transaction (a key swapped
// into the same port keeps the reader's name): the same two exchanges.
constexpr int kKeyCheck = kSerialNumber;
// PIV SELECT + VERIFY without data; the key check, SELECT + CHANGE REFERENCE DATA.
constexpr int kPinTries = 2;
constexpr int kPinChange = kKeyCheck + 2;
constexpr int kPukChange = kKeyCheck + 2;
// The key check, SELECT, challenge request, challenge answer, replace management key.
constexpr int kManagementKeyChange = kKeyCheck + 4;
// OTP: the key check, SELECT, access code, store secret.
constexpr int kOtpWrite = kKeyCheck + 3;
// Counting the key's certificates: SELECT, then one GET DATA for each of the four slots'
// objects (the answer's first part tells; no GET RESPONSE).
constexpr int kFourSlotsCount = 5;
// The Key History object: one GET DATA, its answer (53 L { C1 01 n, C2 01 n, FE 00 }, or
// 6A 82 on a key without it) in one.
constexpr int kKeyHistoryRead = 1;
// Writing it back: one PUT DATA.
constexpr int kKeyHistoryWrite = 1;
// The count on a key with no retired certificate: the four slots, then the Key History.
constexpr int kCertificateCount = kFourSlotsCount + kKeyHistoryRead;
// With certificates in `retiredOnCard` retired slots: one GET DATA more for each slot the
// history names.
constexpr int certificateCount(int retiredOnCard) { return kCertificateCount + retiredOnCard; }
// The key check, SELECT, challenge request, challenge answer, delete data object.
constexpr int kCertificateDelete = kKeyCheck + 4;
// Deleting the certificate of slot 82 when it is the only retired one: the delete, then the
// Key History read and written again (no slot before 82 to look at).
constexpr int kFirstRetiredCertificateDelete = kCertificateDelete + kKeyHistoryRead + kKeyHistoryWrite;
// Key import after the certificate write: SELECT, challenge request, challenge answer,
// two parts of the modulus, two parts of the private exponent.
constexpr int kKeyImport = 7;
// Counting keys lists readers only.
constexpr int kPoll = 0;

// The certificate data object around a DER certificate of `certificateSize` bytes:
// 53 L { 70 L cert 71 01 00 FE 00 }.
std::size_t certificateObjectSize(std::size_t certificateSize);
// SELECT + GET DATA + one GET RESPONSE for every further 256 bytes of the object (a short
// answer carries at most 256 data bytes).
int certificateRead(std::size_t certificateSize);
// The retired slots read as the retired keys page reads them, for a key whose Key History
// names `retiredOnCard` slots, each holding a certificate of `certificateSize` bytes: the
// list (SELECT, the Key History, each slot's certificate read whole: GET DATA and its GET
// RESPONSEs), kept in the window's cache as read.
int retiredKeysPage(int retiredOnCard, std::size_t certificateSize);
// PUT DATA segments for the object with its tag list: one when the data field fits 249
// bytes, else 244 bytes first and then pieces of at most 249.
int putDataSegments(std::size_t certificateSize);
// The key check, SELECT, challenge request, challenge answer, then the PUT DATA segments.
int certificateImport(std::size_t certificateSize);
// The certificate import, then the key import.
int generation(std::size_t certificateSize);

// GENERATE ASYMMETRIC KEY PAIR: the command in one exchange, its answer (the public key
// template 7F49: RSA-2048's 270 bytes, a P-256 point's 70, a P-384 point's 102) in parts of
// 256 bytes at most.
int keyPairGeneration(piv::KeyAlgorithm algorithm);
// GENERAL AUTHENTICATE with a slot's key, 7C { 82 00, 81 input }: RSA-2048's block of 256
// bytes makes 266 bytes of data, two chained parts, and its 264-byte answer one GET
// RESPONSE more; ECC's hash (32 or 48 bytes) goes in one command and its DER signature
// (at most 72 or 104 bytes) comes in one answer.
int slotKeySigning(piv::KeyAlgorithm algorithm);
// A key pair made on the card in a slot whose key wants the PIN once (9A, 9D): the key check, SELECT,
// VERIFY, challenge request, challenge answer, the generation, the certificate signed by the
// new key, then the PUT DATA segments of the certificate of `certificateSize` bytes.
int onCardGeneration(piv::KeyAlgorithm algorithm, std::size_t certificateSize);
// A certificate request for such a slot's key, whose certificate (the public key's only
// source) has `certificateSize` bytes: its read (SELECT, GET DATA, GET RESPONSEs), the key
// check, VERIFY, the request signed by the key.
int certificateRequest(piv::KeyAlgorithm algorithm, std::size_t certificateSize);

}  // namespace bench::required
