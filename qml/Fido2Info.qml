import QtQuick 2.15
import QtQuick.Controls 2.15

// Authenticator details page: reads the authenticator's own description each time the page
// is created, from the device the FIDO2 page opened.
Fido2InfoForm {
    id: fido2Info
    objectName: "fido2Info"

    Component.onCompleted: {
        var info = qmlCppBridge.getFidoAuthenticatorInfo()
        if (info.result !== 0) {
            infoText.text = "Authenticator details could not be read"
            infoText.visible = true
            return
        }
        rows = [
            ["AAGUID", "aaguidValue", info.aaguid],
            ["Versions", "versionsValue", info.versions],
            ["Extensions", "extensionsValue", info.extensions],
            ["Client PIN", "clientPinValue", info.clientPin],
            ["Resident keys", "residentKeysValue", info.residentKeys],
            ["Credential management", "credentialManagementValue", info.credentialManagement],
            ["User verification", "userVerificationValue", info.userVerification],
            ["Minimum PIN length", "minPinLengthValue", info.minPinLength],
            ["Always require PIN", "alwaysUvValue", info.alwaysUv],
            ["PIN change required", "pinChangeRequiredValue", info.pinChangeRequired],
            ["Settings", "settingsValue", info.settings],
            ["Firmware version", "firmwareVersionValue", info.firmwareVersion],
            ["PIN protocols", "pinProtocolsValue", info.pinProtocols],
            ["Room for passkeys", "remainingValue", info.remaining]
        ]
    }

    backButton.onClicked: {
        console.debug("backButton clicked")
        fido2Info.StackView.view.pop()
    }
}
