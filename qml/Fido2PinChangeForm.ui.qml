import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// FIDO2 PIN page: current PIN (only when one is set), new PIN and its confirmation. A FIDO2
// PIN is any text (a browser takes letters and signs too), of at most 63 bytes of UTF-8;
// the fields take more, so that a longer PIN is refused with a message rather than cut.
Page {
    id: fido2PinChangeForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.bodyPointSize
    font.preferShaping: true

    // The key's minimum PIN length, in characters, when it has raised it above 4.
    property int minPinLength: 4
    property alias backButton: backButton
    property alias currentPinTitle: currentPinTitle
    property alias currentPinField: currentPinField
    property alias newPinField: newPinField
    property alias confirmNewPinField: confirmNewPinField
    property alias finishButton: finishButton
    property alias popupPinTooShortError: popupPinTooShortError
    property alias popupPinMatchError: popupPinMatchError
    property alias popupPinChangeSuccess: popupPinChangeSuccess
    property alias popupPinChangeError: popupPinChangeError
    property alias popupPinTooLongError: popupPinTooLongError
    property alias popupCurrentPinTooShortError: popupCurrentPinTooShortError

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("Change FIDO2 PIN")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            text: qsTr("Home/FIDO2/Change PIN")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        id: currentPinTitle
        objectName: "currentPinTitle"
        x: 31
        y: 132
        width: 125
        height: 17
        text: qsTr("Current PIN")
        font.pointSize: Style.bodyPointSize
        color: Style.text
        horizontalAlignment: Text.AlignRight
    }

    Label {
        id: newPinTitle
        objectName: "newPinTitle"
        x: 39
        y: 172
        width: 117
        height: 14
        text: qsTr("New PIN")
        font.pointSize: Style.bodyPointSize
        color: Style.text
        horizontalAlignment: Text.AlignRight
    }

    Label {
        id: confirmNewPinTitle
        objectName: "confirmNewPinTitle"
        x: 39
        y: 214
        width: 117
        height: 15
        text: qsTr("Confirm new PIN")
        font.pointSize: Style.bodyPointSize
        color: Style.text
        horizontalAlignment: Text.AlignRight
    }

    SecretField {
        id: currentPinField
        objectName: "currentPinField"
        accessibleName: qsTr("Current PIN")
        x: 173
        y: 118
        width: 529
        height: 44
        placeholderText: qsTr("Current PIN")
        font.pointSize: Style.bodyPointSize
        maximumLength: 64
    }

    SecretField {
        id: newPinField
        objectName: "newPinField"
        accessibleName: qsTr("New PIN")
        accessibleDescription: qsTr("4 to 63 characters")
        x: 173
        y: 162
        width: 529
        height: 44
        placeholderText: qsTr("New PIN")
        font.pointSize: Style.bodyPointSize
        maximumLength: 64
    }

    SecretField {
        id: confirmNewPinField
        objectName: "confirmNewPinField"
        accessibleName: qsTr("Confirm new PIN")
        x: 173
        y: 206
        width: 529
        height: 44
        placeholderText: qsTr("Confirm new PIN")
        font.pointSize: Style.bodyPointSize
        maximumLength: 64
    }

    KeyButton {
        id: finishButton
        objectName: "finishButton"
        x: 595
        y: 289
        width: 107
        height: 44
        text: qsTr("Change PIN")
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
        id: popupPinTooShortError
        objectName: "popupPinTooShortError"
        text: fido2PinChangeForm.minPinLength > 4
              ? qsTr("Error new PIN is short\nThis key asks for at least %n characters", "", fido2PinChangeForm.minPinLength)
              : qsTr("Error new PIN is short\nFIDO2 PIN has to be at least 4 digits")
    }

    MessagePopup {
        id: popupPinMatchError
        objectName: "popupPinMatchError"
        text: qsTr("New PINs do not match")
    }

    MessagePopup {
        id: popupPinChangeSuccess
        objectName: "popupPinChangeSuccess"
        text: qsTr("PIN changed successfully")
    }

    MessagePopup {
        id: popupPinChangeError
        objectName: "popupPinChangeError"
        text: qsTr("PIN change error")
    }

    MessagePopup {
        id: popupPinTooLongError
        objectName: "popupPinTooLongError"
        text: qsTr("Error PIN is long\nFIDO2 PIN has to be at most 63 bytes:\na digit takes 1, an accented letter 2 or more")
    }

    MessagePopup {
        id: popupCurrentPinTooShortError
        objectName: "popupCurrentPinTooShortError"
        text: qsTr("Error current PIN is short\nFIDO2 PIN has at least 4 characters")
    }
}
