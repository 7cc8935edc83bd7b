/*
 * Runs the management and certificate commands of a card's PIV application: authentication, object
 * reads and writes, the key history and the import of RSA key parts. Free functions build and
 * parse the byte layouts, and the class methods send them over the connection. Selecting,
 * authenticating and changing the management key go through exchange() and share response_; the
 * other commands use local answer buffers. No method selects the application or authenticates on
 * behalf of another, so the caller must do that first, in that order, where the card demands it.
 */
#include "PivApplet.h"

#include "ByteCursor.h"
#include "GetResponse.h"
#include "OpenSslPtr.h"
#include "SecureWipe.h"

#include <openssl/evp.h>

#include <cstring>

namespace piv {
namespace {

// Instructions.
constexpr std::uint8_t kInsGetData = 0xCB;
constexpr std::uint8_t kInsPutData = 0xDB;
constexpr std::uint8_t kInsSetManagementKey = 0xF3;  // the key's own; also imports key components
constexpr std::uint8_t kInsDeleteObject = 0xF4;      // the key's own

// Tags.
constexpr std::uint8_t kTagTagList = 0x5C;
constexpr std::uint8_t kTagObject = 0x53;
constexpr std::uint8_t kTagCertificate = 0x70;
constexpr std::uint8_t kTagCertInfo = 0x71;
constexpr std::uint8_t kTagErrorDetection = 0xFE;
constexpr std::uint8_t kTagOnCardKeys = 0xC1;
constexpr std::uint8_t kTagOffCardKeys = 0xC2;
constexpr std::uint8_t kTagOffCardUrl = 0xF3;
constexpr std::uint16_t kObjectNotFound = 0x6A82;
constexpr std::size_t kKeyHistoryReadCapacity = 512;

// Algorithms.
constexpr std::uint8_t kAlgTripleDesRequest = 0x00;  // both denote 3-key Triple-DES
constexpr std::uint8_t kAlgTripleDes = 0x03;
constexpr std::uint8_t kAlgTripleDesKeyImport = 0x00;
constexpr std::uint8_t kComponentModulus = 0x01;
constexpr std::uint8_t kComponentPrivateExponent = 0x02;

constexpr std::size_t kChallengeLength = 8;

// PUT DATA segments: 244 bytes in the first, up to 249 in the others.
constexpr std::size_t kFirstSegment = 244;
constexpr std::size_t kSegment = 249;
constexpr std::size_t kCountBufferSize = 512;
constexpr std::size_t kWriteAnswerSize = 128;
constexpr std::size_t kSmallAnswerSize = 256;
constexpr std::size_t kImportFirstPart = 254;  // value bytes in the chained part

// BER length: below 128 one byte; up to 255 as 81 xx; above as 82 xx xx.
std::size_t putBerLength(std::uint8_t* out, std::size_t value) {
    // 100 is written as 64, 200 as 81 C8 and 1500 as 82 05 DC. The caller provides room for three
    // bytes and keeps the value within 65535, the most that two length bytes can hold.
    if (value < 0x80) {
        out[0] = static_cast<std::uint8_t>(value);
        return 1;
    }
    if (value <= 0xFF) {
        out[0] = 0x81;
        out[1] = static_cast<std::uint8_t>(value);
        return 2;
    }
    out[0] = 0x82;
    out[1] = static_cast<std::uint8_t>(value >> 8);
    out[2] = static_cast<std::uint8_t>(value & 0xFF);
    return 3;
}

// A BER length as the key's answers are read: 81 takes one more byte; 82 (and 80, 83 and
// above, read alike) two. Whether the value fits is the caller's to check.
bool readAnswerLength(ByteCursor& cursor, std::size_t& out) {
    std::uint8_t first = 0;
    if (!cursor.readByte(first)) return false;
    if (first < 0x80) {
        out = first;
        return true;
    }
    std::uint8_t hi = 0, lo = 0;
    if (first == 0x81) {
        if (!cursor.readByte(lo)) return false;
        out = lo;
        return true;
    }
    // The high byte comes first: 82 05 DC gives 0x05DC, which is 1500.
    if (!cursor.readByte(hi) || !cursor.readByte(lo)) return false;
    out = (static_cast<std::size_t>(hi) << 8) | lo;
    return true;
}

}  // namespace

int extractCertificate(const std::uint8_t* object, std::size_t length, std::uint8_t* out, std::size_t capacity) {
    // Cleared before parsing, so a result of 0 leaves no earlier certificate in `out`.
    std::memset(out, 0, capacity);
    ByteCursor cursor(object, length);
    std::uint8_t tag = 0;
    while (cursor.readByte(tag)) {
        std::size_t itemLength = 0;
        if (tag == kTagObject) {
            // The container's length is read only to step past it and is not compared with the
            // data. That lets pivReadCert pass on an object whose chain was cut; the certificate's
            // own length is checked further down.
            if (!readAnswerLength(cursor, itemLength)) return 0;
            continue;  // the container is entered, not skipped
        }
        // The certificate has to be the first item in the container, since a different tag here
        // ends the search.
        if (tag != kTagCertificate || !readAnswerLength(cursor, itemLength)) return 0;
        // A certificate that does not fit, or that runs past what the key sent, is none.
        if (itemLength > capacity || itemLength > cursor.remaining()) return 0;
        std::memcpy(out, cursor.here(), itemLength);
        return static_cast<int>(itemLength);
    }
    return 0;
}

std::optional<KeyHistory> parseKeyHistory(const std::uint8_t* object, std::size_t length) {
    ByteCursor outer(object, length);
    std::uint8_t tag = 0;
    const std::uint8_t* body = nullptr;
    std::size_t bodyLength = 0;
    // The container must be well formed as a whole here, whereas extractCertificate merely steps
    // into it.
    if (!outer.readTlv(tag, body, bodyLength) || tag != kTagObject) return std::nullopt;
    KeyHistory history;
    ByteCursor items(body, bodyLength);
    while (!items.atEnd()) {
        const std::uint8_t* value = nullptr;
        std::size_t itemLength = 0;
        if (!items.readTlv(tag, value, itemLength)) return std::nullopt;
        switch (tag) {
        case kTagOnCardKeys:
        case kTagOffCardKeys:
            // Exactly one byte is required because value[0] is read next; an empty item would have
            // none.
            if (itemLength != 1) return std::nullopt;
            (tag == kTagOnCardKeys ? history.onCard : history.offCard) = value[0];
            break;
        case kTagOffCardUrl:
            history.offCardUrl.assign(reinterpret_cast<const char*>(value), itemLength);
            break;
        default:  // the error detection code, and what a later version may add
            break;
        }
    }
    return history;
}

std::vector<std::uint8_t> keyHistoryObject(const KeyHistory& history) {
    // The empty vector stands for a refusal, which writeKeyHistory turns into -1 before sending
    // anything. A valid object is never empty, as it has at least its tag and length.
    if (history.offCardUrl.size() > kMaxOffCardUrlLength) return {};
    std::vector<std::uint8_t> content = {kTagOnCardKeys, 0x01, history.onCard, kTagOffCardKeys, 0x01, history.offCard};
    if (!history.offCardUrl.empty()) {
        content.push_back(kTagOffCardUrl);
        // This is the one-byte form of a BER length, which only holds values below 128, so
        // kMaxOffCardUrlLength has to stay under that.
        content.push_back(static_cast<std::uint8_t>(history.offCardUrl.size()));
        content.insert(content.end(), history.offCardUrl.begin(), history.offCardUrl.end());
    }
    content.push_back(kTagErrorDetection);
    content.push_back(0x00);
    // Starts with room for the tag and the longest length form, then shrinks to what was used.
    // Without a URL the content is 8 bytes, so the length takes one byte, the vector is cut to 53
    // 08, and the content follows for 10 bytes in all.
    std::vector<std::uint8_t> object(1 + 3, 0);
    object[0] = kTagObject;
    object.resize(1 + putBerLength(object.data() + 1, content.size()));
    object.insert(object.end(), content.begin(), content.end());
    return object;
}

std::vector<int> onCardRetiredSlots(const KeyHistory& history) {
    std::vector<int> slots;
    // The count is a byte from the card and may be as high as 255, so it is capped at the number
    // of retired slots. A count of 3 gives kFirstRetiredSlot and the two references after it.
    const std::size_t count = history.onCard < kRetiredSlotCount ? history.onCard : kRetiredSlotCount;
    for (std::size_t i = 0; i < count; ++i) slots.push_back(kFirstRetiredSlot + static_cast<int>(i));
    return slots;
}

bool tripleDesEncryptBlock(const std::uint8_t in[8], const std::uint8_t key[kManagementKeyLength],
                           std::uint8_t out[8]) {
    const ossl::EvpCipherCtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return false;
    // With a zero IV, CBC encrypts a first block exactly as plain block encryption would, because
    // the XOR changes nothing.
    const std::uint8_t iv[8] = {};
    // Padding stays on, so 8 bytes of input yield 16 of output: the wanted block from the update,
    // then a padding block from the final call at buffer + 8. A smaller buffer would be overrun,
    // and only the first block is copied out.
    std::uint8_t buffer[16] = {};
    int written = 0, finalWritten = 0;
    const bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_des_ede3_cbc(), nullptr, key, iv) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), buffer, &written, in, 8) == 1 &&
                    EVP_EncryptFinal_ex(ctx.get(), buffer + written, &finalWritten) == 1 && written >= 8;
    if (ok) std::memcpy(out, buffer, 8);
    secureWipe(buffer, sizeof buffer);
    return ok;
}

