import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// Change of the PIV PUK: current, new and confirmed PUK, at most 8 digits each. The fields
// take more, so that a longer PUK is refused with a message rather than cut.
Page {
    id: pivPukChangeForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.bodyPointSize
    font.preferShaping: true

    property alias backButton: backButton
    property alias currentPukField: currentPukField
    property alias useDefaultCheckBox: useDefaultCheckBox
    property alias newPukField: newPukField
    property alias confirmNewPukField: confirmNewPukField
    property alias finishButton: finishButton
    property alias popupPukTooShortError: popupPukTooShortError
    property alias popupPukMatchError: popupPukMatchError
    property alias popupChangePukSuccess: popupChangePukSuccess
    property alias popupChangePukFailed: popupChangePukFailed
    property alias popupPukTooLongError: popupPukTooLongError

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("Change PUK")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            width: 68
            height: 26
            text: qsTr("Home/PIV/Configure PINs/PUK")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        id: currentPukLabel
        objectName: "currentPukLabel"
        x: 31
        y: 132
        width: 125
        height: 17
        text: qsTr("Current PUK")
        horizontalAlignment: Text.AlignRight
        font.pointSize: Style.bodyPointSize
        color: Style.text
    }

    Label {
        id: newPukLabel
        objectName: "newPukLabel"
        x: 39
        y: 172
        width: 117
        height: 14
        text: qsTr("New PUK")
        horizontalAlignment: Text.AlignRight
        font.pointSize: Style.bodyPointSize
        color: Style.text
    }

    Label {
        id: confirmNewPukLabel
        objectName: "confirmNewPukLabel"
        x: 39
        y: 214
        width: 117
        height: 15
        text: qsTr("Confirm new PUK")
        horizontalAlignment: Text.AlignRight
        font.pointSize: Style.bodyPointSize
        color: Style.text
    }

    SecretField {
        id: currentPukField
        objectName: "currentPukField"
        accessibleName: qsTr("Current PUK")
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
        id: newPukField
        objectName: "newPukField"
        accessibleName: qsTr("New PUK")
        accessibleDescription: qsTr("6 to 8 digits")
        x: 173
        y: 162
        width: 315
        height: 44
        maximumLength: 64
        validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
    }

    SecretField {
        id: confirmNewPukField
        objectName: "confirmNewPukField"
        accessibleName: qsTr("Confirm new PUK")
        x: 173
        y: 206
        width: 315
        height: 44
        maximumLength: 64
        validator: RegularExpressionValidator { regularExpression: /[0-9]+/ }
    }

    KeyButton {
        id: finishButton
        objectName: "finishButton"
        x: 702 - width
        y: 289
        width: Math.max(107, implicitWidth)
        height: 44
        text: qsTr("Change PUK")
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
        id: popupPukTooShortError
        objectName: "popupPukTooShortError"
        text: qsTr("Error new PUK is short\nPIV PUK has to be at least 6 digits")
    }

    MessagePopup {
        id: popupPukMatchError
        objectName: "popupPukMatchError"
        text: qsTr("New PUKs do not match")
    }

    MessagePopup {
        id: popupChangePukSuccess
        objectName: "popupChangePukSuccess"
        text: qsTr("PUK changed successfully")
    }

    MessagePopup {
        id: popupChangePukFailed
        objectName: "popupChangePukFailed"
        text: qsTr("PUK change failed")
    }

    MessagePopup {
        id: popupPukTooLongError
        objectName: "popupPukTooLongError"
        text: qsTr("Error PUK is long\nPIV PUK has to be at most 8 digits")
    }
}
