#pragma once
#include "sim/fido/Cbor.h"
#include "sim/fido/CtapConstants.h"

#include <cstdint>
#include <string>
#include <vector>

// Small pieces shared by the simulated authenticator's command handlers.
namespace sim::ctap {

// An answer that is the status byte alone.
inline std::vector<std::uint8_t> statusOnly(std::uint8_t code) { return std::vector<std::uint8_t>{code}; }

// CTAP2_OK followed by the CBOR written so far.
inline std::vector<std::uint8_t> okWith(const CborWriter& body) {
    std::vector<std::uint8_t> reply{status::kOk};
    reply.insert(reply.end(), body.data().begin(), body.data().end());
    return reply;
}

// The value under a text key of a CBOR map ("id", "rk"), or nullptr.
inline const CborValue* findText(const CborValue& map, const char* key) {
    if (map.type != CborValue::Type::Map) return nullptr;
    const std::string wanted(key);
    for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
        const CborValue& k = map.items[i];
        if (k.type == CborValue::Type::Text && std::string(k.bytes.begin(), k.bytes.end()) == wanted)
            return &map.items[i + 1];
    }
    return nullptr;
}

inline std::string textOf(const CborValue& value) { return std::string(value.bytes.begin(), value.bytes.end()); }

}  // namespace sim::ctap