PivApplet::PivApplet(CardConnection& connection) : connection_(connection) {
    std::memset(response_, 0, sizeof response_);
}

PivApplet::~PivApplet() { secureWipe(response_, sizeof response_); }

// True means only that the card answered; the callers judge the status word themselves.
// responseLength_ goes in as the capacity and comes back as the received length, so it is reset
// each time, or a short answer would limit the next one.
bool PivApplet::exchange(const std::uint8_t* command, std::size_t length) {
    std::memset(response_, 0, sizeof response_);
    responseLength_ = sizeof response_;
    return connection_.transmit(command, length, response_, &responseLength_) == SCARD_S_SUCCESS;
}

// Returns 0 on success, 1 when the card answered with another status and -1 when the exchange
// failed. pivAuthenticate and pivSetManagementKey follow the same scheme.
int PivApplet::pivSelectApplet() {
    if (!exchange(kSelectPiv, sizeof kSelectPiv)) return -1;
    return statusOk(response_, responseLength_) ? 0 : 1;
}

// Proves knowledge of the management key in two exchanges: the card gives a challenge, and its
// Triple-DES encryption under the key is sent back. A failure of the local encryption also returns
// -1.
int PivApplet::pivAuthenticate(const std::uint8_t key[kManagementKeyLength]) {
    // The last 00 is the length of the empty challenge field, which asks the card to fill it. It
    // is one of the 4 data bytes counted by 0x04, not an expected answer length.
    const std::uint8_t request[] = {0x00, kInsGeneralAuthenticate, kAlgTripleDesRequest, kManagementKeyRef,
                                    0x04, kTagAuthTemplate, 0x02, kTagChallenge, 0x00};
    if (!exchange(request, sizeof request)) return -1;
    // 7C 0A 81 08, then the 8-byte challenge.
    if (!statusOk(response_, responseLength_) || responseLength_ < 4 + kChallengeLength + StatusWord::kLength ||
        response_[0] != kTagAuthTemplate || response_[1] != 2 + kChallengeLength ||
        response_[2] != kTagChallenge || response_[3] != kChallengeLength)
        return 1;

    // Five header bytes and four of tags and lengths put the encrypted challenge at 9 to 16 and
    // the closing 00 at 17. The 0x0C counts those four bytes plus the eight of the block.
    std::uint8_t answer[18] = {0x00, kInsGeneralAuthenticate, kAlgTripleDes, kManagementKeyRef, 0x0C,
                               kTagAuthTemplate, 0x0A, kTagResponse, static_cast<std::uint8_t>(kChallengeLength)};
    WipeOnExit wipeAnswer(answer);
    // The challenge is read straight from response_, so this must come before the next exchange(),
    // which clears it.
    if (!tripleDesEncryptBlock(response_ + 4, key, answer + 9)) return -1;
    answer[17] = 0x00;
    if (!exchange(answer, sizeof answer)) return -1;
    return statusOk(response_, responseLength_) ? 0 : 1;
}

