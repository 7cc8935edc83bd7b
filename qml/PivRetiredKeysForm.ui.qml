import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// The key's retired key-management slots that hold a certificate, one line each (old
// decryption keys kept on the key), and the way to add one.
Page {
    id: pivRetiredKeysForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.rowPointSize
    font.preferShaping: true

    property alias backButton: backButton
    property alias addButton: addButton
    property alias slotList: slotList
    property alias emptyText: emptyText

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        height: 42
        text: qsTr("Retired keys")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            height: 26
            text: qsTr("Home/PIV/Certificates/Retired keys")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        id: emptyText
        objectName: "emptyText"
        x: 37
        y: 110
        width: addButton.x - x - 16
        wrapMode: Text.WordWrap
        text: qsTr("No retired key on this key holds a certificate.")
        visible: slotList.count === 0
        color: Style.text
    }

    // One line a retired slot: its name, and the subject and expiry of its certificate.
    ListView {
        id: slotList
        objectName: "slotList"
        x: 31
        y: 100
        width: addButton.x - x - 16
        height: 190
        clip: true
        spacing: 2
        keyNavigationEnabled: true
        activeFocusOnTab: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: title.text
        // Always shown when not every line fits, so that no retired key goes unseen.
        ScrollBar.vertical: ScrollBar {
            policy: slotList.contentHeight > slotList.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            // Read out as the retired keys' scroll bar.
            Accessible.name: title.text
        }
    }

    KeyButton {
        id: addButton
        objectName: "addButton"
        x: 722 - width
        y: 100
        width: Math.max(190, implicitWidth)
        height: 48
        text: qsTr("Add a retired key")
        font.family: "Open Sans"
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
}
