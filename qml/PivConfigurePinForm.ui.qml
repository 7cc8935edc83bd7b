import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// Choice between the PIN, PUK and management-key changes; shows the PIN tries left.
Page {
    id: pivConfigurePinForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.bodyPointSize
    font.preferShaping: true

    property string retriesLeftString

    property alias backButton: backButton
    property alias changePinButton: changePinButton
    property alias changePukButton: changePukButton
    property alias managementKeyButton: managementKeyButton
    property alias pinText: pinText
    property alias pinBlockedNotice: pinBlockedNotice
    property alias unblockPinButton: unblockPinButton

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("Configure PINs")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            width: 68
            height: 26
            text: qsTr("Home/PIV/Configure PINs")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        id: pinHeading
        objectName: "pinHeading"
        x: 33
        y: 170
        width: 180
        height: 19
        text: qsTr("PIN")
        font.pixelSize: Style.sectionPixelSize
        color: Style.accent
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        id: pinText
        objectName: "pinText"
        x: 33
        y: 195
        width: 180
        height: 13
        text: retriesLeftString
        font.pixelSize: Style.statePixelSize
        color: Style.text
        horizontalAlignment: Text.AlignHCenter
    }

    Button {
        id: changePinButton
        objectName: "changePinButton"
        x: 33
        y: 217
        width: 180
        height: 40
        text: qsTr("Change PIN")
        font.pointSize: Style.controlPointSize
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Material.foreground: Style.textOnDanger
    }

    ToolSeparator {
        id: firstSeparator
        objectName: "firstSeparator"
        x: 236
        y: 141
        width: 25
        height: 141
    }

    Label {
        id: pukHeading
        objectName: "pukHeading"
        x: 286
        y: 170
        width: 180
        height: 19
        text: qsTr("PUK")
        font.pixelSize: Style.sectionPixelSize
        color: Style.accent
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        id: pukSubText
        objectName: "pukSubText"
        x: 286
        y: 195
        width: 180
        height: 13
        text: qsTr("PIN Unlock Key")
        font.pixelSize: Style.statePixelSize
        color: Style.text
        horizontalAlignment: Text.AlignHCenter
    }

    Button {
        id: changePukButton
        objectName: "changePukButton"
        x: 285
        y: 217
        width: 180
        height: 40
        text: qsTr("Change PUK")
        font.pointSize: Style.controlPointSize
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Material.foreground: Style.textOnDanger
    }

    ToolSeparator {
        id: secondSeparator
        objectName: "secondSeparator"
        x: 489
        y: 141
        width: 25
        height: 141
    }

    Label {
        id: managementKeyHeading
        objectName: "managementKeyHeading"
        x: 541
        y: 170
        width: 180
        height: 19
        text: qsTr("Management Key")
        font.pixelSize: Style.sectionPixelSize
        color: Style.accent
        horizontalAlignment: Text.AlignHCenter
    }

    Button {
        id: managementKeyButton
        objectName: "managementKeyButton"
        x: 630 - width / 2
        y: 217
        width: Math.max(180, implicitWidth)
        height: 40
        text: qsTr("Change Management Key")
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

    PinBlockedNotice {
        id: pinBlockedNotice
        x: 33
        y: 120
        visible: false
    }

    UnblockPinButton {
        id: unblockPinButton
        x: 33
        y: 260
        width: 180
        height: 36
    }
}
