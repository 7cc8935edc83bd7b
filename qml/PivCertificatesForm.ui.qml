import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// Certificates of the key's four PIV slots: one tab per slot, each tab a slot page, the
// slots from the slot table. The slots' dialogs are here once, shared by the slot pages;
// the retired slots are a page of their own.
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
    property alias slotPages: slotPages
    property alias slotDialogs: slotDialogs
    property alias retiredKeysButton: retiredKeysButton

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

        Repeater {
            model: qmlCppBridge.pivSlots.main
            TabButton {
                objectName: model.tabKey + "Tab"
                // a quarter of the bar like the others, the last more where its text needs it
                width: index === tabBar.count - 1 ? Math.max((tabBar.width - 3 * tabBar.spacing) / 4, implicitWidth)
                                                  : undefined
                text: model.tabName
                font.pointSize: Style.bodyPointSize
                font.capitalization: Font.MixedCase
                Material.foreground: Style.accent
                Material.accent: Style.accent
            }
        }
    }

    StackLayout {
        id: stackLayout
        objectName: "stackLayout"
        y: 140
        width: 750
        height: 170
        currentIndex: tabBar.currentIndex

        Repeater {
            id: slotPages
            model: qmlCppBridge.pivSlots.main
            PivCertSlotPage {
                keyId: model.keyRef
                tag: model.slotId
                slotName: model.tabName
                title: model.title
                dialogs: slotDialogs
            }
        }
    }

    // Where a slot's form is, so that its dialogs show where they always have.
    PivSlotDialogs {
        id: slotDialogs
        objectName: "slotDialogs"
        y: stackLayout.y
    }

    Button {
        id: backButton
        objectName: "backButton"
        x: 31
        // below the slot's lines when a long name has made them longer
        y: Math.max(296, stackLayout.y + (slotPages.itemAt(tabBar.currentIndex) ? slotPages.itemAt(tabBar.currentIndex).form.contentBottom : 0) + 8)
        width: Math.max(55, implicitWidth)
        height: 31
        flat: true
        text: qsTr("< Back")
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.text
    }

    // The retired key-management slots: their own page.
    Button {
        id: retiredKeysButton
        objectName: "retiredKeysButton"
        x: 719 - width
        y: backButton.y
        width: Math.max(55, implicitWidth)
        height: 31
        flat: true
        text: qsTr("Retired keys\u2026")
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.text
        Accessible.name: qsTr("Retired keys")
    }
}
