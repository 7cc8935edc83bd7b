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
        width: 80
        height: 31
        flat: true
        text: "Details >"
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
        width: 85
        height: 31
        flat: true
        text: "Passkeys >"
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
        width: 80
        height: 31
        flat: true
        text: "Settings >"
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.text
        Accessible.name: "FIDO2 settings"
        onClicked: {
            console.debug("settings clicked")
            links.stack.push(Qt.resolvedUrl("Fido2Settings.qml"))
        }
    }
}
