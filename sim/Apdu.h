#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

using Bytes = std::vector<std::uint8_t>;

// ISO 7816-4 status words the simulated key answers with.
namespace sw {
constexpr std::uint16_t kOk = 0x9000;
constexpr std::uint16_t kWrongLength = 0x6700;
constexpr std::uint16_t kSecurityNotSatisfied = 0x6982;
constexpr std::uint16_t kAuthMethodBlocked = 0x6983;
constexpr std::uint16_t kConditionsNotSatisfied = 0x6985;
constexpr std::uint16_t kWrongData = 0x6A80;
constexpr std::uint16_t kFileNotFound = 0x6A82;
constexpr std::uint16_t kIncorrectP1P2 = 0x6A86;
constexpr std::uint16_t kInsNotSupported = 0x6D00;
constexpr std::uint16_t kClaNotSupported = 0x6E00;
constexpr std::uint16_t kMoreData = 0x6100;        // | remaining (00 = 256 or more)
constexpr std::uint16_t kVerifyFailed = 0x63C0;    // | tries left
}  // namespace sw

// One short command APDU, parsed from the bytes the reader delivered.
struct Apdu {
    std::uint8_t cla = 0, ins = 0, p1 = 0, p2 = 0;
    Bytes data;                 // Lc bytes
    bool hasLe = false;
    std::size_t le = 0;         // 1..256 when hasLe (Le 00 means 256)

    bool chained() const { return (cla & 0x10) != 0; }
    // Returns nothing when the bytes are not a well-formed short APDU (cases 1 to 4).
    static std::optional<Apdu> parse(const std::uint8_t* bytes, std::size_t length);
};

// Response bytes: data followed by the status word.
Bytes respond(std::uint16_t statusWord);
Bytes respond(const Bytes& data, std::uint16_t statusWord);

}  // namespace sim