int PivApplet::pivSetManagementKey(const std::uint8_t key[kManagementKeyLength]) {
    std::uint8_t command[5 + kManagementKeyLength] = {0x00, kInsSetManagementKey, kManagementKeyRef,
                                                      kAlgTripleDesKeyImport, kManagementKeyLength};
    // Placed before the copy, so the new key is wiped from the command on either return.
    WipeOnExit wipeCommand(command);
    std::memcpy(command + 5, key, kManagementKeyLength);
    if (!exchange(command, sizeof command)) return -1;
    return statusOk(response_, responseLength_) ? 0 : 1;
}

namespace {
// The 05 counts 5C, 03 and the three tag bytes; the final 00 asks for as much as a short answer
// can carry. Taking the array by reference makes the compiler insist on its exact size.
void buildGetData(std::uint8_t (&command)[11], const ObjectTag& tag) {
    const std::uint8_t bytes[11] = {0x00, kInsGetData, 0x3F, 0xFF, 0x05, kTagTagList, 0x03,
                                    tag[0], tag[1], tag[2], 0x00};
    std::memcpy(command, bytes, sizeof bytes);
}
}  // namespace

int PivApplet::pivCountCerts() {
    int count = 0;
    for (std::size_t i = 0; i < kMainSlotCount; ++i) {
        const int present = pivObjectPresent(kSlots[i].keyRef);
        // A failed query ends the count here and in the loop below, so the result is what had been
        // found up to then and is never negative.
        if (present < 0) return count;
        count += present;
    }
    // The retired slots are queried only as far as the history's on-card count reaches, which
    // spares a command for each of the others.
    const auto history = readKeyHistory();
    if (!history) return count;
    for (const int keyRef : onCardRetiredSlots(*history)) {
        const int present = pivObjectPresent(keyRef);
        if (present < 0) return count;
        count += present;
    }
    return count;
}

