import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// Leads from the PIN pages to the unblock page.
Button {
    objectName: "unblockPinButton"
    flat: true
    text: qsTr("Unblock PIN")
    font.pointSize: Style.controlPointSize
    font.capitalization: Font.MixedCase
    Material.foreground: Style.dangerText
}
