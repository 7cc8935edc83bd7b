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
            infoText.text = qsTr("Authenticator details could not be read")
            infoText.visible = true
            return
        }
        rows = [
            [qsTr("AAGUID"), "aaguidValue", info.aaguid],
            [qsTr("Versions"), "versionsValue", info.versions],
            [qsTr("Extensions"), "extensionsValue", info.extensions],
            [qsTr("Client PIN"), "clientPinValue", info.clientPin],
            [qsTr("Resident keys"), "residentKeysValue", info.residentKeys],
            [qsTr("Credential management"), "credentialManagementValue", info.credentialManagement],
            [qsTr("User verification"), "userVerificationValue", info.userVerification],
            [qsTr("Minimum PIN length"), "minPinLengthValue", info.minPinLength],
            [qsTr("Always require PIN"), "alwaysUvValue", info.alwaysUv],
            [qsTr("PIN change required"), "pinChangeRequiredValue", info.pinChangeRequired],
            [qsTr("Settings"), "settingsValue", info.settings],
            [qsTr("Firmware version"), "firmwareVersionValue", info.firmwareVersion],
            [qsTr("PIN protocols"), "pinProtocolsValue", info.pinProtocols],
            [qsTr("Room for passkeys"), "remainingValue", info.remaining]
        ]
    }

    backButton.onClicked: {
        console.debug("backButton clicked")
        fido2Info.StackView.view.pop()
    }
}
