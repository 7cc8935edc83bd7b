import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Dialogs 1.2

// The dialogs of the certificate slots, once for all of them: the management-key dialog
// (which names the action it confirms, and for a generation asks the PIN and the
// algorithm), the request dialog, the file dialogs, the question before an export
// replaces a file, the busy message of card work and the messages. The slot page that
// opens one takes them first (`page`); what the person answers goes to that page.
// Placed where a slot's form is, so that they show where each slot's own did.
Item {
    id: slotDialogs
    width: 750
    height: 165

    // The slot page (PivCertSlotPage) the dialogs act for.
    property Item page: null
    // The page's slot key wants the PIN (all slots but 9E).
    readonly property bool slotNeedsPin: page ? page.needsPin : true

    property alias mgmtKeyDialog: mgmtKeyDialog
    property alias mgmtKeyAction: mgmtKeyAction
    property alias generationBusy: generationBusy
    property alias generationBusyText: generationBusyText
    property alias generationFields: generationFields
    property alias pinField: pinField
    property alias algorithmBox: algorithmBox
    property alias requestDialog: requestDialog
    property alias requestFileDialogLoader: requestFileDialogLoader
    property alias requestFileDialog: requestFileDialogLoader.item
    property alias onComputerQuestion: onComputerQuestion
    property alias keyMismatchQuestion: keyMismatchQuestion
    property alias slotMessage: slotMessage
    property alias certificateKeyMismatchError: certificateKeyMismatchError
    property alias mgmtkey: mgmtKey
    property alias useDefaultCheckBox: useDefaultCheckBox
    property alias cancelButton: cancelButton
    property alias okButton: okButton
    property alias popupMgmtKeyError: popupMgmtKeyError
    property alias certificateFileReadError: certificateFileReadError
    property alias certificateFileWriteError: certificateFileWriteError
    property alias exportFileQuestion: exportFileQuestion
    property alias certificateImportError: certificateImportError
    property alias certificateDeleteError: certificateDeleteError
    property alias certificateGenerateError: certificateGenerateError
    property alias certFileDialogLoader: certFileDialogLoader
    property alias certFileExportDialogLoader: certFileExportDialogLoader
    property alias certFileDialog: certFileDialogLoader.item
    property alias certFileExportDialog: certFileExportDialogLoader.item

    Popup {
        id: mgmtKeyDialog
        objectName: "mgmtKeyDialog"
        x: 50
        // A generation asks more: the dialog starts higher to stay in the window.
        y: generationFields.visible ? -150 : -100
        width: 650
        height: 175 + mgmtKeyFields.y + (generationFields.visible ? generationFields.height : 0)
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle {
            color: Style.page
        }

        // What Ok will do to which slot.
        Label {
            id: mgmtKeyAction
            objectName: "mgmtKeyAction"
            textFormat: Text.PlainText
            x: 10
            y: 10
            width: 610
            wrapMode: Text.WordWrap
            font.family: "Open Sans"
            font.pointSize: Style.messagePointSize
            font.bold: true
            color: Style.text
        }

        Item {
            id: mgmtKeyFields
            y: mgmtKeyAction.text === "" ? 0 : mgmtKeyAction.height + 14
            width: 650
            height: 175 + (generationFields.visible ? generationFields.height : 0)

            Label {
                id: mgmtKeyHeading
                objectName: "mgmtKeyHeading"
                x: 10
                y: 10
                width: 232
                height: 24
                text: qsTr("Please enter the management key")
                font.family: "Open Sans"
                font.pointSize: Style.messagePointSize
                color: Style.text
            }

            Label {
                id: mgmtKeyLabel
                objectName: "mgmtKeyLabel"
                x: 10
                y: 60
                text: qsTr("Management key")
                font.family: "Open Sans"
                font.pointSize: Style.bodyPointSize
                color: Style.text
            }

            SecretField {
                id: mgmtKey
                objectName: "mgmtKey"
                accessibleDescription: qsTr("48 hexadecimal characters")
                x: Math.max(130, mgmtKeyLabel.x + mgmtKeyLabel.width + 10)
                y: 50
                width: 480 - x   // ends where it did when the caption needs more room
                font.pointSize: Style.bodyPointSize
                placeholderText: qsTr("PIV Management Key")
                maximumLength: 48
                validator: RegularExpressionValidator {
                    regularExpression: /[0-9A-Fa-f]+/
                }
                accessibleName: qsTr("Management key")
            }

            // A generation's own questions: the PIN (which lets the new key sign its
            // certificate) and the kind of key.
            Item {
                id: generationFields
                objectName: "generationFields"
                y: 100
                width: 650
                height: 100
                visible: false

                Label {
                    objectName: "pinLabel"
                    x: 10
                    y: 10
                    text: qsTr("PIN")
                    visible: slotDialogs.slotNeedsPin
                    font.family: "Open Sans"
                    font.pointSize: Style.bodyPointSize
                    color: Style.text
                }

                SecretField {
                    id: pinField
                    objectName: "pinField"
                    accessibleDescription: qsTr("6 to 8 digits")
                    x: 130
                    y: 0
                    width: 200
                    visible: slotDialogs.slotNeedsPin
                    font.pointSize: Style.bodyPointSize
                    placeholderText: qsTr("PIV PIN")
                    maximumLength: 8
                    accessibleName: qsTr("PIN")
                }

                Label {
                    objectName: "algorithmLabel"
                    x: 10
                    y: 60
                    text: qsTr("Key")
                    font.family: "Open Sans"
                    font.pointSize: Style.bodyPointSize
                    color: Style.text
                }

                ComboBox {
                    id: algorithmBox
                    objectName: "algorithmBox"
                    x: 130
                    y: 48
                    width: 200
                    font.pointSize: Style.bodyPointSize
                    textRole: "text"
                    model: [
                        { text: "RSA 2048", algorithm: 0x07 },
                        { text: "ECC P-256", algorithm: 0x11 },
                        { text: "ECC P-384", algorithm: 0x14 },
                    ]
                    Accessible.name: qsTr("Key algorithm")
                }

                Label {
                    objectName: "onCardNote"
                    x: 345
                    y: 60
                    width: 290
                    text: qsTr("made on the key: it never leaves it")
                    font.family: "Open Sans"
                    font.pointSize: Style.controlPointSize
                    color: Style.text
                }
            }

            CheckBox {
                id: useDefaultCheckBox
                objectName: "useDefaultCheckBox"
                x: 490
                y: 50
                text: qsTr("Use default")
                tristate: false
                checked: false
                font.pointSize: Style.bodyPointSize
                Accessible.name: qsTr("Use the default management key")
            }

            KeyButton {
                id: cancelButton
                objectName: "cancelButton"
                x: 528 - width
                y: 110 + (generationFields.visible ? generationFields.height : 0)
                width: Math.max(68, implicitWidth)
                height: 40
                flat: true
                text: qsTr("Cancel")
                font.family: "Open Sans"
                font.capitalization: Font.MixedCase
                Accessible.name: qsTr("Cancel")
                background: Rectangle {
                    color: cancelButton.down || cancelButton.hovered ? Style.buttonPressed : Style.page
                }
            }

            KeyButton {
                id: okButton
                objectName: "okButton"
                x: 540
                y: 110 + (generationFields.visible ? generationFields.height : 0)
                width: 68
                height: 40
                flat: true
                enabled: false
                text: qsTr("Ok")
                font.family: "Open Sans"
                font.capitalization: Font.MixedCase
                Accessible.name: qsTr("Ok")
                background: Rectangle {
                    color: okButton.down || okButton.hovered ? Style.buttonPressed : Style.page
                }
            }
        }
    }

    PivCertErrorPopup {
        id: popupMgmtKeyError
        objectName: "popupMgmtKeyError"
        text: qsTr("Management key is too short")
    }

    PivCertErrorPopup {
        id: certificateFileReadError
        objectName: "certificateFileReadError"
        text: qsTr("Error reading certificate file")
    }

    PivCertErrorPopup {
        id: certificateFileWriteError
        objectName: "certificateFileWriteError"
        text: qsTr("Error writing certificate file")
    }

    // Before an export replaces a file, or when a link may not be followed.
    ExportFileQuestion {
        id: exportFileQuestion
        objectName: "exportFileQuestion"
    }

    PivCertErrorPopup {
        id: certificateImportError
        objectName: "certificateImportError"
        text: qsTr("Error importing certificate to token")
    }

    PivCertErrorPopup {
        id: certificateDeleteError
        objectName: "certificateDeleteError"
        text: qsTr("Error deleting certificate on token")
    }

    PivCertErrorPopup {
        id: certificateGenerateError
        objectName: "certificateGenerateError"
        text: qsTr("Error generating certificate on token")
    }

    // Shown while card work runs: a key pair made and written, a request signed.
    Popup {
        id: generationBusy
        objectName: "generationBusy"
        x: (slotDialogs.width - width) / 2
        y: -50
        width: Math.max(500, busyRow.implicitWidth + 2 * padding)
        height: 100
        modal: true
        padding: 20
        closePolicy: Popup.NoAutoClose

        Row {
            id: busyRow
            spacing: 20
            BusyIndicator {
                objectName: "generationBusyIndicator"
                running: generationBusy.visible
                Accessible.name: qsTr("Working")
                width: 48
                height: 48
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                id: generationBusyText
                objectName: "generationBusyText"
                text: qsTr("Generating key pair and certificate")
                font.pointSize: Style.headingPointSize
                color: Style.text
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    PivCertErrorPopup {
        id: certificateKeyMismatchError
        objectName: "certificateKeyMismatchError"
        text: qsTr("Error generating certificate on token\nThe slot's certificate and key no longer match:\ngenerating again repairs it")
    }

    PivCertQuestion {
        id: onComputerQuestion
        objectName: "onComputerQuestion"
        text: qsTr("This key cannot make keys itself:\nmake the key on the computer instead?")
        confirmText: qsTr("Make it on the computer")
    }

    PivCertQuestion {
        id: keyMismatchQuestion
        objectName: "keyMismatchQuestion"
        confirmText: qsTr("Import anyway")
    }

    // What an action of the slot's key tells: copied, saved, refused.
    PivCertErrorPopup {
        id: slotMessage
        objectName: "slotMessage"
    }

    PivCertRequestDialog {
        id: requestDialog
        objectName: "requestDialog"
        slotNeedsPin: slotDialogs.slotNeedsPin
    }

    Loader {
        id: requestFileDialogLoader
        objectName: "requestFileDialogLoader"
        active: false
        sourceComponent: Component {
            FileDialog {
                objectName: "requestFileDialog"
                title: qsTr("Save the certificate request")
                folder: shortcuts.documents
                nameFilters: [qsTr("Certificate requests (*.csr)"), qsTr("All files (*)")]
                selectExisting: false
            }
        }
    }

    // The platform's file dialogs are made when first opened.
    Loader {
        id: certFileDialogLoader
        objectName: "certFileDialogLoader"
        active: false
        sourceComponent: Component {
            FileDialog {
                id: certFileDialog
                objectName: "certFileDialog"
                title: qsTr("Choose a certificate file")
                folder: shortcuts.documents
                nameFilters: [qsTr("x509 certificate files (*.crt)"), qsTr("All files (*)")]
                selectExisting: true
            }
        }
    }

    Loader {
        id: certFileExportDialogLoader
        objectName: "certFileExportDialogLoader"
        active: false
        sourceComponent: Component {
            FileDialog {
                id: certFileExportDialog
                objectName: "certFileExportDialog"
                title: qsTr("Select a certificate file")
                folder: shortcuts.documents
                nameFilters: [qsTr("x509 certificate files (*.crt)"), qsTr("All files (*)")]
                selectExisting: false
            }
        }
    }

    // What the person does in the dialogs goes to the page that opened them. (A popup's
    // "opened" is also its property: the handlers need a Connections.)
    Connections {
        enabled: slotDialogs.page !== null
        target: mgmtKeyDialog
        function onClosed() { slotDialogs.page.dialogClosed() }
    }
    Connections {
        enabled: slotDialogs.page !== null
        target: generationBusy
        function onOpened() { Qt.callLater(slotDialogs.page.startWork) }
    }
    Connections {
        enabled: slotDialogs.page !== null
        target: onComputerQuestion
        function onConfirmed() { slotDialogs.page.openBusy("computer", qsTr("Generating key pair and certificate")) }
    }
    Connections {
        enabled: slotDialogs.page !== null
        target: keyMismatchQuestion
        function onConfirmed() { slotDialogs.page.importConfirmed() }
    }
    Connections {
        enabled: slotDialogs.page !== null
        target: requestDialog
        function onAccepted() { slotDialogs.page.requestAccepted() }
    }
    Connections {
        enabled: slotDialogs.page !== null
        target: exportFileQuestion
        function onConfirmed() { slotDialogs.page.exportConfirmed() }
    }
    Connections {
        enabled: slotDialogs.page !== null
        target: useDefaultCheckBox
        function onCheckedChanged() { slotDialogs.page.useDefaultToggled() }
    }
    Connections {
        enabled: slotDialogs.page !== null
        target: mgmtKey
        function onTextChanged() { slotDialogs.page.keyTextChanged() }
        function onAccepted() { if (okButton.enabled) slotDialogs.page.ok() }
    }
    Connections {
        enabled: slotDialogs.page !== null
        target: cancelButton
        function onClicked() { slotDialogs.page.cancel() }
    }
    Connections {
        enabled: slotDialogs.page !== null
        target: okButton
        function onClicked() { slotDialogs.page.ok() }
    }
    Connections {
        enabled: slotDialogs.page !== null
        target: certFileDialogLoader.item
        function onAccepted() { slotDialogs.page.importFromFile(certFileDialogLoader.item.fileUrl) }
        function onRejected() { console.debug("file selection cancelled") }
    }
    Connections {
        enabled: slotDialogs.page !== null
        target: certFileExportDialogLoader.item
        function onAccepted() { slotDialogs.page.chooseExportFile(certFileExportDialogLoader.item.fileUrl) }
    }
    Connections {
        enabled: slotDialogs.page !== null
        target: requestFileDialogLoader.item
        function onAccepted() { slotDialogs.page.chooseRequestFile(requestFileDialogLoader.item.fileUrl) }
    }
}
