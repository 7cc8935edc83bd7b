import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// PIV start page: the way to the PIN settings and to the slot certificates.
Page {
    id: pivForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.bodyPointSize
    font.preferShaping: true

    property alias backButton: backButton
    property alias configurePinButton: configurePinButton
    property alias configureCertificatesButton: configureCertificatesButton
    property alias certificateText: certificateText
    property alias certificateExpiryText: certificateExpiryText

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("PIV")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            width: 68
            height: 26
            text: qsTr("Home/PIV")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        id: pinHeading
        objectName: "pinHeading"
        x: 150
        y: 170
        width: 154
        height: 19
        text: qsTr("PIN Management")
        font.pixelSize: Style.sectionPixelSize
        color: Style.accent
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        id: pinSubText
        objectName: "pinSubText"
        x: 150
        y: 195
        width: 154
        height: 13
        text: qsTr("PIN, PUK")
        font.pixelSize: Style.statePixelSize
        color: Style.text
        horizontalAlignment: Text.AlignHCenter
    }

    Button {
        id: configurePinButton
        objectName: "configurePinButton"
        x: 150
        y: 217
        width: 154
        height: 40
        text: qsTr("Configure PINs")
        font.pointSize: Style.controlPointSize
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Material.foreground: Style.textOnDanger
    }

    ToolSeparator {
        id: separator
        objectName: "separator"
        x: 359
        y: 141
        width: 25
        height: 141
    }

    Label {
        id: certificatesHeading
        objectName: "certificatesHeading"
        x: 441
        y: 170
        width: 154
        height: 19
        text: qsTr("Certificates")
        font.pixelSize: Style.sectionPixelSize
        color: Style.accent
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        id: certificateText
        objectName: "certificateText"
        x: 441
        y: 195
        width: 154
        height: 13
        text: qsTr("No certificates loaded")
        font.pixelSize: Style.statePixelSize
        color: Style.text
        horizontalAlignment: Text.AlignHCenter
    }

    Button {
        id: configureCertificatesButton
        objectName: "configureCertificatesButton"
        x: 441
        y: 217
        width: 154
        height: 40
        text: qsTr("Configure Certificates")
        font.pointSize: Style.controlPointSize
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Material.foreground: Style.textOnDanger
    }

    Button {
        id: backButton
        objectName: "backButton"
        x: 31
        y: 296
        width: Math.max(55, implicitWidth)
        height: 31
        flat: true
        text: qsTr("< Back")
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.text
    }

    // Certificates of the key that have expired or expire soon, one line each.
    Label {
        id: certificateExpiryText
        objectName: "certificateExpiryText"
        x: 441
        y: 265
        width: 280
        font.pixelSize: Style.notePixelSize
        font.bold: true
        color: Style.dangerText
    }
}
