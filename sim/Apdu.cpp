/*
 * Splits a short command APDU into header, data and Le by matching its exact length, and builds
 * answers as data with the status word appended.
 */
#include "sim/Apdu.h"

namespace sim {

std::optional<Apdu> Apdu::parse(const std::uint8_t* bytes, std::size_t length) {
    if (bytes == nullptr || length < 4) return std::nullopt;
    Apdu a;
    a.cla = bytes[0];
    a.ins = bytes[1];
    a.p1 = bytes[2];
    a.p2 = bytes[3];
    const std::size_t body = length - 4;
    if (body == 0) return a;                       // case 1
    const std::size_t first = bytes[4];
    if (body == 1) {                               // case 2: Le only
        a.hasLe = true;
        a.le = first == 0 ? 256 : first;
        return a;
    }
    if (first == 0) return std::nullopt;           // extended lengths are not offered
    // With Lc 05, for example, a body of 6 bytes is case 3 and one of 7 is case 4, its last byte
    // being Le; another size is refused.
    if (body == 1 + first) {                       // case 3
        a.data.assign(bytes + 5, bytes + 5 + first);
        return a;
    }
    if (body == 2 + first) {                       // case 4
        a.data.assign(bytes + 5, bytes + 5 + first);
        a.hasLe = true;
        a.le = bytes[length - 1] == 0 ? 256 : bytes[length - 1];
        return a;
    }
    return std::nullopt;
}

Bytes respond(std::uint16_t statusWord) { return respond(Bytes{}, statusWord); }

Bytes respond(const Bytes& data, std::uint16_t statusWord) {
    Bytes out = data;
    // High byte first: 0x9000 goes out as 90 00.
    out.push_back(static_cast<std::uint8_t>(statusWord >> 8));
    out.push_back(static_cast<std::uint8_t>(statusWord & 0xFF));
    return out;
}

}  // namespace sim
