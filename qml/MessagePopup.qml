import QtQuick 2.15
import QtQuick.Controls 2.15

// One message over a page: modal, closed by Escape or a press outside. Its label is named
// after the popup with "Text" added.
Popup {
    id: messagePopup
    x: 100
    y: 25
    width: 500
    height: 100
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    property alias text: messageText.text

    Label {
        id: messageText
        objectName: messagePopup.objectName + "Text"
        font.pointSize: 16
        color: "#666666"
    }
}
