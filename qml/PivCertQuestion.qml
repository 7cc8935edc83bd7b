import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "KeyboardFocus.js" as KeyboardFocus

// A question of a certificate slot page before it goes on: Cancel, or the button that
// names what then happens (emits confirmed).
Popup {
    id: pivCertQuestion
    property alias text: questionText.text
    property alias confirmText: confirmButton.text
    signal confirmed()
    x: 100
    y: -50
    width: 550
    height: Math.max(160, questionText.implicitHeight + 110)
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    focus: true
    // Cancel, the safe answer, has the keyboard focus, with its ring, while it is open.
    onOpened: KeyboardFocus.give(cancelButton)

    Label {
        id: questionText
        objectName: pivCertQuestion.objectName + "Text"
        width: 510
        font.family: "Open Sans"
        font.pointSize: Style.messagePointSize
        color: Style.text
        wrapMode: Text.WordWrap
    }
    Button {
        id: cancelButton
        objectName: pivCertQuestion.objectName + "Cancel"
        x: 510 - 90 - 8 - confirmButton.width
        y: pivCertQuestion.availableHeight - 44
        width: 90
        height: 44
        flat: true
        text: qsTr("Cancel")
        font.capitalization: Font.MixedCase
        Accessible.name: qsTr("Cancel")
        onClicked: pivCertQuestion.close()
    }
    Button {
        id: confirmButton
        objectName: pivCertQuestion.objectName + "Confirm"
        x: 510 - width
        y: pivCertQuestion.availableHeight - 44
        width: Math.max(90, implicitWidth)
        height: 44
        highlighted: true
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Accessible.name: text
        onClicked: {
            pivCertQuestion.close()
            pivCertQuestion.confirmed()
        }
    }
}
