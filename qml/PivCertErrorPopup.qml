import QtQuick 2.15
import QtQuick.Controls 2.15

// One error message of a certificate slot page, shown over the page, with its "OK"
// button. A text wider or taller than the usual box widens it (centred over the page) or
// makes it taller, at the same font size.
MessagePopup {
    x: width > 400 && parent ? (parent.width - width) / 2 : 175
    y: -50
    width: Math.max(400, implicitWidth)
    height: Math.max(75, implicitHeight)
    textName: "popupText"
}
