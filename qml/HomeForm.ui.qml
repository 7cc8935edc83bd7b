import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

Page {
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: insertLabel.text
    width: 750
    height: 300
    font.family: "Open Sans"
    background: Rectangle { color: Style.page }

    Label {
        id: insertLabel
        objectName: "insertLabel"
        anchors.centerIn: parent
        text: qsTr("Insert your Ombrel FIDO2 Token")
        font.pointSize: Style.headingPointSize
        color: Style.text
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
        font.pointSize: Style.bodyPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.accent
        onClicked: connectionDoctor.open()
    }

    ConnectionDoctorOpener {
        id: connectionDoctor
    }
}
