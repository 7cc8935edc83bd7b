import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "KeyboardFocus.js" as KeyboardFocus

// Why no key is shown: what the smart-card service, its readers and the key's FIDO2
// device show, and the fix for each finding. Looks once when opened and again on "Look again".
Popup {
    id: connectionDoctor
    objectName: "connectionDoctor"
    x: 25
    y: -20
    width: 700
    height: 390
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    focus: true
    // Close has the keyboard focus, with its ring, while it is open.
    onOpened: KeyboardFocus.give(closeButton)
    font.family: "Open Sans"

    property var findings: []
    property alias findingsRepeater: findingsRepeater

    function look() {
        console.debug("connection doctor looking")
        findings = qmlCppBridge.diagnoseConnection()
    }

    onAboutToShow: look()

    Label {
        objectName: "doctorTitle"
        text: qsTr("Why is my key not found?")
        font.pointSize: Style.headingPointSize
        color: Style.accent
    }

    ScrollView {
        x: 0
        y: 40
        width: 660
        height: 250
        clip: true

        Column {
            width: 640
            spacing: 12
            Repeater {
                id: findingsRepeater
                objectName: "doctorFindings"
                model: connectionDoctor.findings
                delegate: Column {
                    objectName: "finding_" + modelData.kind
                    width: 640
                    spacing: 4
                    Label {
                        objectName: "findingTitle"
                        textFormat: Text.PlainText
                        width: 640
                        text: modelData.title
                        wrapMode: Text.WordWrap
                        font.pointSize: Style.rowPointSize
                        font.bold: true
                        color: modelData.kind === "keyAnswers" ? Style.accent : Style.dangerText
                    }
                    TextEdit {
                        objectName: "findingFix"
                        textFormat: TextEdit.PlainText
                        width: 640
                        text: modelData.fix
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        font.family: "Open Sans"
                        font.pointSize: Style.controlPointSize
                        color: Style.text
                    }
                }
            }
        }
    }

    Button {
        objectName: "doctorLookAgainButton"
        x: 460
        y: 304
        width: 100
        height: 44
        flat: true
        text: qsTr("Look again")
        font.capitalization: Font.MixedCase
        onClicked: connectionDoctor.look()
    }
    Button {
        id: closeButton
        objectName: "doctorCloseButton"
        x: 566
        y: 304
        width: 94
        height: 44
        text: qsTr("Close")
        highlighted: true
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        onClicked: connectionDoctor.close()
    }
}
