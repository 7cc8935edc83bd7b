import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Dialogs 1.2

// One PIV slot's certificate: subject, issuer and expiry, the four actions, the
// management-key dialog (which names the action it confirms), the file dialogs, the
// question before an export replaces a file, the generation's busy message and the error
// messages. The four slot forms differ only in
// their title.
Item {
    id: pivCertSlotForm
    width: 750
    height: 165

    property string slotTitle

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
        font.pixelSize: 15
        color: "#055b86"
    }

    Label {
        id: line1Text
        objectName: "line1Text"
        textFormat: Text.PlainText
        x: 37
        y: 69
        width: 378
        height: 14
        text: ""
        font.family: "Open Sans"
        font.pointSize: 11
        color: "#666666"
    }

    Label {
        id: line2Text
        objectName: "line2Text"
        textFormat: Text.PlainText
        x: 37
        y: 93
        width: 378
        height: 14
        text: "No certificate loaded"
        font.family: "Open Sans"
        font.pointSize: 11
        color: "#666666"
    }

    Label {
        id: line3Text
        objectName: "line3Text"
        textFormat: Text.PlainText
        x: 37
        y: 117
        width: 378
        height: 14
        text: ""
        font.family: "Open Sans"
        font.pointSize: 11
        color: "#666666"
    }

    KeyButton {
        id: deleteButton
        objectName: "deleteButton"
        x: 532
        y: 69
        width: 88
        height: 48
        text: "Delete"
        enabled: false
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Material.background: "#e2183d"
    }

    KeyButton {
        id: exportButton
        objectName: "exportButton"
        x: 634
        y: 69
        width: 88
        height: 48
        text: "Export"
        enabled: false
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Material.background: "#e2183d"
    }

    KeyButton {
        id: generateButton
        objectName: "generateButton"
        x: 532
        y: 117
        width: 88
        height: 48
        text: "Generate"
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Material.background: "#e2183d"
    }

    KeyButton {
        id: importButton
        objectName: "importButton"
        x: 634
        y: 117
        width: 88
        height: 48
        text: "Import"
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        Material.background: "#e2183d"
    }

    Popup {
        id: mgmtKeyDialog
        objectName: "mgmtKeyDialog"
        x: 50
        y: -100
        width: 650
        height: 175 + mgmtKeyFields.y
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Rectangle {
            color: "#f1f2f2"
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
            font.pointSize: 12
            font.bold: true
            color: "#666666"
        }

        Item {
            id: mgmtKeyFields
            y: mgmtKeyAction.text === "" ? 0 : mgmtKeyAction.height + 14
            width: 650
            height: 175

            Label {
                id: mgmtKeyHeading
                objectName: "mgmtKeyHeading"
                x: 10
                y: 10
                width: 232
                height: 24
                text: "Please enter the management key"
                font.family: "Open Sans"
                font.pointSize: 12
                color: "#666666"
            }

            Label {
                id: mgmtKeyLabel
                objectName: "mgmtKeyLabel"
                x: 10
                y: 60
                text: "Management key"
                font.family: "Open Sans"
                font.pointSize: 10
                color: "#666666"
            }

            TextField {
                id: mgmtKey
                objectName: "mgmtKey"
                x: 130
                y: 50
                width: 350
                font.pointSize: 10
                color: "#666666"
                echoMode: TextInput.Password
                placeholderText: "PIV Management Key"
                maximumLength: 48
                validator: RegularExpressionValidator {
                    regularExpression: /[0-9A-Fa-f]+/
                }
            }

            CheckBox {
                id: useDefaultCheckBox
                objectName: "useDefaultCheckBox"
                x: 490
                y: 50
                text: "Use default"
                tristate: false
                checked: false
                font.pointSize: 10
            }

            KeyButton {
                id: cancelButton
                objectName: "cancelButton"
                x: 460
                y: 110
                width: 68
                height: 40
                flat: true
                text: "Cancel"
                font.family: "Open Sans"
                font.capitalization: Font.MixedCase
                background: Rectangle {
                    color: cancelButton.down || cancelButton.hovered ? "#c2c2c2" : "#f1f2f2"
                }
            }

            KeyButton {
                id: okButton
                objectName: "okButton"
                x: 540
                y: 110
                width: 68
                height: 40
                flat: true
                enabled: false
                text: "Ok"
                font.family: "Open Sans"
                font.capitalization: Font.MixedCase
                background: Rectangle {
                    color: okButton.down || okButton.hovered ? "#c2c2c2" : "#f1f2f2"
                }
            }
        }
    }

    PivCertErrorPopup {
        id: popupMgmtKeyError
        objectName: "popupMgmtKeyError"
        text: "Management key is too short"
    }

    PivCertErrorPopup {
        id: certificateFileReadError
        objectName: "certificateFileReadError"
        text: "Error reading certificate file"
    }

    PivCertErrorPopup {
        id: certificateFileWriteError
        objectName: "certificateFileWriteError"
        text: "Error writing certificate file"
    }

    // Before an export replaces a file, or when a link may not be followed.
    ExportFileQuestion {
        id: exportFileQuestion
        objectName: "exportFileQuestion"
    }

    PivCertErrorPopup {
        id: certificateImportError
        objectName: "certificateImportError"
        text: "Error importing certificate to token"
    }

    PivCertErrorPopup {
        id: certificateDeleteError
        objectName: "certificateDeleteError"
        text: "Error deleting certificate on token"
    }

    PivCertErrorPopup {
        id: certificateGenerateError
        objectName: "certificateGenerateError"
        text: "Error generating certificate on token"
    }

    // Shown while a key pair is made and written to the key.
    Popup {
        id: generationBusy
        objectName: "generationBusy"
        x: 125
        y: -50
        width: 500
        height: 100
        modal: true
        padding: 20
        closePolicy: Popup.NoAutoClose

        Row {
            spacing: 20
            BusyIndicator {
                objectName: "generationBusyIndicator"
                running: generationBusy.visible
                width: 48
                height: 48
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "generationBusyText"
                text: "Generating key pair and certificate"
                font.pointSize: 16
                color: "#666666"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    PivCertErrorPopup {
        id: certificateKeyMismatchError
        objectName: "certificateKeyMismatchError"
        text: "Error generating certificate on token\nThe slot's certificate and key no longer match:\ngenerating again repairs it"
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
                title: "Choose a certificate file"
                folder: shortcuts.documents
                nameFilters: ["x509 certificate files (*.crt)", "All files (*)"]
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
                title: "Select a certificate file"
                folder: shortcuts.documents
                nameFilters: ["x509 certificate files (*.crt)", "All files (*)"]
                selectExisting: false
            }
        }
    }
}
