import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// Change of the card management key: current key and new key, 48 hexadecimal digits
// each; the new key can be generated, stays readable and can be copied so that it can be
// saved, also once it is the key's. The fields take more than 48 digits so that a longer
// key is refused with a message rather than cut.
Page {
    id: pivManagementKeyForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.bodyPointSize
    font.preferShaping: true

    property alias backButton: backButton
    property alias currentKeyField: currentKeyField
    property alias useDefaultCheckBox: useDefaultCheckBox
    property alias newKeyField: newKeyField
    property alias generateButton: generateButton
    property alias finishButton: finishButton
    property alias popupKeyTooShortError: popupKeyTooShortError
    property alias popupChangeKeySuccess: popupChangeKeySuccess
    property alias popupChangeKeyFailed: popupChangeKeyFailed
    property alias popupGenerateKeyMessage: popupGenerateKeyMessage
    property alias popupKeyTooLongError: popupKeyTooLongError
    property alias copyButton: copyButton
    property alias storeKeyText: storeKeyText

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("Change Management Key")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            width: 68
            height: 26
            text: qsTr("Home/PIV/Configure PINs/Change Management Key")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        id: currentKeyLabel
        objectName: "currentKeyLabel"
        x: 31
        y: 132
        width: 125
        height: 17
        text: qsTr("Current Key")
        horizontalAlignment: Text.AlignRight
        font.pointSize: Style.bodyPointSize
        color: Style.text
    }

    Label {
        id: newKeyLabel
        objectName: "newKeyLabel"
        x: 39
        y: 172
        width: 117
        height: 14
        text: qsTr("New Key (hex)")
        horizontalAlignment: Text.AlignRight
        font.pointSize: Style.bodyPointSize
        color: Style.text
    }

    SecretField {
        id: currentKeyField
        objectName: "currentKeyField"
        accessibleName: qsTr("Current management key")
        accessibleDescription: qsTr("48 hexadecimal characters")
        x: 173
        y: 118
        width: 350
        height: 44
        maximumLength: 96
        validator: RegularExpressionValidator { regularExpression: /[0-9A-Fa-f]+/ }
    }

    CheckBox {
        id: useDefaultCheckBox
        objectName: "useDefaultCheckBox"
        Accessible.name: qsTr("Use the default management key")
        x: 550
        y: 118
        height: 44
        text: qsTr("Use default")
        tristate: false
        checked: false
    }

    // Shown as typed or generated, so that it can be written down.
    SecretField {
        id: newKeyField
        objectName: "newKeyField"
        echoMode: TextInput.Normal
        accessibleName: qsTr("New management key")
        accessibleDescription: qsTr("48 hexadecimal characters")
        x: 173
        y: 162
        width: 350
        height: 44
        maximumLength: 96
        selectByMouse: true
        validator: RegularExpressionValidator { regularExpression: /[0-9A-Fa-f]+/ }
    }

    KeyButton {
        id: generateButton
        objectName: "generateButton"
        x: 558
        y: 163
        text: qsTr("Generate")
        Material.background: Style.danger
    }

    KeyButton {
        id: copyButton
        objectName: "copyButton"
        x: generateButton.x + generateButton.width + 8
        y: 163
        text: qsTr("Copy")
        enabled: newKeyField.text.length > 0
        Material.background: Style.danger
    }

    Label {
        id: storeKeyText
        objectName: "storeKeyText"
        x: 173
        y: 212
        width: 529
        visible: false
        wrapMode: Text.WordWrap
        text: qsTr("This is now the key's management key. Copy it and store it in a safe place:\nit is needed to change the key's certificates.")
        font.pointSize: Style.bodyPointSize
        color: Style.text
    }

    KeyButton {
        id: finishButton
        objectName: "finishButton"
        x: 702 - width
        y: 289
        width: Math.max(107, implicitWidth)
        height: 44
        text: qsTr("Change Key")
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

    MessagePopup {
        id: popupKeyTooShortError
        objectName: "popupKeyTooShortError"
        text: qsTr("Error Key is short\nManagement Key has to be at least 48 hex digits")
    }

    MessagePopup {
        id: popupChangeKeySuccess
        objectName: "popupChangeKeySuccess"
        text: qsTr("Management key changed successfully")
    }

    MessagePopup {
        id: popupChangeKeyFailed
        objectName: "popupChangeKeyFailed"
        text: qsTr("Management key change failed")
    }

    MessagePopup {
        id: popupGenerateKeyMessage
        objectName: "popupGenerateKeyMessage"
        text: qsTr("Be sure to save generated key before\nclicking \"Change Key\" button")
    }

    MessagePopup {
        id: popupKeyTooLongError
        objectName: "popupKeyTooLongError"
        text: qsTr("Error Key is long\nManagement Key has to be at most 48 hex digits")
    }
}
