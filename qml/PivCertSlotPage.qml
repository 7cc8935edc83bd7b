import QtQuick 2.15
import QtQuick.Controls 2.15
import "TextFill.js" as TextFill

// One certificate slot's page, any slot of the slot table: shows the certificate the
// bridge holds for the slot, and imports, exports, deletes or generates it; makes a
// certificate request for the slot's key and copies its SSH line. Changes to the key wait
// for the management key in the shared dialog. Card work that takes seconds (a key made
// on the card, a request signed) runs on the bridge's worker under the busy message.
Item {
    id: slotPage
    objectName: "pivCert" + tag
    width: 750
    height: 165

    // The slot's key reference (0x9A ... 0x9E, 0x82 ... 0x95), its tag in log lines ("9a")
    // and its name ("Authentication").
    property int keyId
    property string tag
    property string slotName
    // "Authentication (Slot 9a)"
    property alias title: slotForm.slotTitle
    readonly property bool needsPin: qmlCppBridge.pivSlots.needsPin(keyId)
    readonly property alias form: slotForm
    // The dialogs every slot of the page shares (PivSlotDialogs); a page takes them
    // before it opens one.
    property Item dialogs

    PivCertSlotForm {
        id: slotForm
        objectName: "pivCert" + slotPage.tag + "Form"
    }

    Connections {
        target: qmlCppBridge.pivSlots
        function onCertificateChanged(changedKey) {
            if (changedKey === slotPage.keyId)
                slotPage.showCertificate()
        }
    }

    function takeDialogs() {
        dialogs.page = slotPage
        return dialogs
    }
    // The button whose action Ok carries out; null after Cancel or a success.
    property var buttonContext
    // The file an export or a saved request waits to replace until the question is
    // answered, and whether it is the request.
    property string exportFileUrl
    property bool exportingRequest: false

    // "expires in 12 days", "expired on 3-5-2026"; empty when the certificate is not near its end.
    property string expiryMark: ""
    // The slot's key pair making here broke off once the card was told to make it: the slot
    // may hold a new key its certificate does not fit. Said where the expiry mark goes.
    property bool keyInDoubt: false

    // The slot's certificate on the key was imported, deleted or generated.
    signal certificateChangedOnKey()

    readonly property int keyLength: 48
    readonly property int shortestPin: 6
    readonly property int longestPin: 8
    // The card work this page started and waits for: "", "generate", "computer", "request".
    property string pendingWork: ""
    // A certificate file whose key is not the slot's, waiting for "Import anyway".
    property string pendingImport: ""
    // false: a made request waits for saveRequestToFile instead of the file dialog.
    property bool askForRequestFile: true
    // What the slot holds on the key, as the last reload found it.
    readonly property int slotCertificate: 0
    readonly property int slotEmpty: 1
    readonly property int slotUnreadable: 2
    property int slotContent: slotEmpty
    // Subject of the key's certificate as the tab shows it (the cache may hold a loaded
    // file meanwhile).
    property string keySubject

    function showCertificate() {
        console.debug("cert changed notification (" + tag + ")")
        if (qmlCppBridge.isCertValid(keyId)) {
            keySubject = qmlCppBridge.getCertSubjectName(keyId)
            form.line1Text.text = qsTr("Subject:    %1").arg(keySubject)
            form.line2Text.text = qsTr("Issuer:       %1").arg(qmlCppBridge.getCertIssuerName(keyId))
            form.line3Text.text = qsTr("Expiry:      %1").arg(qmlCppBridge.getCertExpiryDate(keyId))
        } else {
            form.line1Text.text = ""
            form.line2Text.text = qsTr("No certificate loaded")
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
        text: slotPage.keyInDoubt ? qsTr("Key and certificate may differ: generate again") : slotPage.expiryMark
        visible: text !== ""
        font.family: "Open Sans"
        font.pointSize: Style.rowPointSize
        font.bold: true
        // An expired retired key is normal: it is kept to decrypt what was encrypted for it.
        color: slotPage.keyInDoubt || !qmlCppBridge.pivSlots.isRetired(slotPage.keyId) ? Style.dangerText : Style.text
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
        text: qsTr("Details")
        font.family: "Open Sans"
        font.capitalization: Font.MixedCase
        onClicked: slotPage.openDetails()
    }

    // Reads the slot from the key again, so that the lines and Export refer to the
    // certificate on the key; Delete is offered whenever the slot holds an object.
    function reload() {
        slotContent = qmlCppBridge.reloadPivCert(keyId)
        if (slotContent !== slotCertificate)
            showCertificate()
        if (slotContent === slotUnreadable)
            form.line2Text.text = qsTr("Certificate present but not readable")
        form.exportButton.enabled = slotContent === slotCertificate
        form.deleteButton.enabled = slotContent === slotCertificate || slotContent === slotUnreadable
        keyInDoubt = qmlCppBridge.isPivSlotInDoubt(keyId)
    }

    // Said again when the key comes back after its key pair making here broke off.
    function tellKeyInDoubt() {
        showMessage(qsTr("Making a new key pair in %1 broke off:\nthe slot may hold a new key its certificate "
                         + "no longer fits.\nGenerate again to mend it.").arg(slotLabel()))
    }

    // "slot 9A (Authentication)"
    function slotLabel() { return TextFill.fill(qsTr("slot %1 (%2)"), tag.toUpperCase(), slotName) }

    // What the slot holds now, for the question of an action that replaces it.
    function currentContent() {
        if (slotContent === slotCertificate)
            return qsTr("the certificate \"%1\"").arg(keySubject)
        if (slotContent === slotUnreadable)
            return qsTr("the certificate present in the slot")
        return ""
    }

    function actionText(button) {
        var replaced = currentContent()
        if (button === form.deleteButton)
            return qsTr("Delete the certificate in %1?").arg(slotLabel())
        if (button === form.generateButton)
            return replaced === ""
                    ? qsTr("Generate a new key pair and certificate in %1?").arg(slotLabel())
                    : TextFill.fill(qsTr("Generate a new key pair and certificate in %1?\nThis replaces %2 and its key."),
                                    slotLabel(), replaced)
        if (button === form.importButton)
            return replaced === ""
                    ? TextFill.fill(qsTr("Import the certificate \"%1\" into %2?"),
                                    qmlCppBridge.getCertSubjectName(keyId), slotLabel())
                    : TextFill.fill(qsTr("Import the certificate \"%1\" into %2?\nThis replaces %3."),
                                    qmlCppBridge.getCertSubjectName(keyId), slotLabel(), replaced)
        return ""
    }

    // The file chosen in the import dialog: a certificate for another key than the slot's
    // is asked about first; then it is read into the slot's cache and the key asked for.
    function importFromFile(fileUrl) {
        takeDialogs()
        console.debug("fileUrl: " + fileUrl)
        if (qmlCppBridge.certificateFileFitsSlotKey(fileUrl, keyId) === 1) {
            pendingImport = fileUrl
            dialogs.keyMismatchQuestion.text = qsTr("This certificate does not belong to the key in slot %1: "
                                                 + "the key could not be used with it").arg(tag.toUpperCase())
            dialogs.keyMismatchQuestion.open()
            return
        }
        loadForImport(fileUrl)
    }

    function loadForImport(fileUrl) {
        takeDialogs()
        if (qmlCppBridge.loadX509CertFile(fileUrl, keyId) === 0) {
            console.debug("certfile loaded")
            askForKey(form.importButton)
        } else {
            console.debug("certfile load failed")
            dialogs.certificateFileReadError.open()
        }
    }

    // The file chosen in the export dialog: asked about first when the export replaces a
    // file, naming the file replaced (a symbolic link's target); a link that another user
    // left in a folder everyone may write to is not followed.
    function chooseExportFile(fileUrl) { chooseFileToWrite(fileUrl, false) }
    // The same for the file chosen to save a certificate request in.
    function chooseRequestFile(fileUrl) { chooseFileToWrite(fileUrl, true) }

    function chooseFileToWrite(fileUrl, request) {
        takeDialogs()
        var where = qmlCppBridge.getExportTarget(fileUrl)
        var question = dialogs.exportFileQuestion
        if (where.kind === "refusedLink") {
            question.asking = false
            question.text = request
                    ? qsTr("Error writing certificate request file\n%1 is a symbolic link of another user in a "
                           + "folder everyone may write to: it is not followed.").arg(where.link)
                    : qsTr("Error writing certificate file\n%1 is a symbolic link of another user in a "
                           + "folder everyone may write to: it is not followed.").arg(where.link)
            question.open()
            return
        }
        if (where.kind === "ready" && where.replaces) {
            exportFileUrl = fileUrl
            exportingRequest = request
            question.asking = true
            question.text = request
                    ? TextFill.fill(qsTr("Save the certificate request for the key in %1?\nThis replaces the file %2."),
                                    slotLabel(), where.target)
                    : TextFill.fill(qsTr("Export the certificate of %1?\nThis replaces the file %2."),
                                    slotLabel(), where.target)
            question.open()
            return
        }
        if (request)
            saveRequestToFile(fileUrl)
        else
            exportToFile(fileUrl)
    }

    // The file chosen in the export dialog receives the cached certificate.
    function exportToFile(fileUrl) {
        if (qmlCppBridge.saveX509CertFile(fileUrl, keyId) === 0) {
            console.debug("write success")
        } else {
            console.debug("write failed")
            dialogs.certificateFileWriteError.open()
        }
    }

    // The file dialogs are made on first use.
    function fileDialog(loader) {
        takeDialogs()
        loader.active = true
        return loader.item
    }

    function askForKey(button) {
        takeDialogs()
        // The question names what is there before the loaded file takes the cell's place.
        dialogs.mgmtKeyAction.text = actionText(button)
        dialogs.generationFields.visible = button === form.generateButton
        buttonContext = button
        dialogs.mgmtKeyDialog.open()
        // The focus goes in at once, not when the dialog has finished fading in: keys
        // typed meanwhile (a PIN already under way) stay in the field they were typed into.
        focusDialog()
    }

    function focusDialog() {
        if (dialogs.mgmtkey.enabled)
            dialogs.mgmtkey.forceActiveFocus()
        else
            dialogs.okButton.forceActiveFocus()
    }

    // Cancel, Escape or a press outside: nothing is written. A file loaded for the import
    // leaves the cache, which holds the key's certificate again.
    function dialogClosed() {
        if (buttonContext === form.importButton)
            reload()
        buttonContext = null
    }

    function useDefaultToggled() {
        if (dialogs.useDefaultCheckBox.checked) {
            dialogs.mgmtkey.text = ""
            dialogs.mgmtkey.enabled = false
            dialogs.mgmtkey.placeholderText = qsTr("Default Key")
            dialogs.okButton.enabled = true
        } else {
            dialogs.mgmtkey.enabled = true
            dialogs.mgmtkey.placeholderText = qsTr("PIV Management Key")
            dialogs.okButton.enabled = false
        }
    }

    function keyTextChanged() {
        dialogs.okButton.enabled = dialogs.mgmtkey.text.length === keyLength
    }

    function cancel() {
        dialogs.mgmtKeyDialog.close()
    }

    // The dialog closes only when the key accepted the change; after a failure it stays
    // open under the error, as typed, so that Ok can be tried again.
    function changeDone(slotHoldsCertificate) {
        buttonContext = null
        dialogs.mgmtKeyDialog.close()
        slotContent = slotHoldsCertificate ? slotCertificate : slotEmpty
        form.deleteButton.enabled = slotHoldsCertificate
        form.exportButton.enabled = slotHoldsCertificate
        keyInDoubt = qmlCppBridge.isPivSlotInDoubt(keyId)
        certificateChangedOnKey()
    }

    // "Wrong PIN, 2 retries left", "PIN blocked: unblock it with the PUK".
    function pinRefusal(result, blockedResult, details) {
        if (result === blockedResult || details.triesLeft === 0)
            return qsTr("PIN blocked: unblock it with the PUK")
        return qsTr("Wrong PIN, %n retries left", "", details.triesLeft)
    }

    function pinFits(pin) {
        return !needsPin || (pin.length >= shortestPin && pin.length <= longestPin)
    }

    function showMessage(text) {
        takeDialogs()
        dialogs.slotMessage.text = text
        dialogs.slotMessage.open()
    }

    // The busy message is on the screen; the work it announces starts.
    function startWork() {
        if (pendingWork === "generate")
            generateOnCard()
        else if (pendingWork === "computer")
            generate()
        else if (pendingWork === "request")
            makeRequest()
    }

    function workRefused() {
        pendingWork = ""
        dialogs.generationBusy.close()
    }

    // The key pair is made on the card, which signs its certificate with it.
    function generateOnCard() {
        var useDefault = dialogs.useDefaultCheckBox.checked
        var algorithm = dialogs.algorithmBox.model[dialogs.algorithmBox.currentIndex].algorithm
        var pin = needsPin ? dialogs.pinField.text : ""
        var started = qmlCppBridge.generatePivKeyAsync(useDefault ? buildSettings.defaultManagementKey : dialogs.mgmtkey.text,
                                                       pin, keyId, algorithm)
        dialogs.pinField.text = ""
        if (!started) {
            workRefused()
            dialogs.certificateGenerateError.open()
        }
    }

    function keyGenerated(result, details) {
        pendingWork = ""
        dialogs.generationBusy.close()
        if (result === 0) {
            changeDone(true)
            return
        }
        console.debug("cert generate error")
        if (result === 1) {
            dialogs.onComputerQuestion.open()
        } else if (result === 2 || result === 3) {
            showMessage(pinRefusal(result, 3, details))
        } else if (result === 4) {
            showMessage(qsTr("PIV PIN has to be 6 to 8 characters"))
        } else if (result === 6) {
            // The new key may be in the slot; the certificate there is not its own. When the
            // key stopped answering, the window says it (this page may go with the key).
            reload()
            certificateChangedOnKey()
            if (!details.keyStopped)
                dialogs.certificateKeyMismatchError.open()
        } else {
            reload()
            dialogs.certificateGenerateError.open()
        }
    }

    // The key pair made on the computer (for keys that cannot make their own) and written:
    // the busy message is on the screen first, as the call holds the window until the key
    // has answered.
    function generate() {
        pendingWork = ""
        var useDefault = dialogs.useDefaultCheckBox.checked
        var result = qmlCppBridge.generatePivCert(useDefault ? buildSettings.defaultManagementKey
                                                             : dialogs.mgmtkey.text, keyId)
        dialogs.generationBusy.close()
        if (result === 0) {
            changeDone(true)
            return
        }
        console.debug("cert generate error")
        // The cache goes back to what the key holds, which may be the new certificate
        // without its key.
        reload()
        if (qmlCppBridge.isPivCertKeyMismatch(keyId)) {
            certificateChangedOnKey()
            dialogs.certificateKeyMismatchError.open()
        } else {
            dialogs.certificateGenerateError.open()
        }
    }

    function ok() {
        console.debug("ok clicked")
        var useDefault = dialogs.useDefaultCheckBox.checked
        if (dialogs.mgmtkey.text.length !== keyLength && !useDefault) {
            dialogs.popupMgmtKeyError.open()
            return
        }
        var key = useDefault ? buildSettings.defaultManagementKey : dialogs.mgmtkey.text
        if (buttonContext === form.importButton) {
            if (qmlCppBridge.authenticateAndImportX509Cert(key, keyId) === 0) {
                changeDone(true)
            } else {
                console.debug("cert import error")
                dialogs.certificateImportError.open()
            }
        } else if (buttonContext === form.deleteButton) {
            if (qmlCppBridge.deletePivCert(key, keyId) === 0) {
                changeDone(false)
            } else {
                console.debug("cert delete error")
                dialogs.certificateDeleteError.open()
            }
        } else if (buttonContext === form.generateButton) {
            if (!pinFits(dialogs.pinField.text)) {
                showMessage(qsTr("PIV PIN has to be 6 to 8 characters"))
                return
            }
            openBusy("generate", qsTr("Generating key pair and certificate"))
        }
    }

    function openBusy(work, text) {
        if (qmlCppBridge.cardWork.busy)
            return
        takeDialogs()
        pendingWork = work
        dialogs.generationBusyText.text = text
        dialogs.generationBusy.open()
    }

    // --- the slot's key: certificate request, SSH line -----------------------------------

    readonly property string noKeyText: qsTr("No certificate in this slot to take its key from:\nGenerate a key first")

    function openRequest() {
        console.debug("requestButton clicked")
        if (!qmlCppBridge.isCertValid(keyId)) {
            showMessage(noKeyText)
            return
        }
        takeDialogs()
        dialogs.requestDialog.heading = qsTr("Certificate request for the key in %1").arg(slotLabel())
        dialogs.requestDialog.problem = ""
        dialogs.requestDialog.pin = ""
        dialogs.requestDialog.open()
        // As in the certificate dialog: what is typed while it fades in goes into its first field.
        dialogs.requestDialog.commonNameField.forceActiveFocus()
    }

    function requestAccepted() {
        var problem = qmlCppBridge.certificateRequestProblem(dialogs.requestDialog.subject())
        if (problem === "" && !pinFits(dialogs.requestDialog.pin))
            problem = qsTr("PIV PIN has to be 6 to 8 characters")
        dialogs.requestDialog.problem = problem
        if (problem === "")
            openBusy("request", qsTr("Signing the certificate request on the key"))
    }

    function makeRequest() {
        var pin = needsPin ? dialogs.requestDialog.pin : ""
        var started = qmlCppBridge.makeCertificateRequestAsync(pin, keyId, dialogs.requestDialog.subject())
        dialogs.requestDialog.pin = ""
        if (!started) {
            workRefused()
            dialogs.requestDialog.problem = qsTr("Error signing the certificate request on token")
        }
    }

    function requestMade(result, details) {
        pendingWork = ""
        dialogs.generationBusy.close()
        if (result === 0) {
            dialogs.requestDialog.close()
            if (askForRequestFile)
                fileDialog(dialogs.requestFileDialogLoader).open()
            return
        }
        var texts = { 1: noKeyText, 2: qsTr("The key in this slot is of a kind requests are not made for"),
                      3: details.problem, 6: qsTr("PIV PIN has to be 6 to 8 characters") }
        if (result === 4 || result === 5)
            dialogs.requestDialog.problem = pinRefusal(result, 5, details)
        else
            dialogs.requestDialog.problem = texts[result] !== undefined ? texts[result]
                                                                     : qsTr("Error signing the certificate request on token")
    }

    // The file chosen in the request's save dialog receives the request.
    function saveRequestToFile(fileUrl) {
        if (qmlCppBridge.saveCertificateRequest(fileUrl) === 0)
            showMessage(qsTr("Certificate request saved"))
        else
            showMessage(qsTr("Error writing certificate request file"))
    }

    function copySshKey() {
        var result = qmlCppBridge.copyPivSshKey(keyId)
        if (result === 0)
            showMessage(qsTr("SSH key copied to the clipboard"))
        else if (result === 1)
            showMessage(noKeyText)
        else
            showMessage(qsTr("The key in this slot has no SSH form"))
    }

    // What the shared dialogs hand back.
    function importConfirmed() {
        var fileUrl = pendingImport
        pendingImport = ""
        loadForImport(fileUrl)
    }

    function exportConfirmed() {
        if (exportingRequest)
            saveRequestToFile(exportFileUrl)
        else
            exportToFile(exportFileUrl)
    }

    Connections {
        target: qmlCppBridge.cardWork
        function onPivKeyGenerated(id, result, details) {
            if (id === slotPage.keyId && slotPage.pendingWork === "generate")
                slotPage.keyGenerated(result, details)
        }
        function onCertificateRequestMade(id, result, details) {
            if (id === slotPage.keyId && slotPage.pendingWork === "request")
                slotPage.requestMade(result, details)
        }
    }

    Component.onCompleted: {
        form.importButton.clicked.connect(function () {
            console.debug("importButton clicked")
            fileDialog(dialogs.certFileDialogLoader).open()
        })
        form.exportButton.clicked.connect(function () { fileDialog(dialogs.certFileExportDialogLoader).open() })
        form.deleteButton.clicked.connect(function () {
            console.debug("deleteButton clicked")
            askForKey(form.deleteButton)
        })
        form.generateButton.clicked.connect(function () {
            console.debug("generateButton clicked")
            askForKey(form.generateButton)
        })
        form.requestButton.clicked.connect(openRequest)
        form.sshKeyButton.clicked.connect(copySshKey)

        console.debug("initialize (" + tag + ")")
        reload()
    }
}
