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

// An optional parameter: absent, or of the type asked.
inline bool isType(const CborValue* value, CborValue::Type type) { return value == nullptr || value->type == type; }

// The frame shared by the commands with subcommands (authenticatorCredentialManagement,
// authenticatorConfig): {1: subCommand, 2: subCommandParams, 3: pinUvAuthProtocol,
// 4: pinUvAuthParam}. The pointers lead into `root`, so the object is not copied.
struct SubcommandRequest {
    CborValue root;
    const CborValue* subCommand = nullptr;       // present once decoded
    const CborValue* subCommandParams = nullptr;
    const CborValue* protocol = nullptr;
    const CborValue* pinUvAuthParam = nullptr;

    SubcommandRequest() = default;
    SubcommandRequest(const SubcommandRequest&) = delete;
    SubcommandRequest& operator=(const SubcommandRequest&) = delete;
};

// kOk with `out` filled, or the status that refuses the request.
inline std::uint8_t decodeSubcommandRequest(const std::uint8_t* params, std::size_t size, SubcommandRequest& out) {
    if (decodeCbor(params, size, out.root) != CborResult::Ok) return status::kInvalidCbor;
    if (out.root.type != CborValue::Type::Map) return status::kCborUnexpectedType;
    out.subCommand = out.root.find(cm::kReqSubCommand);
    out.subCommandParams = out.root.find(cm::kReqSubCommandParams);
    out.protocol = out.root.find(cm::kReqPinUvAuthProtocol);
    out.pinUvAuthParam = out.root.find(cm::kReqPinUvAuthParam);
    if (out.subCommand == nullptr) return status::kMissingParameter;
    if (!isType(out.subCommand, CborValue::Type::Unsigned) || !isType(out.subCommandParams, CborValue::Type::Map)
        || !isType(out.protocol, CborValue::Type::Unsigned) || !isType(out.pinUvAuthParam, CborValue::Type::Bytes))
        return status::kCborUnexpectedType;
    return status::kOk;
}

inline std::string textOf(const CborValue& value) { return std::string(value.bytes.begin(), value.bytes.end()); }

}  // namespace sim::ctap
