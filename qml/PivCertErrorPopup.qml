import QtQuick 2.15
import QtQuick.Controls 2.15

// One error message of a certificate slot page, shown over the page.
Popup {
    id: pivCertErrorPopup
    x: 175
    y: -50
    width: 400
    height: 75
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    property alias text: popupText.text

    Label {
        id: popupText
        objectName: "popupText"
        font.pointSize: 16
        color: "#666666"
    }
}
