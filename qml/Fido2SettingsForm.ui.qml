import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "TextFill.js" as TextFill

// FIDO2 settings page: what the key offers of its own settings, one block each with what it
// changes and the control that changes it, and the question (with the FIDO2 PIN) asked before
// a change is sent.
Page {
    id: fido2SettingsForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.bodyPointSize
    font.preferShaping: true

    property alias backButton: backButton
    property alias stateText: stateText
    property alias minPinBlock: minPinBlock
    property alias minPinHeading: minPinHeading
    property alias minPinField: minPinField
    property alias raiseMinPinButton: raiseMinPinButton
    property alias forceChangeBlock: forceChangeBlock
    property alias forceChangeHeading: forceChangeHeading
    property alias forceChangeText: forceChangeText
    property alias forceChangeButton: forceChangeButton
    property alias alwaysUvBlock: alwaysUvBlock
    property alias alwaysUvHeading: alwaysUvHeading
    property alias alwaysUvButton: alwaysUvButton
    property alias settingsQuestion: settingsQuestion
    property alias questionHeading: questionHeading
    property alias questionText: questionText
    property alias questionPinField: questionPinField
    property alias questionCancelButton: questionCancelButton
    property alias questionConfirmButton: questionConfirmButton
    property alias settingsMessage: settingsMessage

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("Settings")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            text: qsTr("Home/FIDO2/Settings")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        id: stateText
        objectName: "stateText"
        x: 31
        y: 94
        width: 671
        height: 17
        font.pointSize: Style.bodyPointSize
        color: Style.text
    }

    Column {
        x: 31
        y: 124
        spacing: 2

        Item {
            id: minPinBlock
            objectName: "minPinBlock"
            width: 690
            height: 54
            visible: false

            Label {
                id: minPinHeading
                objectName: "minPinHeading"
                width: 420
                text: qsTr("Minimum PIN length")
                font.pixelSize: Style.sectionPixelSize
                color: Style.accent
            }
            Label {
                objectName: "minPinText"
                y: 21
                width: 430
                wrapMode: Text.WordWrap
                text: qsTr("Can only be raised. A shorter current PIN must then be changed before use.")
                font.pointSize: Style.smallPointSize
                color: Style.text
            }
            SpinBox {
                id: minPinField
                objectName: "minPinField"
                x: 440
                y: 2
                width: 135
                height: 44
                editable: true
                from: 4
                to: 63
                Accessible.name: qsTr("New minimum PIN length")
                Accessible.description: TextFill.fill(qsTr("From %1 to %2 characters"), from, to)

                // The style's field, carrying the spin box's name and range: the keyboard
                // reaches the field, where the number can be typed.
                contentItem: TextInput {
                    objectName: "minPinNumber"
                    text: minPinField.displayText
                    font: minPinField.font
                    color: minPinField.enabled ? minPinField.Material.foreground : minPinField.Material.hintTextColor
                    selectionColor: minPinField.Material.textSelectionColor
                    selectedTextColor: minPinField.Material.foreground
                    horizontalAlignment: Qt.AlignHCenter
                    verticalAlignment: Qt.AlignVCenter
                    readOnly: !minPinField.editable
                    validator: minPinField.validator
                    inputMethodHints: minPinField.inputMethodHints
                    Accessible.name: minPinField.Accessible.name
                    Accessible.description: minPinField.Accessible.description
                }
            }
            Button {
                id: raiseMinPinButton
                objectName: "raiseMinPinButton"
                x: 583
                y: 2
                width: 107
                height: 44
                text: qsTr("Raise")
                font.capitalization: Font.MixedCase
                Material.background: Style.danger
                Material.foreground: Style.textOnDanger
                Accessible.name: qsTr("Raise the minimum PIN length")
            }
        }

        Item {
            id: forceChangeBlock
            objectName: "forceChangeBlock"
            width: 690
            height: 54
            visible: false

            Label {
                id: forceChangeHeading
                objectName: "forceChangeHeading"
                width: 420
                text: qsTr("PIN change")
                font.pixelSize: Style.sectionPixelSize
                color: Style.accent
            }
            Label {
                id: forceChangeText
                objectName: "forceChangeText"
                y: 21
                width: 430
                wrapMode: Text.WordWrap
                text: qsTr("For a key handed out with a temporary PIN: its holder sets a new one first.")
                font.pointSize: Style.smallPointSize
                color: Style.text
            }
            Button {
                id: forceChangeButton
                objectName: "forceChangeButton"
                x: 690 - width
                y: 2
                width: Math.max(157, implicitWidth)
                height: 44
                text: qsTr("Force PIN change")
                font.capitalization: Font.MixedCase
                Material.background: Style.danger
                Material.foreground: Style.textOnDanger
                Accessible.name: qsTr("Force a PIN change")
            }
        }

        Item {
            id: alwaysUvBlock
            objectName: "alwaysUvBlock"
            width: 690
            height: 54
            visible: false

            Label {
                id: alwaysUvHeading
                objectName: "alwaysUvHeading"
                width: 420
                text: qsTr("Always require PIN")
                font.pixelSize: Style.sectionPixelSize
                color: Style.accent
            }
            Label {
                objectName: "alwaysUvText"
                y: 21
                width: 430
                wrapMode: Text.WordWrap
                text: qsTr("On: every sign-in needs the PIN; some older services stop working.")
                font.pointSize: Style.smallPointSize
                color: Style.text
            }
            Button {
                id: alwaysUvButton
                objectName: "alwaysUvButton"
                x: 583
                y: 2
                width: 107
                height: 44
                text: qsTr("Turn on")
                font.capitalization: Font.MixedCase
                Material.background: Style.danger
                Material.foreground: Style.textOnDanger
                Accessible.name: qsTr("%1 always require PIN").arg(text)
            }
        }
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
        Accessible.name: qsTr("Back")
    }

    // The question before a change: what it does, and the FIDO2 PIN when the key has one.
    Popup {
        id: settingsQuestion
        objectName: "settingsQuestion"
        x: 100
        y: 25
        width: 500
        modal: true
        focus: true
        padding: 20
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        Column {
            spacing: 14
            width: parent.width

            Label {
                id: questionHeading
                objectName: "questionHeading"
                width: parent.width
                wrapMode: Text.WordWrap
                font.pointSize: Style.headingPointSize
                color: Style.text
            }
            Label {
                id: questionText
                objectName: "questionText"
                width: parent.width
                wrapMode: Text.WordWrap
                font.pointSize: Style.messagePointSize
                color: Style.text
            }
            SecretField {
                id: questionPinField
                objectName: "questionPinField"
                accessibleName: qsTr("FIDO2 PIN")
                accessibleDescription: qsTr("4 to 63 characters")
                width: parent.width
                placeholderText: qsTr("FIDO2 PIN")
                maximumLength: 64   // one more than a FIDO2 PIN, refused with a message rather than cut
                font.pointSize: Style.bodyPointSize
            }
            Row {
                spacing: 12
                anchors.right: parent.right

                Button {
                    id: questionCancelButton
                    objectName: "questionCancelButton"
                    text: qsTr("Cancel")
                    flat: true
                    font.capitalization: Font.MixedCase
                    Accessible.name: qsTr("Cancel")
                }
                Button {
                    id: questionConfirmButton
                    objectName: "questionConfirmButton"
                    font.capitalization: Font.MixedCase
                    Material.background: Style.danger
                    Material.foreground: Style.textOnDanger
                    Accessible.name: text !== "" ? text : qsTr("Make the change")
                }
            }
        }
    }

    MessagePopup {
        id: settingsMessage
        objectName: "settingsMessage"
    }
}
