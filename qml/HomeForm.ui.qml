import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

Page {
    width: 750
    height: 300
    font.family: "Open Sans"
    background: Rectangle { color: "#f1f2f2" }

    Label {
        objectName: "insertLabel"
        anchors.centerIn: parent
        text: qsTr("Insert your Ombrel FIDO2 Token")
        font.pointSize: 16
        color: "#666666"
    }

    // Leads to the connection doctor when no key is shown.
    Button {
        id: whyNotFoundButton
        objectName: "whyNotFoundButton"
        x: 250
        y: 190
        width: 250
        height: 40
        flat: true
        text: qsTr("Why is my key not found?")
        font.pointSize: 10
        font.capitalization: Font.MixedCase
        Material.foreground: "#055b86"
        onClicked: connectionDoctor.open()
    }

    ConnectionDoctorOpener {
        id: connectionDoctor
    }
}
