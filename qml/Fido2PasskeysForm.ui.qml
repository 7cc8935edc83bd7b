import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// Passkeys page: the FIDO2 PIN asked once, then the passkeys on the key, one line each with
// its site, user, name and credential id, and the way to delete one.
Page {
    id: fido2PasskeysForm
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: 10
    font.preferShaping: true

    property alias backButton: backButton
    property alias stateText: stateText
    property alias pinTitle: pinTitle
    property alias pinField: pinField
    property alias unlockButton: unlockButton
    property alias passkeyList: passkeyList
    property alias passkeysMessage: passkeysMessage
    property alias passkeysMessageText: passkeysMessageText
    property alias deleteConfirm: deleteConfirm
    property alias deleteConfirmText: deleteConfirmText
    property alias deleteCancelButton: deleteCancelButton
    property alias deleteConfirmButton: deleteConfirmButton
    // The delete button of a line was pressed; `passkey` is that line's map.
    signal deleteRequested(var passkey)

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: "Passkeys"
        font.pointSize: 21
        color: "#055b86"

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            text: "Home/FIDO2/Passkeys"
            font.pointSize: 10
            color: "#666666"
        }
    }

    Label {
        id: stateText
        objectName: "stateText"
        x: 173
        y: 82
        width: 529
        height: 17
        text: ""
        font.pointSize: 10
        color: "#666666"
    }

    Label {
        id: pinTitle
        objectName: "pinTitle"
        x: 31
        y: 132
        width: 125
        height: 17
        text: "FIDO2 PIN"
        font.pointSize: 10
        color: "#666666"
        horizontalAlignment: Text.AlignRight
    }

    TextField {
        id: pinField
        objectName: "pinField"
        x: 173
        y: 118
        width: 529
        height: 44
        placeholderText: "FIDO2 PIN"
        echoMode: TextInput.Password
        maximumLength: 63
        font.pointSize: 10
    }

    Button {
        id: unlockButton
        objectName: "unlockButton"
        x: 595
        y: 289
        width: 107
        height: 44
        text: "Show"
        highlighted: true
        flat: false
        enabled: pinField.visible && pinField.length >= 4
        font.capitalization: Font.MixedCase
        Material.background: "#e2183d"
    }

    ListView {
        id: passkeyList
        objectName: "passkeyList"
        x: 31
        y: 110
        width: 690
        height: 176
        visible: false
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        header: Row {
            height: 22
            spacing: 5
            Repeater {
                model: [["Site", 200], ["User", 170], ["Name", 150], ["ID", 95]]
                Label {
                    width: modelData[1]
                    text: modelData[0]
                    font.pointSize: 9
                    color: "#055b86"
                }
            }
        }

        delegate: Item {
            objectName: "passkey" + index
            width: passkeyList.width
            height: 36

            Rectangle {
                width: parent.width
                height: 1
                color: "#d8d8d8"
            }

            Row {
                y: 1
                height: 35
                spacing: 5

                Label {
                    objectName: "site"
                    width: 200
                    height: 35
                    text: modelData.rpId
                    font.pointSize: 9
                    color: "#666666"
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
                Label {
                    objectName: "user"
                    width: 170
                    height: 35
                    text: modelData.userName
                    font.pointSize: 9
                    color: "#666666"
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
                Label {
                    objectName: "name"
                    width: 150
                    height: 35
                    text: modelData.displayName
                    font.pointSize: 9
                    color: "#666666"
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
                Label {
                    objectName: "shortId"
                    width: 95
                    height: 35
                    text: modelData.shortId
                    font.pointSize: 8
                    color: "#666666"
                    verticalAlignment: Text.AlignVCenter
                }
                Button {
                    objectName: "deleteButton"
                    width: 60
                    height: 35
                    flat: true
                    text: "Delete"
                    font.pointSize: 8
                    font.capitalization: Font.MixedCase
                    Material.foreground: "#e2183d"
                    onClicked: fido2PasskeysForm.deleteRequested(modelData)
                }
            }
        }
    }

    Button {
        id: backButton
        objectName: "backButton"
        x: 31
        y: 296
        width: 55
        height: 31
        flat: true
        text: "< Back"
        font.pointSize: 8
        font.capitalization: Font.MixedCase
        Material.foreground: "#666666"
    }

    Popup {
        id: passkeysMessage
        objectName: "passkeysMessage"
        x: 100
        y: 25
        width: 500
        height: 100
        modal: true
        padding: 20
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        Label {
            id: passkeysMessageText
            objectName: "passkeysMessageText"
            font.pointSize: 16
            color: "#666666"
        }
    }

    Popup {
        id: deleteConfirm
        objectName: "deleteConfirm"
        x: 100
        y: 25
        width: 500
        height: 190
        modal: true
        padding: 20
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        Label {
            id: deleteConfirmText
            objectName: "deleteConfirmText"
            width: 460
            font.pointSize: 14
            color: "#666666"
            wrapMode: Text.Wrap
        }

        Button {
            id: deleteCancelButton
            objectName: "deleteCancelButton"
            x: 230
            y: 106
            width: 107
            height: 44
            text: "Cancel"
            font.capitalization: Font.MixedCase
        }

        Button {
            id: deleteConfirmButton
            objectName: "deleteConfirmButton"
            x: 353
            y: 106
            width: 107
            height: 44
            text: "Delete"
            highlighted: true
            font.capitalization: Font.MixedCase
            Material.background: "#e2183d"
        }
    }
}
