import QtQuick 2.15
import QtQuick.Controls 2.15
import "KeyboardFocus.js" as KeyboardFocus

// One message over a page: modal, closed by its "OK" button (which has the focus, with its
// ring, while it is open), Escape or a press outside; the focus then goes back where it
// was. Its label is named after the popup with "Text" added (unless `textName` names it
// otherwise), its button with "OkButton" added. A text wider or taller than the usual box
// widens it (centred over the page) or makes it taller, at the same font size; with
// `wrapText` the text wraps at the popup's width instead.
Popup {
    id: messagePopup
    x: width > 500 && parent ? (parent.width - width) / 2 : 100
    y: 25
    width: Math.max(500, implicitWidth)
    height: Math.max(100, implicitHeight)
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    property alias text: messageText.text
    property bool wrapText: false
    property string textName: objectName + "Text"

    onOpened: KeyboardFocus.give(okButton)

    Column {
        spacing: 8
        Accessible.role: Accessible.AlertMessage
        Accessible.name: messageText.text

        Label {
            id: messageText
            objectName: messagePopup.textName
            // A text wider than the window (a name from outside) wraps within it.
            width: messagePopup.wrapText ? messagePopup.availableWidth
                                         : Math.min(implicitWidth, 710 - messagePopup.leftPadding - messagePopup.rightPadding)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pointSize: Style.headingPointSize
            color: Style.text
        }

        Button {
            id: okButton
            objectName: messagePopup.objectName + "OkButton"
            x: messagePopup.availableWidth - width
            text: qsTr("OK")
            font.capitalization: Font.MixedCase
            Accessible.name: qsTr("OK")
            onClicked: messagePopup.close()
        }
    }
}
