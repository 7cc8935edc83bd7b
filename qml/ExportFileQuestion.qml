import QtQuick 2.15
import QtQuick.Controls 2.15
import "KeyboardFocus.js" as KeyboardFocus

// Asked before an export replaces a file, naming the file replaced (where a symbolic link
// leads); "Replace" emits confirmed. With `asking` false it only says why nothing was
// written. File names are shown as they are: plain text, broken anywhere when long.
Popup {
    id: exportFileQuestion
    property alias text: questionText.text
    property bool asking: true
    signal confirmed()
    x: 50
    y: -100
    width: 650
    height: questionText.height + 2 * padding + 64
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    focus: true
    // Cancel (or Close) has the keyboard focus, with its ring, while it is open.
    onOpened: KeyboardFocus.give(cancelButton)
    background: Rectangle {
        color: Style.page
    }

    Label {
        id: questionText
        objectName: exportFileQuestion.objectName + "Text"
        width: 610
        font.family: "Open Sans"
        font.pointSize: Style.messagePointSize
        color: Style.text
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        Accessible.name: text
    }
    Row {
        anchors.right: parent.right
        y: questionText.height + 20
        spacing: 12
        KeyButton {
            id: cancelButton
            objectName: exportFileQuestion.objectName + "Cancel"
            width: Math.max(80, implicitWidth)
            height: 40
            flat: true
            text: exportFileQuestion.asking ? qsTr("Cancel") : qsTr("Close")
            font.family: "Open Sans"
            font.capitalization: Font.MixedCase
            Accessible.name: text
            background: Rectangle {
                color: cancelButton.down || cancelButton.hovered ? Style.buttonPressed : Style.buttonFill
            }
            onClicked: exportFileQuestion.close()
        }
        KeyButton {
            id: replaceButton
            objectName: exportFileQuestion.objectName + "Replace"
            visible: exportFileQuestion.asking
            width: Math.max(80, implicitWidth)
            height: 40
            flat: true
            text: qsTr("Replace")
            font.family: "Open Sans"
            font.capitalization: Font.MixedCase
            Accessible.name: text
            background: Rectangle {
                color: replaceButton.down || replaceButton.hovered ? Style.buttonPressed : Style.buttonFill
            }
            onClicked: {
                exportFileQuestion.close()
                exportFileQuestion.confirmed()
            }
        }
    }
}
