import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "KeyboardFocus.js" as KeyboardFocus

// Asked before a PIN or PUK is sent when the key has one try left for it: says what a
// wrong entry causes and what recovery then remains. "Continue" emits confirmed.
Popup {
    id: lastTryConfirm
    property alias text: confirmText.text
    signal confirmed()
    x: 100
    y: 25
    width: 500
    height: 190
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    focus: true
    // Cancel, the safe answer, has the keyboard focus, with its ring, while it is open.
    onOpened: KeyboardFocus.give(cancelButton)

    Label {
        id: confirmText
        objectName: lastTryConfirm.objectName + "Text"
        width: 460
        font.pointSize: Style.messagePointSize
        color: Style.text
        wrapMode: Text.WordWrap
    }
    Button {
        id: cancelButton
        objectName: lastTryConfirm.objectName + "Cancel"
        x: 272
        y: 106
        width: 90
        height: 44
        flat: true
        text: qsTr("Cancel")
        font.capitalization: Font.MixedCase
        onClicked: lastTryConfirm.close()
    }
    Button {
        objectName: lastTryConfirm.objectName + "Continue"
        x: 370
        y: 106
        width: 90
        height: 44
        text: qsTr("Continue")
        highlighted: true
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        onClicked: {
            lastTryConfirm.close()
            lastTryConfirm.confirmed()
        }
    }
}
