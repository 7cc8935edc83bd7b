import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "TextFill.js" as TextFill

// Passkeys page: the FIDO2 PIN asked once, then the passkeys on the key, one line each with
// its site, user, name and credential id, and the way to delete one.
Page {
    id: fido2PasskeysForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.bodyPointSize
    font.preferShaping: true

    property alias backButton: backButton
    property alias stateText: stateText
    property alias pinTitle: pinTitle
    property alias pinField: pinField
    property alias unlockButton: unlockButton
    property alias passkeyList: passkeyList
    property alias passkeysMessage: passkeysMessage
    property alias deleteConfirm: deleteConfirm
    property alias deleteConfirmText: deleteConfirmText
    property alias deleteCancelButton: deleteCancelButton
    property alias deleteConfirmButton: deleteConfirmButton
    // The delete button of a line was pressed; `passkey` is that line's map.
    signal deleteRequested(var passkey)

    // A name from the key in its column: cut short with "…" when it does not fit, and then
    // shown whole in a tooltip while the pointer is over it.
    component PasskeyName: Label {
        id: passkeyName
        textFormat: Text.PlainText
        height: 29
        font.pointSize: Style.controlPointSize
        color: Style.text
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter

        HoverHandler { id: pointerOver }
        ToolTip {
            objectName: passkeyName.objectName + "ToolTip"
            y: passkeyName.height
            margins: 8
            text: passkeyName.text
            visible: passkeyName.truncated && pointerOver.hovered
            contentItem: Label {
                text: passkeyName.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pointSize: Style.controlPointSize
                color: Material.toolTipTextColor
            }
        }
    }

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("Passkeys")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            text: qsTr("Home/FIDO2/Passkeys")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        id: stateText
        objectName: "stateText"
        x: 31
        y: 94
        width: 671
        height: 17
        text: ""
        font.pointSize: Style.bodyPointSize
        color: Style.text
    }

    Label {
        id: pinTitle
        objectName: "pinTitle"
        x: 31
        y: 132
        width: 125
        height: 17
        text: qsTr("FIDO2 PIN")
        font.pointSize: Style.bodyPointSize
        color: Style.text
        horizontalAlignment: Text.AlignRight
    }

    SecretField {
        id: pinField
        objectName: "pinField"
        accessibleName: qsTr("FIDO2 PIN")
        x: 173
        y: 118
        width: 529
        height: 44
        placeholderText: qsTr("FIDO2 PIN")
        maximumLength: 64   // one more than a FIDO2 PIN, refused with a message rather than cut
        font.pointSize: Style.bodyPointSize
    }

    Button {
        id: unlockButton
        objectName: "unlockButton"
        x: 595
        y: 289
        width: 107
        height: 44
        text: qsTr("Show")
        highlighted: true
        flat: false
        visible: pinField.visible
        enabled: pinField.visible && pinField.length >= 4
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
    }

    ListView {
        id: passkeyList
        objectName: "passkeyList"
        x: 31
        y: 118
        width: 690
        height: 172
        visible: false
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Always shown when not every line fits, so that no passkey goes unseen.
        ScrollBar.vertical: ScrollBar {
            policy: passkeyList.contentHeight > passkeyList.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            // Read out as the passkeys' scroll bar.
            Accessible.name: title.text
        }

        header: Row {
            height: 22
            spacing: 5
            Repeater {
                model: [[qsTr("Site"), 195], [qsTr("User"), 165], [qsTr("Name"), 145], [qsTr("ID"), 95]]
                Label {
                    width: modelData[1]
                    text: modelData[0]
                    font.pointSize: Style.controlPointSize
                    color: Style.accent
                }
            }
        }

        delegate: Item {
            objectName: "passkey" + index
            width: passkeyList.width - 12
            height: modelData.protection ? 44 : 30
            // The whole names, however short their columns cut them.
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.displayName !== ""
                             ? TextFill.fill(qsTr("Passkey for %1, user %2, name %3"), modelData.rpId, modelData.userName, modelData.displayName)
                             : TextFill.fill(qsTr("Passkey for %1, user %2"), modelData.rpId, modelData.userName)

            Rectangle {
                width: parent.width
                height: 1
                color: Style.separator
            }

            Row {
                y: 1
                height: 29
                spacing: 5

                PasskeyName {
                    objectName: "site"
                    width: 195
                    text: modelData.rpId
                }
                PasskeyName {
                    objectName: "user"
                    width: 165
                    text: modelData.userName
                }
                PasskeyName {
                    objectName: "name"
                    width: 145
                    text: modelData.displayName
                }
                Label {
                    objectName: "shortId"
                    width: 95
                    height: 29
                    text: modelData.shortId
                    font.pointSize: Style.smallPointSize
                    color: Style.text
                    verticalAlignment: Text.AlignVCenter
                }
                Button {
                    objectName: "deleteButton"
                    width: 60
                    height: 29
                    flat: true
                    text: qsTr("Delete")
                    Accessible.name: TextFill.fill(qsTr("Delete passkey for %1, user %2"), modelData.rpId, modelData.userName)
                    font.pointSize: Style.smallPointSize
                    font.capitalization: Font.MixedCase
                    Material.foreground: Style.dangerText
                    onClicked: fido2PasskeysForm.deleteRequested(modelData)
                }
            }

            // What the passkey asks before it is used, under its site.
            Label {
                objectName: "protection"
                y: 27
                width: 400
                height: 15
                visible: text !== ""
                text: modelData.protection
                font.pointSize: Style.smallPointSize
                color: Style.accent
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

    MessagePopup {
        id: passkeysMessage
        objectName: "passkeysMessage"
    }


    Popup {
        id: deleteConfirm
        objectName: "deleteConfirm"
        x: 100
        y: 25
        width: 500
        modal: true
        focus: true
        padding: 20
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        Column {
            spacing: 16

            Label {
                id: deleteConfirmText
                objectName: "deleteConfirmText"
                textFormat: Text.PlainText
                width: 460
                font.pointSize: Style.questionPointSize
                color: Style.text
                wrapMode: Text.Wrap
            }

            Row {
                x: 460 - width
                spacing: 16

                Button {
                    id: deleteCancelButton
                    objectName: "deleteCancelButton"
                    width: 107
                    height: 44
                    text: qsTr("Cancel")
                    font.capitalization: Font.MixedCase
                }

                Button {
                    id: deleteConfirmButton
                    objectName: "deleteConfirmButton"
                    width: 107
                    height: 44
                    text: qsTr("Delete")
                    highlighted: true
                    font.capitalization: Font.MixedCase
                    Material.background: Style.danger
                }
            }
        }
    }
}
