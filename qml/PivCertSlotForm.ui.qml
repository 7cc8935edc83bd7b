import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Dialogs 1.2

// One PIV slot's certificate: subject, issuer and expiry, the four actions and the
// slot's key's own (certificate request, SSH key), the management-key dialog (which names
// the action it confirms, and for a generation asks the PIN and the algorithm), the
// request dialog, the file dialogs, the question before an export replaces a file, the
// busy message of card work and the messages. The four slot forms differ only in their
// title.
Item {
    id: pivCertSlotForm
    width: 750
    height: 165

    property string slotTitle
    // Where the certificate's lines end, for what the page puts below them.
    readonly property real contentBottom: certificateLines.y + certificateLines.height

    property alias slotTitleText: slotTitleText
    property alias line1Text: line1Text
    property alias line2Text: line2Text
    property alias line3Text: line3Text
    property alias deleteButton: deleteButton
    property alias exportButton: exportButton
    property alias generateButton: generateButton
    property alias importButton: importButton
    property alias mgmtKeyDialog: mgmtKeyDialog
    property alias mgmtKeyAction: mgmtKeyAction
    property alias generationBusy: generationBusy
    property alias generationBusyText: generationBusyText
    property alias generationFields: generationFields
    property alias pinField: pinField
    property alias algorithmBox: algorithmBox
    property alias requestButton: requestButton
    property alias sshKeyButton: sshKeyButton
    property alias requestDialog: requestDialog
    property alias requestFileDialogLoader: requestFileDialogLoader
    property alias requestFileDialog: requestFileDialogLoader.item
    property alias onComputerQuestion: onComputerQuestion
    property alias keyMismatchQuestion: keyMismatchQuestion
    property alias slotMessage: slotMessage
    // The slot's key wants the PIN (all slots but 9E).
    property bool slotNeedsPin: true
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

    Label {
        id: slotTitleText
        objectName: "slotTitleText"
        x: 37
        y: 28
        width: 130
        height: 14
        text: pivCertSlotForm.slotTitle
        font.family: "Open Sans"
        font.pixelSize: Style.sectionPixelSize
        color: Style.accent
    }

    // The certificate's subject, issuer and expiry, one under another; a long name wraps
    // short of the buttons.
    Column {
        id: certificateLines
        objectName: "certificateLines"
        x: 37
        y: 69
        width: 480
        spacing: 4

        Label {
            id: line1Text
            objectName: "line1Text"
            textFormat: Text.PlainText
            text: ""
            font.family: "Open Sans"
            font.pointSize: Style.rowPointSize
            color: Style.text
            width: certificateLines.width
            wrapMode: Text.Wrap
        }

        Label {
            id: line2Text
            objectName: "line2Text"
            textFormat: Text.PlainText
            text: qsTr("No certificate loaded")
            font.family: "Open Sans"
            font.pointSize: Style.rowPointSize
            color: Style.text
            width: certificateLines.width
            wrapMode: Text.Wrap
        }

        Label {
            id: line3Text
            objectName: "line3Text"
            textFormat: Text.PlainText
            text: ""
            font.family: "Open Sans"
            font.pointSize: Style.rowPointSize
            color: Style.text
            width: certificateLines.width
            wrapMode: Text.Wrap
        }
    }

    KeyButton {
        id: deleteButton
        objectName: "deleteButton"
        x: 532
        y: 69
        width: 88
        height: 48
        text: qsTr("Delete")
        enabled: false
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Material.foreground: Style.textOnDanger
    }

    KeyButton {
        id: exportButton
        objectName: "exportButton"
        x: 634
        y: 69
        width: 88
        height: 48
        text: qsTr("Export")
        enabled: false
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Material.foreground: Style.textOnDanger
    }

    KeyButton {
        id: generateButton
        objectName: "generateButton"
        x: 532
        y: 117
        width: 88
        height: 48
        text: qsTr("Generate")
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Material.foreground: Style.textOnDanger
    }

    KeyButton {
        id: importButton
        objectName: "importButton"
        x: 634
        y: 117
        width: 88
        height: 48
        text: qsTr("Import")
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Material.background: Style.danger
        Material.foreground: Style.textOnDanger
    }

    // The slot's key's own actions, beside its title.
    Button {
        id: sshKeyButton
        objectName: "sshKeyButton"
        x: 525 - width
        y: 14
        width: Math.max(125, implicitWidth)
        height: 44
        flat: true
        text: qsTr("Copy SSH key")
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Accessible.name: qsTr("Copy SSH key")
    }

    Button {
        id: requestButton
        objectName: "requestButton"
        x: 532
        y: 14
        width: 190
        height: 44
        flat: true
        text: qsTr("Certificate request\u2026")
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Accessible.name: qsTr("Certificate request")
    }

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
                    visible: pivCertSlotForm.slotNeedsPin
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
                    visible: pivCertSlotForm.slotNeedsPin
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
        x: (pivCertSlotForm.width - width) / 2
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
        slotNeedsPin: pivCertSlotForm.slotNeedsPin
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
}
