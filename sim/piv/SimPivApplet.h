#pragma once
#include "sim/SimApplet.h"
#include "sim/piv/CommandChain.h"
#include "sim/piv/PendingResponse.h"
#include "sim/piv/ReferenceData.h"
#include "sim/StatusFaults.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace sim {

// The key's PIV application as in NIST SP 800-73-4, with the key's own instructions:
// F3 (replace the management key, import an RSA-2048 key component) and F4 (delete a
// data object). Factory PIN, PUK and management key are the build settings. The
// management key is proven by GENERAL AUTHENTICATE (3DES, key reference 9B) in either
// of the two SP 800-73-4 ways: external authentication (the key's challenge comes back
// encrypted) or mutual authentication (the key's witness comes back decrypted, with a
// challenge of the client's own that the key encrypts in return).
//
// The slots (keys, certificate objects) are those of the slot table: the four and the
// twenty retired key-management slots; the Key History object 5FC10C is stored as written
// (a fresh key has none). A slot's key signs, decrypts (RSA) and agrees keys (ECDH).
//
// Saved state names: piv.pin, piv.pinTries, piv.puk, piv.pukTries, piv.mgmtKey (hex of
// the 8-byte padded PIN/PUK and of the 24 key bytes), piv.object.<TAG> (e.g.
// piv.object.5FC105, the object from its 53 tag on), piv.key.<SLOT>.modulus and
// piv.key.<SLOT>.exponent (e.g. piv.key.9A.modulus, 256 bytes each).
class SimPivApplet final : public SimApplet {
public:
    static constexpr std::uint8_t kMaxPinTries = 3;
    static constexpr std::uint8_t kMaxPukTries = 3;
    // Chained command data gathered at most; the largest data object a PUT DATA can store is
    // that less its tag list (5C 03 and the tag): 8187 bytes from its 53 tag on.
    static constexpr std::size_t kMaxCommandData = 8192;
    static constexpr std::size_t kLargestObject = kMaxCommandData - 5;

    SimPivApplet();
    ~SimPivApplet() override;

    Bytes aid() const override;
    Bytes select() override;
    Bytes process(const Apdu& apdu) override;
    void deselect() override;
    void saveState(StateMap& state) const override;
    void loadState(const StateMap& state) override;

    // Fault injection: the (skip+1)-th command with instruction `ins` from now on
    // (A4 for SELECT) is answered with `statusWord` and not carried out.
    void forceStatus(std::uint8_t ins, std::uint16_t statusWord, int skip = 0) {
        faults_.force(ins, statusWord, skip);
    }

    // How long each key generation takes, as on a real card (0: at once). Kept in the state.
    void setGenerationDelay(std::chrono::milliseconds delay) { generationDelay_ = delay; }
    std::chrono::milliseconds generationDelay() const { return generationDelay_; }

    // Session state, for tests.
    bool pinVerified() const { return pinVerified_; }
    bool managementKeyAuthenticated() const { return mgmtAuthenticated_; }

private:
    using ObjectTag = std::uint32_t;
    struct SlotKey {
        std::uint8_t algorithm = 0x07;  // RSA-2048 unless made as an EC key
        Bytes modulus;                  // RSA
        Bytes exponent;                 // RSA, private
        Bytes ecKey;                    // EC: the DER private key
    };
    // What the first step of a management-key authentication handed out: a challenge the
    // client must encrypt, or a witness it must decrypt. Good for the very next command only.
    struct KeyChallenge {
        enum class Kind { Challenge, Witness };
        Kind kind = Kind::Challenge;
        std::array<std::uint8_t, 8> block{};
    };

    void endSession();
    void clearKeys();
    std::optional<std::uint16_t> precondition(const Apdu& apdu) const;
    Bytes chainPart(const Apdu& apdu);
    Bytes dispatch(const Apdu& apdu, const Bytes& data);

    Bytes verify(const Apdu& apdu, const Bytes& data);
    Bytes changeReferenceData(const Apdu& apdu, const Bytes& data);
    Bytes resetRetryCounter(const Apdu& apdu, const Bytes& data);
    Bytes getData(const Apdu& apdu, const Bytes& data);
    Bytes putData(const Bytes& data);
    Bytes deleteObject(const Bytes& data);
    Bytes importKey(const Apdu& apdu, const Bytes& data);
    Bytes generateKeyPair(const Apdu& apdu, const Bytes& data);
    Bytes generalAuthenticate(const Apdu& apdu, const Bytes& data);
    Bytes signWithSlotKey(const Apdu& apdu, const std::uint8_t* input, std::size_t length);
    Bytes agreeWithSlotKey(const Apdu& apdu, const std::uint8_t* point, std::size_t length);
    Bytes handOutChallenge(KeyChallenge::Kind kind);
    Bytes getResponse(const Apdu& apdu);

    ReferenceData pin_;
    ReferenceData puk_;
    std::array<std::uint8_t, 24> mgmtKey_{};
    std::map<ObjectTag, Bytes> objects_;
    std::map<std::uint8_t, SlotKey> keys_;

    // Session (dropped on deselect and card reset).
    bool pinVerified_ = false;
    bool mgmtAuthenticated_ = false;
    bool pinJustVerified_ = false;  // for 9C: verified, and not yet used by a signature
    std::optional<KeyChallenge> challenge_;
    CommandChain chain_;
    PendingResponse response_;

    StatusFaults faults_;
    std::chrono::milliseconds generationDelay_{0};
};

}  // namespace sim
