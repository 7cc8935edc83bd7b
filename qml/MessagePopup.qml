import QtQuick 2.15
import QtQuick.Controls 2.15

// A page's message: modal, one text of 16 points; its label is named after the popup
// with "Text" appended.
Popup {
    id: messagePopup
    property alias text: messageText.text
    x: 100
    y: 25
    width: 500
    height: 100
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Label {
        id: messageText
        objectName: messagePopup.objectName + "Text"
        font.pointSize: 16
        color: "#666666"
    }
}