// Nothing is returned when the read failed, while a card without the object gives a default
// history, so callers can tell the two apart.
std::optional<KeyHistory> PivApplet::readKeyHistory() {
    std::uint8_t command[11];
    buildGetData(command, kKeyHistoryTag);
    std::uint8_t answer[kKeyHistoryReadCapacity] = {};
    DWORD length = sizeof answer;
    if (connection_.transmit(command, sizeof command, answer, &length) != SCARD_S_SUCCESS) return std::nullopt;
    const auto sw = StatusWord::of(answer, length);
    if (!sw) return std::nullopt;
    // Has to precede the general status check, which would report a missing object as a failed
    // read.
    if (sw->value() == kObjectNotFound) return KeyHistory{};
    if (!sw->ok() && !sw->moreData()) return std::nullopt;
    std::size_t n = length - StatusWord::kLength;
    // Only a complete chain is accepted, unlike in pivReadCert, so a history that was cut is never
    // taken for the card's real one.
    if (collectResponseChain(connection_, *sw, answer, sizeof answer, n) != ResponseChain::Complete)
        return std::nullopt;
    // An object that does not parse is read as one that names no retired slot.
    return parseKeyHistory(answer, n).value_or(KeyHistory{});
}

int PivApplet::writeKeyHistory(const KeyHistory& history) {
    const std::vector<std::uint8_t> object = keyHistoryObject(history);
    if (object.empty()) return -1;
    // 5C 03 5F C1 0C, then the object: one command, its URL bounded.
    std::uint8_t command[5 + 5 + 4 + 10 + kMaxOffCardUrlLength] = {kClaLast, kInsPutData, 0x3F, 0xFF};
    // Starts past the four header bytes and the length byte, which is filled in once the size is
    // known. Without a URL, 5 bytes of tag list and 10 of object bring c to 20 and the length byte
    // to 15.
    std::size_t c = 5;
    for (std::uint8_t b : {kTagTagList, std::uint8_t{0x03}, kKeyHistoryTag[0], kKeyHistoryTag[1], kKeyHistoryTag[2]})
        command[c++] = b;
    if (c + object.size() > sizeof command) return -1;
    std::memcpy(command + c, object.data(), object.size());
    c += object.size();
    command[4] = static_cast<std::uint8_t>(c - 5);
    std::uint8_t answer[kWriteAnswerSize] = {};
    DWORD answerLength = sizeof answer;
    if (connection_.transmit(command, c, answer, &answerLength) != SCARD_S_SUCCESS) return -1;
    return statusOk(answer, answerLength) ? 0 : -1;
}

