import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// Authenticator details page: what the key's FIDO2 authenticator says of itself, one line
// per fact, the name on the left and the key's answer on the right.
Page {
    id: fido2InfoForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.bodyPointSize
    font.preferShaping: true

    property alias backButton: backButton
    property alias infoText: infoText
    // [name, object name of the value, value] per line, filled by the behaviour.
    property var rows: []

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("Authenticator")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            text: qsTr("Home/FIDO2/Details")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    // Shown instead of the lines when the authenticator did not answer.
    Label {
        id: infoText
        objectName: "infoText"
        x: 150
        y: 170
        width: 450
        height: 19
        visible: false
        font.pointSize: Style.bodyPointSize
        color: Style.text
        horizontalAlignment: Text.AlignHCenter
    }

    // The rows, above "< Back"; when they do not all fit they scroll (the wheel, the scroll
    // bar, or the arrow and page keys once Tab has reached them).
    Flickable {
        id: infoView
        objectName: "infoView"
        x: 100
        // clear of the breadcrumb, with the focus ring around it
        y: 90
        width: 640
        height: backButton.y - 8 - y
        contentWidth: width
        contentHeight: infoRows.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        readonly property bool scrolls: contentHeight > height
        activeFocusOnTab: scrolls
        Accessible.role: Accessible.Pane
        Accessible.name: title.text
        ScrollBar.vertical: ScrollBar {
            id: infoScrollBar
            policy: infoView.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            Accessible.name: title.text
        }
        Keys.onUpPressed: infoScrollBar.decrease()
        Keys.onDownPressed: infoScrollBar.increase()
        Keys.onPressed: {
            if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
                var page = infoView.height / infoView.contentHeight
                var position = infoScrollBar.position + (event.key === Qt.Key_PageUp ? -page : page)
                infoScrollBar.position = Math.max(0, Math.min(1 - infoScrollBar.size, position))
                event.accepted = true
            }
        }

        Column {
            id: infoRows
            objectName: "infoRows"
            x: 10
            spacing: 0

            Repeater {
                model: fido2InfoForm.rows

                Row {
                    spacing: 20

                    Label {
                        width: 200
                        text: modelData[0]
                        font.pointSize: Style.bodyPointSize
                        color: Style.text
                        horizontalAlignment: Text.AlignRight
                    }
                    Label {
                        objectName: modelData[1]
                        textFormat: Text.PlainText
                        width: 400
                        text: modelData[2]
                        font.pointSize: Style.bodyPointSize
                        color: Style.accent
                        elide: Text.ElideRight
                    }
                }
            }
        }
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
