/*
 * Turns the authenticator's details, its settings and its passkeys into variant maps that a screen
 * can show as they are. The two map builders put in the result first and stop there when it is not
 * 0, so info is read only after a success. Both ask configOffer what can be changed, so the
 * details page and the settings page agree on it. Missing values become translated words rather
 * than empty texts.
 */
#include "FidoScreenValues.h"

#include "AuthenticatorConfig.h"

#include <QCoreApplication>

#include <algorithm>

namespace fido {

namespace {

QString notReported() { return QCoreApplication::translate("Fido", "Not reported"); }
QString supported() { return QCoreApplication::translate("Fido", "Supported"); }
QString notSupported() { return QCoreApplication::translate("Fido", "Not supported"); }

// An empty list reads "None", unlike the single values below, which read "Not reported" when they
// are absent.
QString listed(const QStringList& items) {
    return items.isEmpty() ? QCoreApplication::translate("Fido", "None") : items.join(QStringLiteral(", "));
}

}  // namespace

QVariantMap infoForScreen(int result, const AuthenticatorInfo& info) {
    QVariantMap map{{QStringLiteral("result"), result}};
    if (result != 0) return map;
    using Option = AuthenticatorInfo::Option;
    QStringList protocols;
    for (int p : info.pinProtocols) protocols << QString::number(p);

    map[QStringLiteral("aaguid")] = info.aaguid.isEmpty() ? notReported() : info.aaguid;
    map[QStringLiteral("versions")] = listed(info.versions);
    map[QStringLiteral("extensions")] = listed(info.extensions);
    // The option has three states: True means a PIN is set, False that the key takes one but has
    // none yet, and anything else that it has no PIN support.
    map[QStringLiteral("clientPin")] = info.clientPin == Option::True    ? QCoreApplication::translate("Fido", "Set")
                                       : info.clientPin == Option::False ? QCoreApplication::translate("Fido", "Not set")
                                                                         : notSupported();
    // Here False and an absent option read the same, as only True means the key can store
    // passkeys.
    map[QStringLiteral("residentKeys")] = info.residentKeys == Option::True ? supported() : notSupported();
    map[QStringLiteral("credentialManagement")] = info.credentialManagement ? supported() : notSupported();
    // The same flag as the text above it, kept as a bool so that a screen can decide on it without
    // comparing translated words.
    map[QStringLiteral("canManagePasskeys")] = info.credentialManagement;
    map[QStringLiteral("userVerification")] = info.userVerification == Option::True ? QCoreApplication::translate("Fido", "Built in")
                                              : info.userVerification == Option::False
                                                  ? QCoreApplication::translate("Fido", "Built in, not set up")
                                                  : QCoreApplication::translate("Fido", "Not built in");
    map[QStringLiteral("minPinLength")] = info.minPinLength > 0 ? QString::number(info.minPinLength) : notReported();
    map[QStringLiteral("alwaysUv")] = info.alwaysUv == Option::True    ? QCoreApplication::translate("Fido", "On")
                                      : info.alwaysUv == Option::False ? QCoreApplication::translate("Fido", "Off")
                                                                       : notSupported();
    map[QStringLiteral("pinChangeRequired")] = info.forcePinChange ? QCoreApplication::translate("Fido", "Yes") : QCoreApplication::translate("Fido", "No");
    // One setting on offer is enough for "Supported"; settingsForScreen tells which ones.
    map[QStringLiteral("settings")] = configOffer(info).any() ? supported() : notSupported();
    map[QStringLiteral("firmwareVersion")] = info.firmwareVersion > 0 ? firmwareText(info.firmwareVersion) : notReported();
    map[QStringLiteral("pinProtocols")] = protocols.isEmpty() ? notReported() : protocols.join(QStringLiteral(", "));
    // Zero is a real answer here, a key with no room left, so only a negative number counts as not
    // reported. For minPinLength and firmwareVersion above, zero itself means that.
    map[QStringLiteral("remaining")] =
        info.remainingDiscoverable >= 0 ? QString::number(info.remainingDiscoverable) : notReported();
    return map;
}

QVariantMap settingsForScreen(int result, const AuthenticatorInfo& info) {
    QVariantMap map{{QStringLiteral("result"), result}};
    if (result != 0) return map;
    const ConfigOffer offer = configOffer(info);
    // A reported minimum is capped at kMaxMinPinLength, so the value never starts above the
    // maximum sent along with it, and the cap comes before the narrowing to int. A reported 0
    // means the key did not say and gives 4.
    const std::uint64_t minimum =
        info.minPinLength > 0 ? std::min<std::uint64_t>(info.minPinLength, kMaxMinPinLength) : kMinPinCharacters;
    // An absent option counts as false here, as for alwaysUv below; the can... values tell whether
    // a setting can be changed at all.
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

// Keeps the order of the listing and gives an empty list when there are no passkeys. credentialId
// is the full identifier at two hexadecimal digits per byte, while shortId is for display.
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
                                                               : QCoreApplication::translate("Fido", "Protection: %1").arg(protectionText(p.protection))}};
    return list;
}

}  // namespace fido
