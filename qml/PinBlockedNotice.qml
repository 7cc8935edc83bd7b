import QtQuick 2.15
import QtQuick.Controls 2.15

// Shown on the PIN pages while the key's PIN is blocked.
Label {
    objectName: "pinBlockedNotice"
    text: qsTr("PIN blocked: unblock it with the PUK")
    font.pointSize: Style.messagePointSize
    font.bold: true
    color: Style.dangerText
}
