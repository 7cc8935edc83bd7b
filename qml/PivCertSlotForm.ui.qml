import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// One PIV slot's certificate: subject, issuer and expiry, the four actions and the
// slot's key's own (certificate request, SSH key). The dialogs they open are the
// certificates page's, shared by every slot (PivSlotDialogs).
Item {
    id: pivCertSlotForm
    width: 750
    height: 165

    property string slotTitle
    // Where the certificate's lines end, for what the page puts below them.
    readonly property real contentBottom: certificateLines.y + certificateLines.height

    property alias slotTitleText: slotTitleText
    property alias line1Text: line1Text
    property alias line2Text: line2Text
    property alias line3Text: line3Text
    property alias deleteButton: deleteButton
    property alias exportButton: exportButton
    property alias generateButton: generateButton
    property alias importButton: importButton
    property alias requestButton: requestButton
    property alias sshKeyButton: sshKeyButton

    Label {
        id: slotTitleText
        objectName: "slotTitleText"
        x: 37
        y: 28
        width: 130
        height: 14
        text: pivCertSlotForm.slotTitle
        font.family: "Open Sans"
        font.pixelSize: Style.sectionPixelSize
        color: Style.accent
    }

    // The certificate's subject, issuer and expiry, one under another; a long name wraps
    // short of the buttons.
    Column {
        id: certificateLines
        objectName: "certificateLines"
        x: 37
        y: 69
        width: 480
        spacing: 4

        Label {
            id: line1Text
            objectName: "line1Text"
            textFormat: Text.PlainText
            text: ""
            font.family: "Open Sans"
            font.pointSize: Style.rowPointSize
            color: Style.text
            width: certificateLines.width
            wrapMode: Text.Wrap
        }

        Label {
            id: line2Text
            objectName: "line2Text"
            textFormat: Text.PlainText
            text: qsTr("No certificate loaded")
            font.family: "Open Sans"
            font.pointSize: Style.rowPointSize
            color: Style.text
            width: certificateLines.width
            wrapMode: Text.Wrap
        }

        Label {
            id: line3Text
            objectName: "line3Text"
            textFormat: Text.PlainText
            text: ""
            font.family: "Open Sans"
            font.pointSize: Style.rowPointSize
            color: Style.text
            width: certificateLines.width
            wrapMode: Text.Wrap
        }
    }

    KeyButton {
        id: deleteButton
        objectName: "deleteButton"
        x: 532
        y: 69
        width: 88
        height: 48
        text: qsTr("Delete")
        enabled: false
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Material.foreground: Style.textOnDanger
    }

    KeyButton {
        id: exportButton
        objectName: "exportButton"
        x: 634
        y: 69
        width: 88
        height: 48
        text: qsTr("Export")
        enabled: false
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Material.foreground: Style.textOnDanger
    }

    KeyButton {
        id: generateButton
        objectName: "generateButton"
        x: 532
        y: 117
        width: 88
        height: 48
        text: qsTr("Generate")
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Material.foreground: Style.textOnDanger
    }

    KeyButton {
        id: importButton
        objectName: "importButton"
        x: 634
        y: 117
        width: 88
        height: 48
        text: qsTr("Import")
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Material.foreground: Style.textOnDanger
    }

    // The slot's key's own actions, beside its title.
    Button {
        id: sshKeyButton
        objectName: "sshKeyButton"
        x: 525 - width
        y: 14
        width: Math.max(125, implicitWidth)
        height: 44
        flat: true
        text: qsTr("Copy SSH key")
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Accessible.name: qsTr("Copy SSH key")
    }

    Button {
        id: requestButton
        objectName: "requestButton"
        x: 532
        y: 14
        width: 190
        height: 44
        flat: true
        text: qsTr("Certificate request\u2026")
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Accessible.name: qsTr("Certificate request")
    }
}
