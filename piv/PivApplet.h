#pragma once
#include "CardConnection.h"
#include "PivSlots.h"
#include "StatusWord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace piv {

// Key references besides the slots'.
constexpr std::uint8_t kManagementKeyRef = 0x9B;
constexpr std::uint8_t kPinRef = 0x80;
constexpr std::uint8_t kPukRef = 0x81;

// Command chaining, and GENERAL AUTHENTICATE with its dynamic authentication template, as
// the management-key authentication and the use of a slot's key (health/) send them.
constexpr std::uint8_t kClaLast = 0x00;
constexpr std::uint8_t kClaChained = 0x10;  // more of the command follows
constexpr std::uint8_t kInsVerify = 0x20;
constexpr std::uint8_t kInsGeneralAuthenticate = 0x87;
constexpr std::size_t kHeaderLength = 5;  // CLA INS P1 P2 Lc
constexpr std::uint8_t kTagAuthTemplate = 0x7C;
constexpr std::uint8_t kTagChallenge = 0x81;
constexpr std::uint8_t kTagResponse = 0x82;
constexpr std::uint8_t kAlgRsa2048 = 0x07;

// SELECT of the PIV application by its identifier A0 00 00 03 08 00 00 10 00 01 00.
inline constexpr std::uint8_t kSelectPiv[] = {0x00, 0xA4, 0x04, 0x00, 0x0B, 0xA0, 0x00, 0x00,
                                              0x03, 0x08, 0x00, 0x00, 0x10, 0x00, 0x01, 0x00};
constexpr std::size_t kManagementKeyLength = 24;
constexpr std::size_t kRsaComponentLength = 256;
constexpr std::size_t kModulusBufferLength = kRsaComponentLength + 1;  // leading byte, then n
constexpr std::size_t kObjectBufferSize = 4096;
// 70 82 LL LL, the certificate, 71 01 00, FE 00.
constexpr std::size_t kCertificateObjectOverhead = 9;
constexpr std::size_t kMaxCertificateLength = kObjectBufferSize - kCertificateObjectOverhead;  // 4087
// 53 82 LL LL around the object content.
constexpr std::size_t kObjectHeaderLength = 4;
// The answer that reads back the largest certificate written, with its status word: the
// read buffer takes every object this program writes (4102 bytes). A larger object, such
// as another program may write, reads as none and is left on the card unread.
constexpr std::size_t kObjectReadCapacity =
    kObjectHeaderLength + kMaxCertificateLength + kCertificateObjectOverhead + StatusWord::kLength;

// The certificate inside a certificate data object as the key returns it
// (53 L { 70 L cert, 71 01 00, FE 00 }), copied into `out`. Returns its length, or 0
// when there is none, it is longer than `capacity`, or it runs past the bytes given.
// `out` is zero-filled over its whole capacity first.
int extractCertificate(const std::uint8_t* object, std::size_t length, std::uint8_t* out, std::size_t capacity);


// What the Key History object says of the retired key-management slots: the first `onCard`
// of them (from 82 on) hold keys whose certificates are on the card, the `offCard` after
// those hold keys whose certificates are kept elsewhere (at `offCardUrl`, when given).
struct KeyHistory {
    std::uint8_t onCard = 0, offCard = 0;
    std::string offCardUrl;
};
// The longest offCardCertURL the object holds.
constexpr std::size_t kMaxOffCardUrlLength = 118;

// The Key History object as the key returns it: 53 L { C1 01 onCard, C2 01 offCard,
// [F3 L url], FE 00 }. Nothing when it does not parse.
std::optional<KeyHistory> parseKeyHistory(const std::uint8_t* object, std::size_t length);
// The object's bytes from its 53 tag on; empty when the URL is longer than it holds.
std::vector<std::uint8_t> keyHistoryObject(const KeyHistory& history);
// The retired slots the history names as holding on-card certificates: 82 ..
// 82 + onCard - 1, at most the twenty.
std::vector<int> onCardRetiredSlots(const KeyHistory& history);

// 3-key Triple-DES encryption of one 8-byte block (EDE, zero IV, the first block of the
// padded output). False when the cipher fails.
bool tripleDesEncryptBlock(const std::uint8_t in[8], const std::uint8_t key[kManagementKeyLength],
                           std::uint8_t out[8]);

// The PIV application's commands over one card connection, for the length of one
// operation. Never connects or disconnects.
class PivApplet {
public:
    explicit PivApplet(CardConnection& connection);
    ~PivApplet();
    PivApplet(const PivApplet&) = delete;
    PivApplet& operator=(const PivApplet&) = delete;

    // 0 selected; 1 refused; -1 transport failure.
    int pivSelectApplet();
    // 0 authenticated; 1 refused or an unexpected challenge; -1 transport or cipher failure.
    int pivAuthenticate(const std::uint8_t key[kManagementKeyLength]);
    // 0 replaced; 1 refused; -1 transport failure.
    int pivSetManagementKey(const std::uint8_t key[kManagementKeyLength]);
    // Slots whose certificate object exists: the four, then the retired slots the Key
    // History names as holding on-card certificates (one GET DATA for it, one for each).
    int pivCountCerts();
    // The Key History object: nothing when the key does not answer or refuses the read; an
    // all-zero history when it has none (6A 82) or holds one that does not parse.
    std::optional<KeyHistory> readKeyHistory();
    // 0 written; -1 bad argument (nothing sent), transport failure or refused. Needs the
    // management key.
    int writeKeyHistory(const KeyHistory& history);
    // 1 the slot's certificate object exists (whatever it holds); 0 it does not; -1 bad
    // argument or transport failure.
    int pivObjectPresent(int keyRef);
    // Certificate length copied (> 0); 0 none, or too long for `capacity` or for the read
    // buffer (kObjectReadCapacity: the rest is not asked for); -1 bad argument, transport
    // failure on the first command, or refused.
    int pivReadCert(int keyRef, std::uint8_t* out, std::size_t capacity);
    // 0 written; -1 bad argument (nothing sent), transport failure or refused.
    int pivWriteCert(int keyRef, const std::uint8_t* cert, std::size_t length);
    // 0 deleted; -1 refused or unknown slot; the PC/SC result on transport failure.
    int pivDeleteCert(int keyRef);
    // 0 imported; -1 refused; the PC/SC result on transport failure.
    int pivImportModulus(int keyRef, const std::uint8_t modulus[kModulusBufferLength]);
    int pivImportPrivateExponent(int keyRef, const std::uint8_t exponent[kRsaComponentLength]);

private:
    // One exchange through the applet's own answer buffer.
    bool exchange(const std::uint8_t* command, std::size_t length);
    int importComponent(int keyRef, std::uint8_t componentTag, const std::uint8_t* value);

    CardConnection& connection_;
    std::uint8_t response_[512];
    DWORD responseLength_ = 0;
};

}  // namespace piv
