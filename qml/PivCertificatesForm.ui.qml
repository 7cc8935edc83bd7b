import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// Certificates of the key's four PIV slots: one tab per slot, each tab a slot page.
Page {
    id: pivCertificatesForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.rowPointSize
    font.preferShaping: true

    property alias backButton: backButton
    property alias tabBar: tabBar
    property alias stackLayout: stackLayout
    property alias pivCert9a: pivCert9a
    property alias pivCert9c: pivCert9c
    property alias pivCert9d: pivCert9d
    property alias pivCert9e: pivCert9e

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("Certificates")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            width: 68
            height: 26
            text: qsTr("Home/PIV/Certificates")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    TabBar {
        id: tabBar
        objectName: "tabBar"
        x: 31
        y: 90
        width: 700
        height: 190

        TabButton {
            id: authenticationTab
            objectName: "authenticationTab"
            text: qsTr("Authentication")
            font.pointSize: Style.bodyPointSize
            font.capitalization: Font.MixedCase
            Material.foreground: Style.accent
            Material.accent: Style.accent
        }
        TabButton {
            id: digitalSignatureTab
            objectName: "digitalSignatureTab"
            text: qsTr("Digital Signature")
            font.pointSize: Style.bodyPointSize
            font.capitalization: Font.MixedCase
            Material.foreground: Style.accent
            Material.accent: Style.accent
        }
        TabButton {
            id: keyManagementTab
            objectName: "keyManagementTab"
            text: qsTr("Key Management")
            font.pointSize: Style.bodyPointSize
            font.capitalization: Font.MixedCase
            Material.foreground: Style.accent
            Material.accent: Style.accent
        }
        TabButton {
            id: cardAuthenticationTab
            objectName: "cardAuthenticationTab"
            // a quarter of the bar like the others, more where its text needs it
            width: Math.max((tabBar.width - 3 * tabBar.spacing) / 4, implicitWidth)
            text: qsTr("Card Authentication")
            font.pointSize: Style.bodyPointSize
            font.capitalization: Font.MixedCase
            Material.foreground: Style.accent
            Material.accent: Style.accent
        }
    }

    StackLayout {
        id: stackLayout
        objectName: "stackLayout"
        y: 140
        width: 750
        height: 170
        currentIndex: tabBar.currentIndex

        PivCert9a {
            id: pivCert9a
        }
        PivCert9c {
            id: pivCert9c
        }
        PivCert9d {
            id: pivCert9d
        }
        PivCert9e {
            id: pivCert9e
        }
    }

    Button {
        id: backButton
        objectName: "backButton"
        x: 31
        // below the slot's lines when a long name has made them longer
        y: Math.max(296, stackLayout.y + [pivCert9a, pivCert9c, pivCert9d, pivCert9e][tabBar.currentIndex].form.contentBottom + 8)
        width: Math.max(55, implicitWidth)
        height: 31
        flat: true
        text: qsTr("< Back")
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.text
    }
}
