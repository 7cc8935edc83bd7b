import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// What needs attention on the key, each item with a button to the page that fixes it.
Page {
    id: keyHealthForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.bodyPointSize
    font.preferShaping: true

    property var items: []
    // Said but not counted: a retired key's certificate past its end is kept on purpose.
    property var notes: []

    property alias backButton: backButton
    property alias checkAgainButton: checkAgainButton
    property alias itemRepeater: itemRepeater
    property alias nothingText: nothingText

    signal fixRequested(var item)

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("Key Health")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            width: 68
            height: 26
            text: qsTr("Home/Key Health")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        id: nothingText
        objectName: "nothingText"
        x: 37
        y: 110
        visible: keyHealthForm.items.length === 0
        text: qsTr("Nothing needs attention")
        font.pixelSize: Style.sectionPixelSize
        color: Style.accent
    }

    Column {
        x: 37
        y: keyHealthForm.items.length === 0 ? 140 : 100
        spacing: 2
        Repeater {
            id: itemRepeater
            objectName: "healthItems"
            model: keyHealthForm.items
            delegate: Item {
                objectName: "healthItem_" + modelData.kind + (modelData.keyId ? "_" + modelData.keyId.toString(16) : "")
                width: 680
                // Two lines where a certificate's key is named and the line is full.
                height: Math.max(34, itemText.y + itemText.height + 6)
                Rectangle {
                    x: 0
                    y: 12
                    width: 10
                    height: 10
                    radius: 5
                    color: Style.dangerText
                }
                Label {
                    id: itemText
                    objectName: "healthItemText"
                    textFormat: Text.PlainText
                    x: 20
                    y: 8
                    width: 520
                    // A certificate's item names its key: " (ECC P-256 key, made here on the card)"
                    text: modelData.text + (modelData.keyNote || "")
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pointSize: Style.rowPointSize
                    color: Style.text
                }
                Button {
                    objectName: "healthItemFix"
                    x: 560
                    y: 0
                    width: 110
                    height: 34
                    flat: true
                    text: qsTr("Fix it")
                    font.capitalization: Font.MixedCase
                    Material.foreground: Style.dangerText
                    onClicked: keyHealthForm.fixRequested(modelData)
                }
            }
        }
        Repeater {
            objectName: "healthNotes"
            model: keyHealthForm.notes
            delegate: Label {
                objectName: "healthNote_" + modelData.keyId.toString(16)
                textFormat: Text.PlainText
                x: 20
                width: 520
                topPadding: 8
                bottomPadding: 6
                text: modelData.text
                wrapMode: Text.WordWrap
                font.pointSize: Style.rowPointSize
                color: Style.text
            }
        }
    }

    Button {
        id: checkAgainButton
        objectName: "checkAgainButton"
        x: 702 - width
        y: 289
        width: Math.max(107, implicitWidth)
        height: 44
        text: qsTr("Check again")
        highlighted: true
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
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
