/*
 * Asks the key for its getInfo answer through libfido2 and copies it into plain Qt values, so
 * nothing in the result points into the library's memory. Options are matched by name, and
 * firmwareText() turns the raw version number into text.
 */
#include "AuthenticatorInfo.h"

#include <fido.h>

#include <cstring>
#include <memory>

namespace fido {

namespace {

constexpr std::size_t kAaguidSize = 16;
constexpr std::uint64_t kThreeByteVersions = 0xFFFFFF;

// libfido2 frees through a pointer to the pointer, so the deleter passes the address of its own
// copy.
struct InfoFree {
    void operator()(fido_cbor_info_t* info) const { fido_cbor_info_free(&info); }
};

// A null array gives an empty list, and null entries are skipped.
QStringList texts(char** items, std::size_t count) {
    QStringList out;
    for (std::size_t i = 0; items != nullptr && i < count; ++i)
        if (items[i] != nullptr) out << QString::fromUtf8(items[i]);
    return out;
}

// The 16 bytes become 32 digits, cut at 8, 12, 16 and 20; any other size gives an empty string.
QString aaguidText(const unsigned char* bytes, std::size_t size) {
    if (bytes == nullptr || size != kAaguidSize) return QString();
    const QString hex = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), int(size)).toHex());
    return hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4) + '-' + hex.mid(20);
}

}  // namespace

int readAuthenticatorInfo(fido_dev_t* dev, AuthenticatorInfo& out) {
    if (dev == nullptr) return FidoDevice::kNotOpen;
    std::unique_ptr<fido_cbor_info_t, InfoFree> info(fido_cbor_info_new());
    if (info == nullptr) return FIDO_ERR_INTERNAL;
    const int r = fido_dev_get_cbor_info(dev, info.get());
    if (r != FIDO_OK) return r;

    const fido_cbor_info_t* ci = info.get();
    // Reset only after the key has answered, so a failed call leaves `out` untouched and a reused
    // one carries nothing over.
    out = AuthenticatorInfo{};
    out.aaguid = aaguidText(fido_cbor_info_aaguid_ptr(ci), fido_cbor_info_aaguid_len(ci));
    out.versions = texts(fido_cbor_info_versions_ptr(ci), fido_cbor_info_versions_len(ci));
    out.extensions = texts(fido_cbor_info_extensions_ptr(ci), fido_cbor_info_extensions_len(ci));

    char** names = fido_cbor_info_options_name_ptr(ci);
    const bool* values = fido_cbor_info_options_value_ptr(ci);
    for (std::size_t i = 0; names != nullptr && values != nullptr && i < fido_cbor_info_options_len(ci); ++i) {
        if (names[i] == nullptr) continue;
        const AuthenticatorInfo::Option value = values[i] ? AuthenticatorInfo::Option::True
                                                          : AuthenticatorInfo::Option::False;
        // An option the key does not list keeps its default, which keeps Absent apart from a
        // reported False. Unknown names are ignored.
        if (std::strcmp(names[i], "clientPin") == 0) out.clientPin = value;
        else if (std::strcmp(names[i], "rk") == 0) out.residentKeys = value;
        else if (std::strcmp(names[i], "uv") == 0) out.userVerification = value;
        else if (std::strcmp(names[i], "alwaysUv") == 0) out.alwaysUv = value;
        else if (std::strcmp(names[i], "authnrCfg") == 0) out.authenticatorConfig = values[i];
        else if (std::strcmp(names[i], "setMinPINLength") == 0) out.setMinPinLength = values[i];
        else if ((std::strcmp(names[i], "credMgmt") == 0 || std::strcmp(names[i], "credentialMgmtPreview") == 0)
                 && values[i])
            out.credentialManagement = true;
    }
    out.minPinLength = fido_cbor_info_minpinlen(ci);
    out.forcePinChange = fido_cbor_info_new_pin_required(ci);
    out.firmwareVersion = fido_cbor_info_fwversion(ci);
    const std::uint8_t* protocols = fido_cbor_info_protocols_ptr(ci);
    for (std::size_t i = 0; protocols != nullptr && i < fido_cbor_info_protocols_len(ci); ++i)
        out.pinProtocols << protocols[i];
    out.remainingDiscoverable = fido_cbor_info_rk_remaining(ci);
    return FIDO_OK;
}

// Takes one byte for each part: 329476 is 0x050704 and gives "5.7.4". From 16777216 on, three
// bytes no longer hold the number, so it is shown whole.
QString firmwareText(std::uint64_t version) {
    if (version > kThreeByteVersions) return QString::number(version);
    return QStringLiteral("%1.%2.%3").arg(QString::number((version >> 16) & 0xFF), QString::number((version >> 8) & 0xFF),
                                           QString::number(version & 0xFF));
}

}  // namespace fido