// Returns 1 when the object is there, 0 for other statuses, and -1 when the slot has no object tag
// or the transmission failed. pivCountCerts relies on 1 and 0 being addable as they are.
int PivApplet::pivObjectPresent(int keyRef) {
    const auto tag = slotObjectTag(keyRef);
    if (!tag) return -1;
    std::uint8_t command[11];
    buildGetData(command, *tag);
    std::uint8_t answer[kCountBufferSize] = {};
    DWORD length = sizeof answer;
    if (connection_.transmit(command, sizeof command, answer, &length) != SCARD_S_SUCCESS) return -1;
    // A long object announces itself with 61 xx; it is there whether or not it is read.
    const auto sw = StatusWord::of(answer, length);
    return sw && (sw->ok() || sw->moreData()) ? 1 : 0;
}

// Returns the certificate's length, 0 when the object was read but yields no certificate or is too
// large, and -1 when the slot, the transmission or the card's status rules a read out. `out` is
// zeroed before a 0 and left untouched by a -1.
int PivApplet::pivReadCert(int keyRef, std::uint8_t* out, std::size_t capacity) {
    const auto tag = slotObjectTag(keyRef);
    if (!tag || out == nullptr || capacity == 0) return -1;

    std::uint8_t collected[kObjectReadCapacity] = {};
    std::uint8_t command[11];
    buildGetData(command, *tag);
    DWORD length = sizeof collected;
    if (connection_.transmit(command, sizeof command, collected, &length) != SCARD_S_SUCCESS) return -1;
    const auto sw = StatusWord::of(collected, length);
    if (!sw || !(sw->ok() || sw->moreData())) return -1;
    std::size_t n = length - StatusWord::kLength;
    // The key answers 61 xx while more waits. A chain cut in transport is parsed as far as
    // it came (a cut certificate fails to decode later); one that goes nowhere is refused;
    // an object larger than the buffer is none that can be read.
    switch (collectResponseChain(connection_, *sw, collected, sizeof collected, n)) {
    case ResponseChain::Complete:
    case ResponseChain::Cut:
        break;
    case ResponseChain::TooLong:
        // Clears `out` as extractCertificate does, so a 0 leaves the same state whichever way it
        // came about.
        std::memset(out, 0, capacity);
        return 0;
    case ResponseChain::Refused:
    case ResponseChain::Stalled:
        return -1;
    }
    return extractCertificate(collected, n, out, capacity);
}

// Wraps the certificate twice, as C and then as D, and sends D in chained commands. The first part
// that fails ends the write with -1, and the parts after it are not sent.
int PivApplet::pivWriteCert(int keyRef, const std::uint8_t* cert, std::size_t length) {
    const auto tag = slotObjectTag(keyRef);
    if (!tag || cert == nullptr || length == 0 || length > kMaxCertificateLength) return -1;

    // C: 70 L cert 71 01 00 FE 00.
    std::uint8_t content[kObjectBufferSize];
    // Around the certificate come at most 4 bytes before it and 5 after, so kObjectBufferSize must
    // exceed kMaxCertificateLength by at least 9.
    std::size_t c = 0;
    content[c++] = kTagCertificate;
    c += putBerLength(content + c, length);
    std::memcpy(content + c, cert, length);
    c += length;
    for (std::uint8_t b : {kTagCertInfo, std::uint8_t{0x01}, std::uint8_t{0x00}, kTagErrorDetection, std::uint8_t{0x00}})
        content[c++] = b;

    // D: 5C 03 T1 T2 T3 53 L C.
    std::uint8_t data[kObjectBufferSize + 16];
    // The 16 spare bytes cover the six up to the 53 tag and at most three of length.
    std::size_t d = 0;
    for (std::uint8_t b : {kTagTagList, std::uint8_t{0x03}, (*tag)[0], (*tag)[1], (*tag)[2], kTagObject}) data[d++] = b;
    d += putBerLength(data + d, c);
    std::memcpy(data + d, content, c);
    d += c;

    // A certificate of 1000 bytes makes C 1009 bytes and D 1018. These go out as 244, three times
    // 249, and 27: five commands, of which the first four carry the chaining class.
    std::size_t sent = 0;
    while (sent < d) {
        const std::size_t remaining = d - sent;
        std::size_t size;
        // Data of 245 to 249 bytes still goes out whole; the shorter first segment applies only
        // when more than one command is needed.
        if (remaining <= kSegment && sent == 0) size = remaining;  // fits one command
        else if (sent == 0) size = kFirstSegment;
        else size = remaining > kSegment ? kSegment : remaining;
        const bool more = sent + size < d;

        std::uint8_t command[5 + kSegment] = {more ? kClaChained : kClaLast, kInsPutData, 0x3F, 0xFF,
                                              static_cast<std::uint8_t>(size)};
        std::memcpy(command + 5, data + sent, size);
        std::uint8_t answer[kWriteAnswerSize] = {};
        DWORD answerLength = sizeof answer;
        if (connection_.transmit(command, 5 + size, answer, &answerLength) != SCARD_S_SUCCESS ||
            !statusOk(answer, answerLength))
            return -1;
        sent += size;
    }
    return 0;
}

