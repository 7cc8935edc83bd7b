import QtQuick 2.15
import QtQuick.Controls 2.15

// One message over a page: modal, closed by Escape or a press outside. Its label is named
// after the popup with "Text" added. A text wider or taller than the usual box widens it
// (centred over the page) or makes it taller, at the same font size.
Popup {
    id: messagePopup
    x: width > 500 && parent ? (parent.width - width) / 2 : 100
    y: 25
    width: Math.max(500, implicitWidth)
    height: Math.max(100, implicitHeight)
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    property alias text: messageText.text

    Label {
        id: messageText
        objectName: messagePopup.objectName + "Text"
        textFormat: Text.PlainText
        font.pointSize: 16
        color: "#666666"
    }
}
