import QtQuick 2.15
import QtQuick.Controls 2.15

// What each certificate slot page does on its slot's form: shows the certificate the
// bridge holds for the slot, and imports, exports, deletes or generates it. Changes to
// the key wait for the management key in the form's dialog.
Item {
    id: slotPage
    width: 750
    height: 165

    // The slot's key reference (0x9A, 0x9C, 0x9D, 0x9E) and its tag in log lines.
    property int keyId
    property string tag
    property PivCertSlotForm form
    // The button whose action Ok carries out; null after Cancel or a success.
    property var buttonContext

    // "expires in 12 days", "expired on 3-5-2026"; empty when the certificate is not near its end.
    property string expiryMark: ""

    // The slot's certificate on the key was imported, deleted or generated.
    signal certificateChangedOnKey()

    readonly property int keyLength: 48

    function showCertificate() {
        console.debug("cert changed notification (" + tag + ")")
        if (qmlCppBridge.isCertValid(keyId)) {
            form.line1Text.text = "Subject:    " + qmlCppBridge.getCertSubjectName(keyId)
            form.line2Text.text = "Issuer:       " + qmlCppBridge.getCertIssuerName(keyId)
            form.line3Text.text = "Expiry:      " + qmlCppBridge.getCertExpiryDate(keyId)
        } else {
            form.line1Text.text = ""
            form.line2Text.text = "No certificate loaded"
            form.line3Text.text = ""
        }
        expiryMark = qmlCppBridge.getCertExpiryMark(keyId)
        detailsButton.enabled = qmlCppBridge.isCertValid(keyId)
    }

    function openDetails() {
        console.debug("detailsButton clicked")
        var view = slotPage.parent
        while (view && !view.StackView.view)
            view = view.parent
        view.StackView.view.push(Qt.resolvedUrl("PivCertDetails.qml"), { keyId: keyId, slotTitle: form.slotTitle })
    }

    Label {
        objectName: "expiryMarkText"
        x: 37
        y: 141
        width: 378
        height: 14
        text: slotPage.expiryMark
        visible: text !== ""
        font.family: "Open Sans"
        font.pointSize: 11
        font.bold: true
        color: "#e2183d"
    }

    Button {
        id: detailsButton
        objectName: "detailsButton"
        x: 425
        y: 117
        width: 95
        height: 48
        flat: true
        enabled: false
        text: "Details"
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        onClicked: slotPage.openDetails()
    }

    // The file chosen in the import dialog: read into the slot's cache, then ask for the
    // key to write it.
    function importFromFile(fileUrl) {
        console.debug("fileUrl: " + fileUrl)
        if (qmlCppBridge.loadX509CertFile(fileUrl, keyId) === 0) {
            console.debug("certfile loaded")
            askForKey(form.importButton)
        } else {
            console.debug("certfile load failed")
            form.certificateFileReadError.open()
        }
    }

    // The file chosen in the export dialog receives the cached certificate.
    function exportToFile(fileUrl) {
        if (qmlCppBridge.saveX509CertFile(fileUrl, keyId) === 0) {
            console.debug("write success")
        } else {
            console.debug("write failed")
            form.certificateFileWriteError.open()
        }
    }

    // The file dialogs are made on first use.
    function fileDialog(loader) {
        loader.active = true
        return loader.item
    }

    function askForKey(button) {
        buttonContext = button
        form.mgmtKeyDialog.open()
    }

    function useDefaultToggled() {
        if (form.useDefaultCheckBox.checked) {
            form.mgmtkey.text = ""
            form.mgmtkey.enabled = false
            form.mgmtkey.placeholderText = "Default Key"
            form.okButton.enabled = true
        } else {
            form.mgmtkey.enabled = true
            form.mgmtkey.placeholderText = "PIV Management Key"
            form.okButton.enabled = false
        }
    }

    function keyTextChanged() {
        form.okButton.enabled = form.mgmtkey.text.length === keyLength
    }

    function cancel() {
        form.mgmtKeyDialog.close()
        buttonContext = null
    }

    // The dialog closes only when the key accepted the change; after a failure it stays
    // open under the error, as typed, so that Ok can be tried again.
    function changeDone(slotHoldsCertificate) {
        form.mgmtKeyDialog.close()
        buttonContext = null
        form.deleteButton.enabled = slotHoldsCertificate
        form.exportButton.enabled = slotHoldsCertificate
        certificateChangedOnKey()
    }

    function ok() {
        console.debug("ok clicked")
        var useDefault = form.useDefaultCheckBox.checked
        if (form.mgmtkey.text.length !== keyLength && !useDefault) {
            form.popupMgmtKeyError.open()
            return
        }
        var key = useDefault ? buildSettings.defaultManagementKey : form.mgmtkey.text
        if (buttonContext === form.importButton) {
            if (qmlCppBridge.authenticateAndImportX509Cert(key, keyId) === 0) {
                changeDone(true)
            } else {
                console.debug("cert import error")
                form.certificateImportError.open()
            }
        } else if (buttonContext === form.deleteButton) {
            if (qmlCppBridge.deletePivCert(key, keyId) === 0) {
                changeDone(false)
            } else {
                console.debug("cert delete error")
                form.certificateDeleteError.open()
            }
        } else if (buttonContext === form.generateButton) {
            if (qmlCppBridge.generatePivCert(key, keyId) === 0) {
                changeDone(true)
            } else {
                console.debug("cert generate error")
                form.certificateGenerateError.open()
            }
        }
    }

    Component.onCompleted: {
        form.importButton.clicked.connect(function () {
            console.debug("importButton clicked")
            fileDialog(form.certFileDialogLoader).open()
        })
        form.exportButton.clicked.connect(function () { fileDialog(form.certFileExportDialogLoader).open() })
        form.deleteButton.clicked.connect(function () {
            console.debug("deleteButton clicked")
            askForKey(form.deleteButton)
        })
        form.generateButton.clicked.connect(function () {
            console.debug("generateButton clicked")
            askForKey(form.generateButton)
        })
        form.certFileDialogLoader.loaded.connect(function () {
            form.certFileDialog.accepted.connect(function () { importFromFile(form.certFileDialog.fileUrl) })
            form.certFileDialog.rejected.connect(function () { console.debug("file selection cancelled") })
        })
        form.certFileExportDialogLoader.loaded.connect(function () {
            form.certFileExportDialog.accepted.connect(function () { exportToFile(form.certFileExportDialog.fileUrl) })
        })
        form.useDefaultCheckBox.checkedChanged.connect(useDefaultToggled)
        form.mgmtkey.textChanged.connect(keyTextChanged)
        form.cancelButton.clicked.connect(cancel)
        form.okButton.clicked.connect(ok)

        console.debug("initialize (" + tag + ")")
        if (qmlCppBridge.checkAndLoadCert(keyId) === 0) {
            form.exportButton.enabled = true
            form.deleteButton.enabled = true
        }
    }
}
