#pragma once
// The authenticator's details and its passkeys as the screens show them.
#include "AuthenticatorInfo.h"
#include "Passkeys.h"

#include <QVariantList>
#include <QVariantMap>

namespace fido {

// {result, aaguid, versions, extensions, clientPin, residentKeys, credentialManagement,
//  userVerification, minPinLength, alwaysUv, pinChangeRequired, settings, firmwareVersion,
//  pinProtocols, remaining: display texts; canManagePasskeys: bool}. With a result other
// than 0 only "result" is there.
QVariantMap infoForScreen(int result, const AuthenticatorInfo& info);

// The settings page's values: {result; pinSet, canSetMinPinLength, canForcePinChange,
// canSetAlwaysUv, forcePinChange, alwaysUv: bool; minPinLength: the key's minimum (4 when it
// does not say), maxMinPinLength: int}. With a result other than 0 only "result" is there.
QVariantMap settingsForScreen(int result, const AuthenticatorInfo& info);

// One map per passkey: {rpId, rpName, userName, displayName, credentialId (hexadecimal), shortId,
// protection ("Protection: always needs PIN"; empty for the lowest level)}.
QVariantList passkeysForScreen(const PasskeyListing& listing);

}  // namespace fido