// A failed transmission returns the connection's own result code, while -1 stands for an unknown
// slot or a refusal by the card. Callers should therefore compare with 0 rather than look for -1.
int PivApplet::pivDeleteCert(int keyRef) {
    const auto tag = slotObjectTag(keyRef);
    if (!tag) return -1;
    const std::uint8_t command[] = {0x00, kInsDeleteObject, 0x3F, 0xFF, 0x05, kTagTagList, 0x03,
                                    (*tag)[0], (*tag)[1], (*tag)[2]};
    std::uint8_t answer[kSmallAnswerSize] = {};
    DWORD length = sizeof answer;
    if (connection_.transmit(command, sizeof command, answer, &length) != SCARD_S_SUCCESS)
        return static_cast<int>(connection_.lastResult());
    return statusOk(answer, length) ? 0 : -1;
}

// Sends a 256-byte component in two chained commands, because the tag and the value together make
// 257 bytes and a one-byte length can state only 255. `value` must have all 256 bytes readable.
int PivApplet::importComponent(int keyRef, std::uint8_t componentTag, const std::uint8_t* value) {
    const auto ref = static_cast<std::uint8_t>(keyRef & 0xFF);
    // 0xFF counts the component tag and the 254 value bytes after it; the closing 00 lies outside
    // that count, making 261 bytes in all.
    std::uint8_t first[5 + 1 + kImportFirstPart + 1] = {kClaChained, kInsSetManagementKey, ref, kAlgRsa2048,
                                                        0xFF, componentTag};
    WipeOnExit wipeFirst(first);
    std::memcpy(first + 6, value, kImportFirstPart);
    first[sizeof first - 1] = 0x00;
    std::uint8_t answer[kSmallAnswerSize] = {};
    DWORD length = sizeof answer;
    if (connection_.transmit(first, sizeof first, answer, &length) != SCARD_S_SUCCESS)
        return static_cast<int>(connection_.lastResult());
    // If the first part is refused, the chain is abandoned and the last two bytes are not sent.
    if (!statusOk(answer, length)) return -1;

    // Carries value[254] and value[255] without repeating the tag, since this continues the data
    // of the first part.
    std::uint8_t last[8] = {kClaLast, kInsSetManagementKey, ref, kAlgRsa2048, 0x02,
                            value[kImportFirstPart], value[kImportFirstPart + 1], 0x00};
    WipeOnExit wipeLast(last);
    std::memset(answer, 0, sizeof answer);
    // The first transmission replaced this with the length it received, so the full capacity is
    // restored before the buffer is used again.
    length = sizeof answer;
    if (connection_.transmit(last, sizeof last, answer, &length) != SCARD_S_SUCCESS)
        return static_cast<int>(connection_.lastResult());
    return statusOk(answer, length) ? 0 : -1;
}

// The buffer holds one byte ahead of the part that is sent, so modulus[1] to modulus[256] go to
// the card.
int PivApplet::pivImportModulus(int keyRef, const std::uint8_t modulus[kModulusBufferLength]) {
    return importComponent(keyRef, kComponentModulus, modulus + 1);
}

// This buffer has no byte in front, so exponent[0] to exponent[255] are sent as they stand.
int PivApplet::pivImportPrivateExponent(int keyRef, const std::uint8_t exponent[kRsaComponentLength]) {
    return importComponent(keyRef, kComponentPrivateExponent, exponent);
}

}  // namespace piv
