import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// The FIDO2 page's ways on to its further pages, set as its back link is, at the other side.
Row {
    id: links
    spacing: 5

    property StackView stack: null

    Button {
        objectName: "detailsLink"
        width: Math.max(80, implicitWidth)
        height: 31
        flat: true
        text: qsTr("Details >")
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.text
        onClicked: {
            console.debug("details clicked")
            links.stack.push(Qt.resolvedUrl("Fido2Info.qml"))
        }
    }

    Button {
        objectName: "passkeysLink"
        width: Math.max(85, implicitWidth)
        height: 31
        flat: true
        text: qsTr("Passkeys >")
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.text
        onClicked: {
            console.debug("passkeys clicked")
            links.stack.push(Qt.resolvedUrl("Fido2Passkeys.qml"))
        }
    }

    Button {
        objectName: "settingsLink"
        width: Math.max(80, implicitWidth)
        height: 31
        flat: true
        text: qsTr("Settings >")
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.text
        Accessible.name: qsTr("FIDO2 settings")
        onClicked: {
            console.debug("settings clicked")
            links.stack.push(Qt.resolvedUrl("Fido2Settings.qml"))
        }
    }
}
