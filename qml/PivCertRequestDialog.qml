import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// The subject of a certificate request for the slot's key, its alternative names and the
// PIN that lets the key sign it. "Make request" emits accepted; the slot page checks and
// carries it out, and shows a problem in `problem`.
Popup {
    id: requestDialog
    x: 50
    y: -200
    width: 650
    height: 330
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle {
        color: Style.page
    }

    property bool slotNeedsPin: true
    property alias heading: headingText.text
    property alias problem: problemText.text
    property alias commonName: commonNameEntry.text
    property alias organisation: organisationEntry.text
    property alias organisationalUnit: organisationalUnitEntry.text
    property alias country: countryEntry.text
    property alias email: emailEntry.text
    property alias altEmails: altEmailsEntry.text
    property alias altDns: altDnsEntry.text
    property alias pin: pinEntry.text
    signal accepted()

    // What the bridge takes as the request's subject.
    function subject() {
        return { commonName: commonName, organisation: organisation, organisationalUnit: organisationalUnit,
                 country: country, email: email, altEmails: altEmails, altDns: altDns }
    }

    Label {
        id: headingText
        objectName: "requestHeading"
        x: 20
        y: 14
        width: 610
        wrapMode: Text.WordWrap
        font.family: "Open Sans"
        font.pointSize: Style.messagePointSize
        font.bold: true
        color: Style.text
    }

    // One caption and its field.
    component Entry: Item {
        property alias caption: captionText.text
        property alias field: entryField
        property alias text: entryField.text
        property alias placeholder: entryField.placeholderText
        property alias echoMode: entryField.echoMode
        property alias maximumLength: entryField.maximumLength
        width: 300
        height: 44
        Label {
            id: captionText
            y: 14
            width: 110
            font.family: "Open Sans"
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
        SecretField {
            id: entryField
            echoMode: TextInput.Normal
            // only the PIN: the request's names stay for the next request
            secret: echoMode !== TextInput.Normal
            x: 112
            width: 185
            font.pointSize: Style.bodyPointSize
            accessibleName: captionText.text
        }
    }

    Grid {
        x: 20
        y: 40
        columns: 2
        columnSpacing: 10
        Entry { id: commonNameEntry; objectName: "commonNameEntry"; caption: qsTr("Common name"); placeholder: qsTr("required") }
        Entry { id: countryEntry; objectName: "countryEntry"; caption: qsTr("Country"); placeholder: qsTr("two letters"); maximumLength: 2 }
        Entry { id: organisationEntry; objectName: "organisationEntry"; caption: qsTr("Organisation") }
        Entry { id: emailEntry; objectName: "emailEntry"; caption: qsTr("E-mail") }
        Entry { id: organisationalUnitEntry; objectName: "organisationalUnitEntry"; caption: qsTr("Unit") }
        Entry {
            id: pinEntry
            objectName: "pinEntry"
            caption: qsTr("PIN")
            opacity: requestDialog.slotNeedsPin ? 1 : 0
            enabled: requestDialog.slotNeedsPin
            echoMode: TextInput.Password
            placeholder: qsTr("PIV PIN")
            maximumLength: 8
        }
    }

    Label {
        objectName: "altNamesHeading"
        x: 20
        y: 180
        text: qsTr("Other names (optional, separated by commas)")
        font.family: "Open Sans"
        font.pointSize: Style.bodyPointSize
        color: Style.accent
    }

    Grid {
        x: 20
        y: 200
        columns: 2
        columnSpacing: 10
        Entry { id: altEmailsEntry; objectName: "altEmailsEntry"; caption: qsTr("E-mail names") }
        Entry { id: altDnsEntry; objectName: "altDnsEntry"; caption: qsTr("DNS names") }
    }

    Label {
        id: problemText
        objectName: "requestProblem"
        x: 20
        y: 262
        width: 400
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        font.family: "Open Sans"
        font.pointSize: Style.bodyPointSize
        color: Style.dangerText
    }

    KeyButton {
        id: requestCancelButton
        objectName: "requestCancelButton"
        // ends where it did beside OK, growing to the left when its text needs more room
        x: 510 - width
        y: 272
        width: Math.max(80, implicitWidth)
        height: 44
        flat: true
        text: qsTr("Cancel")
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Accessible.name: qsTr("Cancel")
        background: Rectangle {
            color: requestCancelButton.down || requestCancelButton.hovered ? Style.buttonPressed : Style.page
        }
        onClicked: requestDialog.close()
    }

    KeyButton {
        id: requestOkButton
        objectName: "requestOkButton"
        x: 515
        y: 272
        width: 120
        height: 44
        flat: true
        enabled: requestDialog.commonName.trim() !== ""
        text: qsTr("Make request")
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Accessible.name: qsTr("Make request")
        background: Rectangle {
            color: requestOkButton.down || requestOkButton.hovered ? Style.buttonPressed : Style.page
        }
        onClicked: requestDialog.accepted()
    }

    // The fields, named for the page and the tests.
    readonly property var commonNameField: commonNameEntry.field
    readonly property var organisationField: organisationEntry.field
    readonly property var organisationalUnitField: organisationalUnitEntry.field
    readonly property var countryField: countryEntry.field
    readonly property var emailField: emailEntry.field
    readonly property var altEmailsField: altEmailsEntry.field
    readonly property var altDnsField: altDnsEntry.field
    readonly property var pinField: pinEntry.field
}
