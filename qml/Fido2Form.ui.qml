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
    property alias touchKeyText: touchKeyPopupText.text
    property alias touchKeyCancelButton: touchKeyCancelButton
    property alias resetCancelled: resetCancelled
    property alias resetNoTouch: resetNoTouch
    property alias resetKeyRemoved: resetKeyRemoved
    property alias resetTooLate: resetTooLate
    property alias resetTooLateCancelButton: resetTooLateCancelButton
    property alias resetTryAgainButton: resetTryAgainButton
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

    // While the key waits for the touch, or for being plugged in again: the work's Cancel,
    // which has the focus (Escape does the same).
    Popup {
        id: touchKeyPopup
        objectName: "touchKeyPopup"
        x: 100
        y: 25
        width: 500
        height: Math.max(100, implicitHeight)
        modal: true
        focus: true
        padding: 20
        closePolicy: Popup.NoAutoClose

        Column {
            spacing: 8
            width: parent.width
            Accessible.role: Accessible.AlertMessage
            Accessible.name: touchKeyPopupText.text

            Row {
                spacing: 20
                BusyIndicator {
                    id: touchKeyBusy
                    objectName: "touchKeyBusyIndicator"
                    // Started once the popup stands open: an indicator started as its popup
                    // shows again after being hidden stays still.
                    running: touchKeyPopup.opened
                    Accessible.name: qsTr("Working")
                    width: 48
                    height: 48
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    id: touchKeyPopupText
                    objectName: "touchKeyPopupText"
                    width: touchKeyPopup.availableWidth - touchKeyBusy.width - 20
                    text: qsTr("Touch your key")
                    wrapMode: Text.WordWrap
                    font.pointSize: Style.headingPointSize
                    color: Style.text
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Button {
                id: touchKeyCancelButton
                objectName: "touchKeyCancelButton"
                x: parent.width - width
                text: qsTr("Cancel")
                flat: true
                font.capitalization: Font.MixedCase
                Accessible.name: qsTr("Cancel")
                // Escape cancels too, rather than going back from the page under the popup.
                Keys.onShortcutOverride: event.accepted = event.key === Qt.Key_Escape
                Keys.onEscapePressed: clicked()
            }
        }
    }

    // What a reset that did not happen left: nothing changed on the key.
    MessagePopup {
        id: resetCancelled
        objectName: "resetCancelled"
        text: qsTr("Nothing was reset")
    }

    MessagePopup {
        id: resetNoTouch
        objectName: "resetNoTouch"
        text: qsTr("No touch within 30 seconds: nothing was reset")
    }

    MessagePopup {
        id: resetKeyRemoved
        objectName: "resetKeyRemoved"
        text: qsTr("The key was removed: nothing was reset")
    }

    // The key refused the reset as too late after being plugged in: the rule, and the way
    // to try again (which asks for the key to be plugged in again first).
    Popup {
        id: resetTooLate
        objectName: "resetTooLate"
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
                objectName: "resetTooLateText"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: qsTr("Nothing was reset: a key takes a reset only within 10 seconds of being plugged in.\n"
                           + "Try again, then remove your key and insert it again when asked.")
                font.pointSize: Style.messagePointSize
                color: Style.text
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Row {
                spacing: 12
                anchors.right: parent.right

                Button {
                    id: resetTooLateCancelButton
                    objectName: "resetTooLateCancelButton"
                    text: qsTr("Cancel")
                    flat: true
                    font.capitalization: Font.MixedCase
                    Accessible.name: qsTr("Cancel")
                }
                Button {
                    id: resetTryAgainButton
                    objectName: "resetTryAgainButton"
                    text: qsTr("Try again")
                    font.capitalization: Font.MixedCase
                    Material.background: Style.danger
                    Material.foreground: Style.textOnDanger
                    Accessible.name: qsTr("Try again")
                }
            }
        }
    }
}
