import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// FIDO2 page: the authenticator's PIN state with the way to the PIN page, and the reset
// with its confirmation.
Page {
    id: fido2Form
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.bodyPointSize
    font.preferShaping: true

    property alias backButton: backButton
    property alias fido2PinText: fido2PinText
    property alias changeFido2PinButton: changeFido2PinButton
    property alias resetFidoButton: resetFidoButton
    property alias accessDeniedError: accessDeniedError
    property alias deviceResetSuccess: deviceResetSuccess
    property alias deviceResetError: deviceResetError
    property alias noPinRetryError: noPinRetryError
    property alias resetConfirmDialog: resetConfirmDialog
    property alias resetCancelButton: resetCancelButton
    property alias resetConfirmButton: resetConfirmButton
    property alias touchKeyPopup: touchKeyPopup
    // What the reset erases, one line each, as the confirmation lists it.
    property var resetWarningLines: qsTr("This erases every FIDO2 credential on the key\n"
                                         + "and its FIDO2 PIN. It cannot be undone.").split("\n")

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("FIDO2")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            text: qsTr("Home/FIDO2")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        id: pinHeading
        objectName: "pinHeading"
        x: 150
        y: 170
        width: 154
        height: 19
        text: qsTr("FIDO2 PIN")
        font.pixelSize: Style.sectionPixelSize
        color: Style.accent
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        id: fido2PinText
        objectName: "fido2PinText"
        x: 150
        y: 195
        width: 154
        height: 13
        text: qsTr("No PIN is set")
        font.pixelSize: Style.statePixelSize
        color: Style.text
        horizontalAlignment: Text.AlignHCenter
    }

    Button {
        id: changeFido2PinButton
        objectName: "changeFido2PinButton"
        x: 150
        y: 217
        width: 154
        height: 40
        text: qsTr("Change PIN")
        font.pointSize: Style.controlPointSize
        font.capitalization: Font.MixedCase
        Material.background: Style.danger

        contentItem: Text {
            objectName: "changeFido2PinButtonText"
            text: changeFido2PinButton.text
            font: changeFido2PinButton.font
            // Readable on the style's grey when the button is disabled.
            color: changeFido2PinButton.enabled ? Style.textOnDanger : Style.disabledText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    ToolSeparator {
        id: separator
        objectName: "separator"
        x: 359
        y: 141
        width: 25
        height: 141
    }

    Label {
        id: resetHeading
        objectName: "resetHeading"
        x: 441
        y: 170
        width: 154
        height: 19
        text: qsTr("Reset")
        font.pixelSize: Style.sectionPixelSize
        color: Style.accent
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        id: resetText
        objectName: "resetText"
        x: 441
        y: 195
        width: 154
        height: 13
        text: qsTr("Restore defaults")
        font.pixelSize: Style.statePixelSize
        color: Style.text
        horizontalAlignment: Text.AlignHCenter
    }

    Button {
        id: resetFidoButton
        objectName: "resetFidoButton"
        x: 441
        y: 217
        width: 154
        height: 40
        text: qsTr("Reset FIDO")
        font.pointSize: Style.controlPointSize
        font.bold: false
        font.capitalization: Font.MixedCase
        Material.background: Style.danger

        contentItem: Text {
            objectName: "resetFidoButtonText"
            text: resetFidoButton.text
            font: resetFidoButton.font
            // Readable on the style's grey when the button is disabled.
            color: resetFidoButton.enabled ? Style.textOnDanger : Style.disabledText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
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
    }

    MessagePopup {
        id: accessDeniedError
        objectName: "accessDeniedError"
        x: Qt.platform.os === "windows" ? 100 : 75
        y: 25
        width: Qt.platform.os === "windows" ? 500 : 600
        text: Qt.platform.os === "windows"
              ? qsTr("Access error. Try re-starting application\nwith \"Run as administrator\" option")
              : qsTr("Access error. This user may not use the key's\nFIDO2 device: install the udev rule\n/usr/lib/udev/rules.d/70-ombrel-key.rules\n(see README) and plug the key in again")
    }

    MessagePopup {
        id: deviceResetSuccess
        objectName: "deviceResetSuccess"
        text: qsTr("FIDO token has been reset successfully")
    }

    MessagePopup {
        id: deviceResetError
        objectName: "deviceResetError"
        x: 100
        width: 500
        wrapText: true
        text: qsTr("FIDO token reset failed\nA key allows a reset only within seconds of being plugged in: unplug it, plug it in again and reset at once")
    }


    MessagePopup {
        id: noPinRetryError
        objectName: "noPinRetryError"
        x: 100
        y: 25
        width: 515
        wrapText: true
        text: qsTr("PIN retries exhausted. RESET token to recover.\nRESET would erase all information on token")
    }

    Popup {
        id: resetConfirmDialog
        objectName: "resetConfirmDialog"
        x: 100
        y: 25
        width: 500
        modal: true
        focus: true
        padding: 20
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        Column {
            spacing: 16
            width: parent.width

            Label {
                objectName: "resetConfirmHeading"
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Reset FIDO2 on this key?")
                font.pointSize: Style.headingPointSize
                color: Style.text
            }
            Label {
                objectName: "resetConfirmText"
                width: parent.width
                wrapMode: Text.WordWrap
                text: fido2Form.resetWarningLines.join("\n")
                font.pointSize: Style.messagePointSize
                color: Style.text
            }
            Row {
                spacing: 12
                anchors.right: parent.right

                Button {
                    id: resetCancelButton
                    objectName: "resetCancelButton"
                    text: qsTr("Cancel")
                    flat: true
                    font.capitalization: Font.MixedCase
                }
                Button {
                    id: resetConfirmButton
                    objectName: "resetConfirmButton"
                    text: qsTr("Reset FIDO")
                    font.capitalization: Font.MixedCase
                    Material.background: Style.danger
                    Material.foreground: Style.textOnDanger
                }
            }
        }
    }

    Popup {
        id: touchKeyPopup
        objectName: "touchKeyPopup"
        x: 100
        y: 25
        width: 500
        height: 100
        modal: true
        padding: 20
        closePolicy: Popup.NoAutoClose

        Row {
            spacing: 20
            BusyIndicator {
                running: touchKeyPopup.visible
                width: 48
                height: 48
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "touchKeyPopupText"
                text: qsTr("Touch your key")
                font.pointSize: Style.headingPointSize
                color: Style.text
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
