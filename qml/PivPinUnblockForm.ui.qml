import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// Unblock of the PIV PIN: the PUK, then the new PIN and its confirmation, at most 8 digits each.
Page {
    id: pivPinUnblockForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.bodyPointSize
    font.preferShaping: true

    property alias backButton: backButton
    property alias pukField: pukField
    property alias useDefaultCheckBox: useDefaultCheckBox
    property alias newPinField: newPinField
    property alias confirmNewPinField: confirmNewPinField
    property alias finishButton: finishButton
    property alias popupPinTooShortError: popupPinTooShortError
    property alias popupPinMatchError: popupPinMatchError
    property alias popupPinTooLongError: popupPinTooLongError
    property alias popupPukTooLongError: popupPukTooLongError
    property alias popupUnblockSuccess: popupUnblockSuccess
    property alias popupWrongPuk: popupWrongPuk
    property alias popupPukBlocked: popupPukBlocked
    property alias popupUnblockFailed: popupUnblockFailed
    property alias lastTryConfirm: lastTryConfirm
    property alias pinBlockedNotice: pinBlockedNotice

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("Unblock PIN")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            width: 68
            height: 26
            text: qsTr("Home/PIV/Configure PINs/Unblock PIN")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        id: pukLabel
        objectName: "pukLabel"
        x: 31
        y: 132
        width: 125
        height: 17
        text: qsTr("PUK")
        horizontalAlignment: Text.AlignRight
        font.pointSize: Style.bodyPointSize
        color: Style.text
    }

    Label {
        id: newPinLabel
        objectName: "newPinLabel"
        x: 39
        y: 172
        width: 117
        height: 14
        text: qsTr("New PIN")
        horizontalAlignment: Text.AlignRight
        font.pointSize: Style.bodyPointSize
        color: Style.text
    }

    Label {
        id: confirmNewPinLabel
        objectName: "confirmNewPinLabel"
        x: 39
        y: 214
        width: 117
        height: 15
        text: qsTr("Confirm new PIN")
        horizontalAlignment: Text.AlignRight
        font.pointSize: Style.bodyPointSize
        color: Style.text
    }

    SecretField {
        id: pukField
        objectName: "pukField"
        accessibleName: qsTr("PUK")
        accessibleDescription: qsTr("6 to 8 digits")
        x: 173
        y: 118
        width: 315
        height: 44
        maximumLength: 64
        validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
    }

    CheckBox {
        id: useDefaultCheckBox
        objectName: "useDefaultCheckBox"
        Accessible.name: qsTr("Use the default PUK")
        x: 503
        y: 118
        text: qsTr("Use default")
        tristate: false
        checked: false
    }

    SecretField {
        id: newPinField
        objectName: "newPinField"
        accessibleName: qsTr("New PIN")
        accessibleDescription: qsTr("6 to 8 digits")
        x: 173
        y: 162
        width: 315
        height: 44
        maximumLength: 64
        validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
    }

    SecretField {
        id: confirmNewPinField
        objectName: "confirmNewPinField"
        accessibleName: qsTr("Confirm new PIN")
        x: 173
        y: 206
        width: 315
        height: 44
        maximumLength: 64
        validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
    }

    Button {
        id: finishButton
        objectName: "finishButton"
        x: 702 - width
        y: 289
        width: Math.max(130, implicitWidth)
        height: 44
        text: qsTr("Unblock PIN")
        highlighted: true
        enabled: false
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

    PinBlockedNotice {
        id: pinBlockedNotice
        x: 173
        y: 92
        visible: false
    }

    MessagePopup { id: popupPinTooShortError; objectName: "popupPinTooShortError"; text: qsTr("Error new PIN is short\nPIV PIN has to be at least 6 digits") }
    MessagePopup { id: popupPinTooLongError; objectName: "popupPinTooLongError"; text: qsTr("Error PIN is long\nPIV PIN has to be at most 8 digits") }
    MessagePopup { id: popupPukTooLongError; objectName: "popupPukTooLongError"; text: qsTr("Error PUK is long\nPIV PUK has to be at most 8 digits") }
    MessagePopup { id: popupPinMatchError; objectName: "popupPinMatchError"; text: qsTr("New PINs do not match") }
    MessagePopup { id: popupUnblockSuccess; objectName: "popupUnblockSuccess"; text: qsTr("PIN unblocked successfully") }
    MessagePopup { id: popupWrongPuk; objectName: "popupWrongPuk" }
    MessagePopup { id: popupPukBlocked; objectName: "popupPukBlocked"; text: qsTr("PUK blocked\nThe PIV application can no longer be unlocked with it") }
    MessagePopup { id: popupUnblockFailed; objectName: "popupUnblockFailed"; text: qsTr("PIN unblock failed") }
    LastTryConfirm { id: lastTryConfirm; objectName: "lastTryConfirm" }
}
