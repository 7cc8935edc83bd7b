import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// OATH-OTP page: one masked field for the new secret as hexadecimal text.
Page {
    id: otpForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.rowPointSize
    font.preferShaping: true

    property alias backButton: backButton
    property alias secretKey: secretKey
    property alias finishButton: finishButton
    property alias popupInputError: popupInputError
    property alias popupKeyLengthError: popupKeyLengthError
    property alias popupTokenUpdateError: popupTokenUpdateError
    property alias popupUpdateSuccess: popupUpdateSuccess
    property alias popupKeyTooLongError: popupKeyTooLongError
    property alias showSecretCheckBox: showSecretCheckBox

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("OATH-OTP")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            text: qsTr("Home/OTP")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        id: secretKeyLabel
        objectName: "secretKeyLabel"
        x: 30
        y: 169
        width: 105
        height: 16
        text: qsTr("Secret Key (hex)")
        font.pointSize: Style.bodyPointSize
        color: Style.text
    }

    SecretField {
        id: secretKey
        objectName: "secretKey"
        accessibleName: qsTr("OTP secret key")
        accessibleDescription: qsTr("32 to 64 hexadecimal characters")
        x: 145
        y: 156
        width: 557
        height: 44
        placeholderText: qsTr("OTP Secret Key")
        font.pointSize: Style.bodyPointSize
        // White space is taken (a pasted secret often holds some) and dropped before the
        // checks; a text over 64 digits is refused whole, never cut.
        echoMode: showSecretCheckBox.checked ? TextInput.Normal : TextInput.Password
        validator: RegularExpressionValidator { regularExpression: /[0-9A-Fa-f\s]*/ }
    }

    CheckBox {
        id: showSecretCheckBox
        objectName: "showSecretCheckBox"
        x: 145
        y: 204
        text: qsTr("Show Secret Key")
        tristate: false
        checked: false
        font.pointSize: Style.bodyPointSize
    }

    KeyButton {
        id: finishButton
        objectName: "finishButton"
        x: 613
        y: 289
        width: 89
        height: 44
        text: qsTr("Finish")
        highlighted: true
        flat: false
        enabled: false
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
    }

    Button {
        id: backButton
        objectName: "backButton"
        x: 31
        y: 296
        width: Math.max(55, implicitWidth)
        height: 31
        flat: true
        text: qsTr("< Back")
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.text
    }

    MessagePopup {
        id: popupInputError
        objectName: "popupInputError"
        text: qsTr("Secret Key input should have even\nnumber of characters")
    }

    MessagePopup {
        id: popupKeyLengthError
        objectName: "popupKeyLengthError"
        text: qsTr("Secret Key should be at least 16 bytes\n(32 characters)")
    }

    MessagePopup {
        id: popupTokenUpdateError
        objectName: "popupTokenUpdateError"
        text: qsTr("Error updating key on token")
    }

    MessagePopup {
        id: popupUpdateSuccess
        objectName: "popupUpdateSuccess"
        text: qsTr("Key updated on token")
    }

    MessagePopup {
        id: popupKeyTooLongError
        objectName: "popupKeyTooLongError"
        text: qsTr("Secret Key should be at most 32 bytes\n(64 characters)")
    }
}
