#include "FidoScreenValues.h"

#include "AuthenticatorConfig.h"

#include <algorithm>

namespace fido {

namespace {

const QString kNotReported = QStringLiteral("Not reported");
const QString kSupported = QStringLiteral("Supported");
const QString kNotSupported = QStringLiteral("Not supported");

QString listed(const QStringList& items) {
    return items.isEmpty() ? QStringLiteral("None") : items.join(QStringLiteral(", "));
}

}  // namespace

QVariantMap infoForScreen(int result, const AuthenticatorInfo& info) {
    QVariantMap map{{QStringLiteral("result"), result}};
    if (result != 0) return map;
    using Option = AuthenticatorInfo::Option;
    QStringList protocols;
    for (int p : info.pinProtocols) protocols << QString::number(p);

    map[QStringLiteral("aaguid")] = info.aaguid.isEmpty() ? kNotReported : info.aaguid;
    map[QStringLiteral("versions")] = listed(info.versions);
    map[QStringLiteral("extensions")] = listed(info.extensions);
    map[QStringLiteral("clientPin")] = info.clientPin == Option::True    ? QStringLiteral("Set")
                                       : info.clientPin == Option::False ? QStringLiteral("Not set")
                                                                         : kNotSupported;
    map[QStringLiteral("residentKeys")] = info.residentKeys == Option::True ? kSupported : kNotSupported;
    map[QStringLiteral("credentialManagement")] = info.credentialManagement ? kSupported : kNotSupported;
    map[QStringLiteral("canManagePasskeys")] = info.credentialManagement;
    map[QStringLiteral("userVerification")] = info.userVerification == Option::True ? QStringLiteral("Built in")
                                              : info.userVerification == Option::False
                                                  ? QStringLiteral("Built in, not set up")
                                                  : QStringLiteral("Not built in");
    map[QStringLiteral("minPinLength")] = info.minPinLength > 0 ? QString::number(info.minPinLength) : kNotReported;
    map[QStringLiteral("alwaysUv")] = info.alwaysUv == Option::True    ? QStringLiteral("On")
                                      : info.alwaysUv == Option::False ? QStringLiteral("Off")
                                                                       : kNotSupported;
    map[QStringLiteral("pinChangeRequired")] = info.forcePinChange ? QStringLiteral("Yes") : QStringLiteral("No");
    map[QStringLiteral("settings")] = configOffer(info).any() ? kSupported : kNotSupported;
    map[QStringLiteral("firmwareVersion")] = info.firmwareVersion > 0 ? firmwareText(info.firmwareVersion) : kNotReported;
    map[QStringLiteral("pinProtocols")] = protocols.isEmpty() ? kNotReported : protocols.join(QStringLiteral(", "));
    map[QStringLiteral("remaining")] =
        info.remainingDiscoverable >= 0 ? QString::number(info.remainingDiscoverable) : kNotReported;
    return map;
}

QVariantMap settingsForScreen(int result, const AuthenticatorInfo& info) {
    QVariantMap map{{QStringLiteral("result"), result}};
    if (result != 0) return map;
    const ConfigOffer offer = configOffer(info);
    const std::uint64_t minimum =
        info.minPinLength > 0 ? std::min<std::uint64_t>(info.minPinLength, kMaxMinPinLength) : kMinPinCharacters;
    map[QStringLiteral("pinSet")] = info.clientPin == AuthenticatorInfo::Option::True;
    map[QStringLiteral("canSetMinPinLength")] = offer.minPinLength;
    map[QStringLiteral("canForcePinChange")] = offer.forcePinChange;
    map[QStringLiteral("canSetAlwaysUv")] = offer.alwaysUv;
    map[QStringLiteral("forcePinChange")] = info.forcePinChange;
    map[QStringLiteral("alwaysUv")] = info.alwaysUv == AuthenticatorInfo::Option::True;
    map[QStringLiteral("minPinLength")] = static_cast<int>(minimum);
    map[QStringLiteral("maxMinPinLength")] = static_cast<int>(kMaxMinPinLength);
    return map;
}

QVariantList passkeysForScreen(const PasskeyListing& listing) {
    QVariantList list;
    for (const Passkey& p : listing.passkeys)
        list << QVariantMap{{QStringLiteral("rpId"), p.rpId},
                            {QStringLiteral("rpName"), p.rpName},
                            {QStringLiteral("userName"), p.userName},
                            {QStringLiteral("displayName"), p.displayName},
                            {QStringLiteral("credentialId"), QString::fromLatin1(p.credentialId.toHex())},
                            {QStringLiteral("shortId"), shortCredentialId(p.credentialId)},
                            {QStringLiteral("protection"), protectionText(p.protection).isEmpty()
                                                               ? QString()
                                                               : QStringLiteral("Protection: ") + protectionText(p.protection)}};
    return list;
}

}  // namespace fido
