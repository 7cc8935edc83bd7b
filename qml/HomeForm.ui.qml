import QtQuick 2.15
import QtQuick.Controls 2.15

Page {
    width: 750
    height: 300
    font.family: "Open Sans"
    background: Rectangle { color: "#f1f2f2" }

    Label {
        objectName: "insertLabel"
        anchors.centerIn: parent
        text: "Insert your Ombrel FIDO2 Token"
        font.pointSize: 16
        color: "#666666"
    }
}
