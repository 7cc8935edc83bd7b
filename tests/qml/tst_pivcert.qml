import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The certificates page and its four slot pages in the main window, on one simulated key,
// reached as a user does: Applications > PIV > Configure Certificates. The platform's file
// dialogs cannot be driven here (and Qt's fallback dialog keeps settings in the user's
// home), so they are never opened: the tests hand a file URL to the same page functions
// the dialogs' accepted handlers call.
TestCase {
    id: test
    name: "PivCertificateScreens"
    when: windowShown

    property var win: null
    // What a file dialog hands over: a url value, not a text.
    property url chosenFile

    // The four slots: key reference, the key's certificate object, titles.
    readonly property var slotTable: [
        { tag: "9a", keyId: 0x9A, object: "5FC105", title: "Authentication (Slot 9a)", tab: "Authentication",
          tabButton: "authenticationTab" },
        { tag: "9c", keyId: 0x9C, object: "5FC10A", title: "Digital Signature (Slot 9c)", tab: "Digital Signature",
          tabButton: "digitalSignatureTab" },
        { tag: "9d", keyId: 0x9D, object: "5FC10B", title: "Key Management (Slot 9d)", tab: "Key Management",
          tabButton: "keyManagementTab" },
        { tag: "9e", keyId: 0x9E, object: "5FC101", title: "Card Authentication (Slot 9e)", tab: "Card Authentication",
          tabButton: "cardAuthenticationTab" },
    ]
    readonly property string wrongKey: "00112233445566778899AABBCCDDEEFF0011223344556677"
    readonly property string noCertificate: "No certificate loaded"

    function slotInfo(tag) {
        for (var i = 0; i < slotTable.length; ++i)
            if (slotTable[i].tag === tag) return slotTable[i]
        fail("no slot " + tag)
    }

    // --- window and navigation -------------------------------------------------------

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function item(name) { return findChild(page(), name) }
    function slotPage(tag) { return findChild(page(), "pivCert" + tag) }
    // A slot page's own item, or one of the dialogs it shares with the other slots.
    function inSlot(tag, name) {
        var found = findChild(slotPage(tag), name) || findChild(slotPage(tag).dialogs, name)
        verify(found, tag + " " + name)
        return found
    }
    function settle() { tryCompare(stack(), "busy", false) }

    function openPiv() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryCompare(stack(), "depth", 2)
        win.processPiv()
        settle()
        compare(page().objectName, "piv")
    }

    function openCertificatesFromPiv() {
        mouseClick(item("configureCertificatesButton"))
        settle()
        compare(page().objectName, "pivCertificates")
        compare(stack().depth, 4)
    }

    function openCertificates() {
        openPiv()
        openCertificatesFromPiv()
    }

    function showTab(tag) {
        var index = slotTable.indexOf(slotInfo(tag))
        mouseClick(findChild(item("tabBar"), slotTable[index].tabButton))
        compare(item("stackLayout").currentIndex, index)
        tryCompare(slotPage(tag), "visible", true)
    }

    // --- the key and its certificates ----------------------------------------------------

    // A certificate file of `days` validity; puts it on the key's slot when `tag` is given.
    function certificateFile(subject, issuer, days, tag) {
        var url = simKeys.makeCertificateFile(subject, issuer, days)
        verify(url !== "", "certificate file made")
        if (tag !== undefined)
            verify(simKeys.putCertificateOnKey(0, slotInfo(tag).object, url))
        return url
    }

    function onKey(tag) { return simKeys.keyCertificateCommonName(0, slotInfo(tag).object) }

    // Expiry as the page shows it: month-day-year of the UTC date, no leading zeros.
    function expiryText(date) {
        return (date.getUTCMonth() + 1) + "-" + date.getUTCDate() + "-" + date.getUTCFullYear()
    }
    // Accepts the date `days` ahead as computed before or after the action, so that a
    // midnight in between does not matter.
    function compareExpiry(tag, days, before) {
        var shown = inSlot(tag, "line3Text").text
        var after = expiryText(new Date(Date.now() + days * 86400000))
        var first = "Expiry:      " + expiryText(new Date(before + days * 86400000))
        verify(shown === first || shown === "Expiry:      " + after, "expiry shown: " + shown)
    }

    function compareShown(tag, subject, issuer) {
        compare(inSlot(tag, "line1Text").text, "Subject:    " + subject)
        compare(inSlot(tag, "line2Text").text, "Issuer:       " + issuer)
    }

    function compareEmpty(tag) {
        compare(inSlot(tag, "line1Text").text, "")
        compare(inSlot(tag, "line2Text").text, noCertificate)
        compare(inSlot(tag, "line3Text").text, "")
    }

    function compareChangeButtons(tag, enabled) {
        compare(inSlot(tag, "exportButton").enabled, enabled, tag + " Export")
        compare(inSlot(tag, "deleteButton").enabled, enabled, tag + " Delete")
    }

    // --- management-key dialog --------------------------------------------------------

    function dialog(tag) { return inSlot(tag, "mgmtKeyDialog") }

    function pressAndOpenDialog(tag, button) {
        showTab(tag)
        mouseClick(inSlot(tag, button))
        tryCompare(dialog(tag), "opened", true)
        compare(slotPage(tag).buttonContext, inSlot(tag, button))
    }

    function typeKey(tag, text) {
        var field = inSlot(tag, "mgmtKey")
        field.forceActiveFocus()
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function clearKey(tag) {
        var field = inSlot(tag, "mgmtKey")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        compare(field.text, "")
    }

    function useDefault(tag) {
        var box = inSlot(tag, "useDefaultCheckBox")
        if (!box.checked)
            mouseClick(box)
        compare(box.checked, true)
    }

    // Imports a file as the import dialog's accepted handler does; a certificate for another
    // key than the slot's is imported anyway (the question is tested on its own).
    function importFile(tag, file) {
        slotPage(tag).importFromFile(file)
        var question = inSlot(tag, "keyMismatchQuestion")
        if (question.visible) {
            tryCompare(question, "opened", true)
            mouseClick(inSlot(tag, "keyMismatchQuestionConfirm"))
        }
    }

    // The PIN a generation asks for besides the management key.
    function typePin(tag, pin) {
        var field = inSlot(tag, "pinField")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        if (pin === undefined)
            pin = buildSettings.defaultPivPin
        for (var i = 0; i < pin.length; ++i)
            keyClick(pin.charAt(i))
        compare(field.text, pin)
    }

    function clickOk(tag) {
        var ok = inSlot(tag, "okButton")
        compare(ok.enabled, true, "Ok enabled")
        mouseClick(ok)
    }

    function expectDialogClosed(tag) {
        tryCompare(dialog(tag), "visible", false)
        tryCompare(slotPage(tag), "buttonContext", null)
    }

    // A generation makes a 2048-bit key pair; the busy message stays until it is written.
    readonly property int generationWait: 60000
    function waitForGeneration(tag) {
        tryCompare(inSlot(tag, "generationBusy"), "visible", false, generationWait)
    }

    function exportedCommonName(tag) {
        var folder = simKeys.makeCertificateFile("unused", "unused", 1)
        var exported = folder.substring(0, folder.lastIndexOf("/")) + "/exported-" + tag + "-" + Date.now() + ".crt"
        slotPage(tag).exportToFile(exported)
        return simKeys.certificateFileCommonName(exported)
    }

    // Opens the error popup `name` expects, checks its text, closes it again.
    function expectError(tag, name, text) {
        var popup = inSlot(tag, name)
        tryCompare(popup, "opened", true)
        compare(popup.text, text)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    function noErrorOpen(tag) {
        var names = ["popupMgmtKeyError", "certificateFileReadError", "certificateFileWriteError",
                     "certificateImportError", "certificateDeleteError", "certificateGenerateError"]
        for (var i = 0; i < names.length; ++i)
            compare(inSlot(tag, names[i]).visible, false, names[i])
    }

    function init() {
        simKeys.reset()
        simKeys.plugKey(0)
    }
    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    // --- the page --------------------------------------------------------------------

    function test_tabsLeadToTheFourSlots() {
        openCertificates()
        compare(item("title").text, "Certificates")
        compare(item("breadcrumb").text, "Home/PIV/Certificates")
        var bar = item("tabBar")
        compare(bar.count, 4)
        compare(item("stackLayout").currentIndex, 0)
        for (var i = slotTable.length - 1; i >= 0; --i) {
            var s = slotTable[i]
            compare(bar.itemAt(i).text, s.tab)
            mouseClick(findChild(bar, s.tabButton))
            compare(bar.currentIndex, i)
            compare(item("stackLayout").currentIndex, i)
            tryCompare(slotPage(s.tag), "visible", true)
            compare(inSlot(s.tag, "slotTitleText").text, s.title)
            compare(slotPage(s.tag).keyId, s.keyId)
        }
    }

    function test_tabsShowTheKeysCertificates_data() {
        return [
            { tag: "no certificate", onKey: [] },
            { tag: "9A and 9E", onKey: ["9a", "9e"] },
            { tag: "all four slots", onKey: ["9a", "9c", "9d", "9e"] },
        ]
    }

    // Each slot shows its own certificate; an issuer other than the subject shows as such.
    function test_tabsShowTheKeysCertificates(data) {
        var before = Date.now()
        for (var i = 0; i < data.onKey.length; ++i)
            certificateFile("Holder " + data.onKey[i], "Issuer " + data.onKey[i], 30 + i, data.onKey[i])
        openCertificates()
        for (var j = 0; j < slotTable.length; ++j) {
            var tag = slotTable[j].tag
            var index = data.onKey.indexOf(tag)
            if (index >= 0) {
                compareShown(tag, "Holder " + tag, "Issuer " + tag)
                compareExpiry(tag, 30 + index, before)
            } else {
                compareEmpty(tag)
            }
            compareChangeButtons(tag, index >= 0)
            compare(inSlot(tag, "generateButton").enabled, true)
            compare(inSlot(tag, "importButton").enabled, true)
            compare(dialog(tag).visible, false)
        }
    }

    // Names outside ASCII show as the letters they are; control characters stay escaped.
    function test_namesOutsideAscii() {
        certificateFile("J\u00fcrgen \u001b[5m\u009b", "Soci\u00e9t\u00e9 G\u00e9n\u00e9rale \u65e5\u672c", 30, "9a")
        openCertificates()
        compareShown("9a", "J\u00fcrgen \\x1B[5m\\x9B", "Soci\u00e9t\u00e9 G\u00e9n\u00e9rale \u65e5\u672c")
    }

    // --- the management-key dialog ----------------------------------------------------

    function test_okNeedsAKeyOf48HexDigits_data() {
        var key48 = "0123456789abcdefABCDEF0123456789abcdefABCDEF0123"
        var key47 = key48.substr(0, 47)
        return [
            { tag: "47 digits", typed: key47, field: key47, ok: false },
            { tag: "48 digits", typed: key48, field: key48, ok: true },
            { tag: "a 49th digit is not taken", typed: key48 + "4", field: key48, ok: true },
            { tag: "other letters are not taken", typed: "gG-x z" + key47, field: key47, ok: false },
        ]
    }

    function test_okNeedsAKeyOf48HexDigits(data) {
        openCertificates()
        pressAndOpenDialog("9a", "generateButton")
        var field = inSlot("9a", "mgmtKey")
        compare(field.echoMode, TextInput.Password)
        compare(field.placeholderText, "PIV Management Key")
        compare(inSlot("9a", "okButton").enabled, false)
        typeKey("9a", data.typed)
        compare(field.text, data.field)
        compare(inSlot("9a", "okButton").enabled, data.ok)
        keyClick(Qt.Key_Backspace)
        compare(inSlot("9a", "okButton").enabled, false)
    }

    function test_useDefaultBox() {
        openCertificates()
        pressAndOpenDialog("9c", "generateButton")
        var field = inSlot("9c", "mgmtKey")
        var ok = inSlot("9c", "okButton")
        typeKey("9c", "abc")
        useDefault("9c")
        compare(field.text, "")
        compare(field.enabled, false)
        compare(field.placeholderText, "Default Key")
        compare(ok.enabled, true)
        mouseClick(inSlot("9c", "useDefaultCheckBox"))
        compare(field.enabled, true)
        compare(field.placeholderText, "PIV Management Key")
        compare(ok.enabled, false)
    }

    // Cancel after a file was loaded: nothing reaches the key, and the page and Export both
    // refer to the key's certificate again.
    function test_cancelAfterLoadingAFile() {
        certificateFile("On The Key", "On The Key", 10, "9a")
        var file = certificateFile("Loaded Only", "Loaded Only", 10)
        openCertificates()
        importFile("9a", file)
        tryCompare(dialog("9a"), "opened", true)
        useDefault("9a")
        mouseClick(inSlot("9a", "cancelButton"))
        expectDialogClosed("9a")
        compare(onKey("9a"), "On The Key")
        compareShown("9a", "On The Key", "On The Key")
        var exported = file.substring(0, file.lastIndexOf("/")) + "/exported%20after%20cancel.crt"
        slotPage("9a").exportToFile(exported)
        noErrorOpen("9a")
        compare(simKeys.certificateFileCommonName(exported), "On The Key")
        // the box keeps its state for the next opening
        pressAndOpenDialog("9a", "deleteButton")
        compare(inSlot("9a", "useDefaultCheckBox").checked, true)
    }

    // --- import, export, delete, generate -----------------------------------------------

    function test_import_data() {
        return [
            { tag: "9A, default key", slot: "9a", typed: "", asUrl: false },
            { tag: "9C, typed key in lower case", slot: "9c", typed: "lower", asUrl: false },
            { tag: "9D, typed key, the dialog's url value", slot: "9d", typed: "upper", asUrl: true },
            { tag: "9E, default key, replacing a certificate", slot: "9e", typed: "", asUrl: false, replaces: true },
        ]
    }

    function test_import(data) {
        var tag = data.slot
        if (data.replaces)
            certificateFile("Earlier One", "Earlier One", 5, tag)
        var file = certificateFile("Imported " + tag, "Some CA", 100)
        var before = Date.now()
        openCertificates()
        showTab(tag)
        chosenFile = file
        importFile(tag, data.asUrl ? chosenFile : file)
        tryCompare(dialog(tag), "opened", true)
        compare(slotPage(tag).buttonContext, inSlot(tag, "importButton"))
        // the loaded file is not shown before it is on the key
        if (data.replaces)
            compareShown(tag, "Earlier One", "Earlier One")
        else
            compareEmpty(tag)
        if (data.typed === "")
            useDefault(tag)
        else
            typeKey(tag, data.typed === "lower" ? buildSettings.defaultManagementKey.toLowerCase()
                                                : buildSettings.defaultManagementKey.toUpperCase())
        clickOk(tag)
        expectDialogClosed(tag)
        noErrorOpen(tag)
        compare(onKey(tag), "Imported " + tag)
        compareShown(tag, "Imported " + tag, "Some CA")
        compareExpiry(tag, 100, before)
        compareChangeButtons(tag, true)
        compare(page().certCountChanged, true)
        for (var i = 0; i < slotTable.length; ++i)
            if (slotTable[i].tag !== tag)
                compare(onKey(slotTable[i].tag), "", "other slots untouched")
    }

    function test_exportThenImportElsewhere() {
        certificateFile("Round Trip", "Round Trip", 20, "9a")
        openCertificates()
        var folder = simKeys.makeCertificateFile("unused", "unused", 1)
        var exported = folder.substring(0, folder.lastIndexOf("/")) + "/exported%209a.crt"
        slotPage("9a").exportToFile(exported)
        noErrorOpen("9a")
        compare(simKeys.certificateFileCommonName(exported), "Round Trip")
        showTab("9c")
        importFile("9c", exported)
        tryCompare(dialog("9c"), "opened", true)
        useDefault("9c")
        clickOk("9c")
        expectDialogClosed("9c")
        compare(onKey("9c"), "Round Trip")
        compareShown("9c", "Round Trip", "Round Trip")
        compare(inSlot("9c", "line3Text").text, inSlot("9a", "line3Text").text)
    }

    function test_fileErrors_data() {
        return [
            { tag: "import of a DER file", action: "import", file: "der", popup: "certificateFileReadError",
              text: "Error reading certificate file" },
            { tag: "import of a missing file", action: "import", file: "missing", popup: "certificateFileReadError",
              text: "Error reading certificate file" },
            { tag: "export into a missing folder", action: "export", file: "missing folder",
              popup: "certificateFileWriteError", text: "Error writing certificate file" },
            { tag: "export after a failed load emptied the cache", action: "load then export", file: "der",
              popup: "certificateFileWriteError", text: "Error writing certificate file" },
        ]
    }

    function test_fileErrors(data) {
        certificateFile("Kept", "Kept", 10, "9a")
        var pem = certificateFile("Other", "Other", 10)
        var folder = pem.substring(0, pem.lastIndexOf("/"))
        var file = data.file === "der" ? simKeys.makeCertificateFile("Der", "Der", 10, "der")
                 : data.file === "missing" ? folder + "/no-such-file.crt"
                 : folder + "/no-such-folder/out.crt"
        openCertificates()
        var page9a = slotPage("9a")
        if (data.action === "import") {
            page9a.importFromFile(file)
        } else if (data.action === "export") {
            page9a.exportToFile(file)
        } else {
            page9a.importFromFile(file)
            expectError("9a", "certificateFileReadError", "Error reading certificate file")
            page9a.exportToFile(folder + "/after-failed-load.crt")
        }
        expectError("9a", data.popup, data.text)
        compare(dialog("9a").visible, false)
        compare(page9a.buttonContext, undefined)
        compare(onKey("9a"), "Kept")
        compareShown("9a", "Kept", "Kept")
        compareChangeButtons("9a", true)
    }

    // --- export through links -------------------------------------------------------------

    function exportQuestion(tag) { return inSlot(tag, "exportFileQuestion") }

    // The question before an export replaces a file names the file replaced: where a link
    // leads, also when no file is there yet. Cancel keeps the file; Replace writes it.
    function test_exportAsksNamingTheFileReplaced_data() {
        return [
            { tag: "existing file", link: false, exists: true },
            { tag: "link to an existing file", link: true, exists: true },
            { tag: "link to no file yet", link: true, exists: false },
        ]
    }
    function test_exportAsksNamingTheFileReplaced(data) {
        certificateFile("On The Key", "On The Key", 10, "9a")
        var existing = certificateFile("Before", "Before", 10)
        var target = data.exists ? existing : existing.substring(0, existing.lastIndexOf("/")) + "/not%20yet%20there.crt"
        var chosen = data.link ? simKeys.makeLink(target, false) : target
        verify(chosen !== "")
        openCertificates()
        var question = exportQuestion("9a")
        for (var round = 0; round < 2; ++round) {
            slotPage("9a").chooseExportFile(chosen)
            tryCompare(question, "opened", true)
            compare(question.text, "Export the certificate of slot 9A (Authentication)?\nThis replaces the file "
                    + decodeURIComponent(target.replace("file://", "")) + ".")
            compare(findChild(question, "exportFileQuestionReplace").visible, true)
            mouseClick(findChild(question, round === 0 ? "exportFileQuestionCancel" : "exportFileQuestionReplace"))
            tryCompare(question, "visible", false)
            compare(simKeys.certificateFileCommonName(target), round === 0 ? (data.exists ? "Before" : "") : "On The Key")
        }
        noErrorOpen("9a")
    }

    // A new file is written without a question.
    function test_exportToANewFileAsksNothing() {
        certificateFile("On The Key", "On The Key", 10, "9a")
        var folder = certificateFile("unused", "unused", 1)
        var fresh = folder.substring(0, folder.lastIndexOf("/")) + "/fresh%20export.crt"
        openCertificates()
        slotPage("9a").chooseExportFile(fresh)
        compare(exportQuestion("9a").visible, false)
        compare(simKeys.certificateFileCommonName(fresh), "On The Key")
    }

    // A link another user left in a folder everyone may write to is not followed: the
    // message names it and nothing is written.
    function test_exportRefusesAnotherUsersLinkInASharedFolder() {
        certificateFile("On The Key", "On The Key", 10, "9a")
        var own = certificateFile("Own File", "Own File", 10)
        var planted = simKeys.makeLink(own, true)
        if (planted === "")
            skip("giving a link and a folder to other users needs root")
        openCertificates()
        slotPage("9a").chooseExportFile(planted)
        var question = exportQuestion("9a")
        tryCompare(question, "opened", true)
        compare(question.text, "Error writing certificate file\n" + decodeURIComponent(planted.replace("file://", ""))
                + " is a symbolic link of another user in a folder everyone may write to: it is not followed.")
        compare(findChild(question, "exportFileQuestionReplace").visible, false)
        compare(findChild(question, "exportFileQuestionCancel").text, "Close")
        mouseClick(findChild(question, "exportFileQuestionCancel"))
        tryCompare(question, "visible", false)
        compare(simKeys.certificateFileCommonName(own), "Own File")
    }

    function test_deleteThenBackRebuildsPiv() {
        certificateFile("First", "First", 10, "9a")
        certificateFile("Second", "Second", 10, "9c")
        openPiv()
        compare(item("certificateText").text, "2 certificate(s) loaded")
        var firstPiv = page()
        openCertificatesFromPiv()
        compare(page().certCountChanged, false)
        pressAndOpenDialog("9c", "deleteButton")
        useDefault("9c")
        clickOk("9c")
        expectDialogClosed("9c")
        noErrorOpen("9c")
        compare(onKey("9c"), "")
        compare(onKey("9a"), "First")
        compareEmpty("9c")
        compareChangeButtons("9c", false)
        compare(page().certCountChanged, true)
        mouseClick(item("backButton"))
        settle()
        compare(stack().depth, 3)
        compare(page().objectName, "piv")
        verify(page() !== firstPiv, "a new PIV page")
        compare(item("certificateText").text, "1 certificate(s) loaded")
    }

    function test_backWithoutAChangeKeepsPiv_data() {
        return [
            { tag: "nothing done", action: "" },
            { tag: "file loaded, dialog cancelled", action: "cancel" },
            { tag: "import refused", action: "refused" },
        ]
    }

    function test_backWithoutAChangeKeepsPiv(data) {
        var file = certificateFile("Not Imported", "Not Imported", 10)
        openPiv()
        var firstPiv = page()
        openCertificatesFromPiv()
        if (data.action !== "") {
            importFile("9a", file)
            tryCompare(dialog("9a"), "opened", true)
            if (data.action === "cancel") {
                mouseClick(inSlot("9a", "cancelButton"))
            } else {
                typeKey("9a", wrongKey)
                clickOk("9a")
                expectError("9a", "certificateImportError", "Error importing certificate to token")
                mouseClick(inSlot("9a", "cancelButton"))
            }
            expectDialogClosed("9a")
        }
        compare(page().certCountChanged, false)
        mouseClick(item("backButton"))
        settle()
        compare(stack().depth, 3)
        compare(page(), firstPiv)
        compare(item("certificateText").text, "No certificates loaded")
    }

    // A wrong key opens the action's error over the dialog, which stays open as typed;
    // a second Ok with the right key carries the action out.
    function test_wrongKeyThenRetry_data() {
        return [
            { tag: "import in 9A", slot: "9a", action: "import", popup: "certificateImportError",
              text: "Error importing certificate to token", after: "Imported" },
            { tag: "import in 9C", slot: "9c", action: "import", popup: "certificateImportError",
              text: "Error importing certificate to token", after: "Imported" },
            { tag: "delete in 9D", slot: "9d", action: "deleteButton", popup: "certificateDeleteError",
              text: "Error deleting certificate on token", after: "" },
            { tag: "generate in 9E", slot: "9e", action: "generateButton", popup: "certificateGenerateError",
              text: "Error generating certificate on token", after: "Admin" },
        ]
    }

    function test_wrongKeyThenRetry(data) {
        var tag = data.slot
        certificateFile("Before", "Before", 10, tag)
        var file = certificateFile("Imported", "Imported", 10)
        openCertificates()
        if (data.action === "import") {
            showTab(tag)
            importFile(tag, file)
            tryCompare(dialog(tag), "opened", true)
        } else {
            pressAndOpenDialog(tag, data.action)
        }
        typeKey(tag, wrongKey)
        clickOk(tag)
        var popup = inSlot(tag, data.popup)
        tryCompare(popup, "opened", true, generationWait)
        compare(dialog(tag).opened, true)
        compare(inSlot(tag, "mgmtKey").text, wrongKey)
        expectError(tag, data.popup, data.text)
        compare(dialog(tag).opened, true)
        compare(onKey(tag), "Before")
        compareShown(tag, "Before", "Before")
        compare(page().certCountChanged, false)

        clearKey(tag)
        typeKey(tag, buildSettings.defaultManagementKey)
        clickOk(tag)
        waitForGeneration(tag)
        expectDialogClosed(tag)
        noErrorOpen(tag)
        compare(onKey(tag), data.after)
        if (data.after === "")
            compareEmpty(tag)
        else
            compareShown(tag, data.after, data.after)
        compareChangeButtons(tag, data.after !== "")
        compare(page().certCountChanged, true)
    }

    function test_shortKeyOk() {
        openCertificates()
        pressAndOpenDialog("9d", "generateButton")
        typeKey("9d", "0123")
        slotPage("9d").ok()   // what a click would do if Ok were enabled
        expectError("9d", "popupMgmtKeyError", "Management key is too short")
        compare(dialog("9d").opened, true)
        compare(onKey("9d"), "")
        compareEmpty("9d")
    }

    function test_generate_data() {
        return [
            { tag: "9A, empty slot", slot: "9a", before: false },
            { tag: "9D, replacing a certificate", slot: "9d", before: true },
        ]
    }

    // Generation makes a 2048-bit key pair: it takes a moment.
    function test_generate(data) {
        var tag = data.slot
        if (data.before)
            certificateFile("Replaced", "Replaced", 10, tag)
        var startedAt = Date.now()
        openCertificates()
        pressAndOpenDialog(tag, "generateButton")
        useDefault(tag)
        typePin(tag)
        clickOk(tag)
        // The work is shown to be going on before it starts.
        compare(inSlot(tag, "generationBusy").visible, true)
        compare(inSlot(tag, "generationBusyText").text, "Generating key pair and certificate")
        compare(inSlot(tag, "generationBusyIndicator").running, true)
        compare(onKey(tag), data.before ? "Replaced" : "")
        waitForGeneration(tag)
        expectDialogClosed(tag)
        noErrorOpen(tag)
        compareShown(tag, "Admin", "Admin")
        compareExpiry(tag, 365, startedAt)
        compareChangeButtons(tag, true)
        compare(onKey(tag), "Admin")
        verify(simKeys.keyState(0, "piv.key." + tag.toUpperCase() + ".modulus") !== "", "private key imported")
        compare(page().certCountChanged, true)
    }

    // --- what the dialog says, and what the tab holds afterwards ---------------------------

    // The management-key dialog names the action and the slot, and what the action replaces.
    function test_dialogNamesTheAction_data() {
        return [
            { tag: "delete in 9E", slot: "9e", onKey: "Old One", action: "deleteButton",
              text: "Delete the certificate in slot 9E (Card Authentication)?" },
            { tag: "generate in an empty 9A", slot: "9a", onKey: "", action: "generateButton",
              text: "Generate a new key pair and certificate in slot 9A (Authentication)?" },
            { tag: "generate over a certificate in 9D", slot: "9d", onKey: "Old One", action: "generateButton",
              text: "Generate a new key pair and certificate in slot 9D (Key Management)?\nThis replaces the certificate \"Old One\" and its key." },
            { tag: "import over a certificate in 9C", slot: "9c", onKey: "Old One", action: "import",
              text: "Import the certificate \"From A File\" into slot 9C (Digital Signature)?\nThis replaces the certificate \"Old One\"." },
            { tag: "import into an empty 9A", slot: "9a", onKey: "", action: "import",
              text: "Import the certificate \"From A File\" into slot 9A (Authentication)?" },
            // Names from certificates holding %1, %2, %3 are shown as they are.
            { tag: "import, names holding markers", slot: "9c", onKey: "Old %2%3", file: "New %1 %3", action: "import",
              text: "Import the certificate \"New %1 %3\" into slot 9C (Digital Signature)?\nThis replaces the certificate \"Old %2%3\"." },
            { tag: "generate, a name holding markers", slot: "9d", onKey: "Old %2 %1", action: "generateButton",
              text: "Generate a new key pair and certificate in slot 9D (Key Management)?\nThis replaces the certificate \"Old %2 %1\" and its key." },
        ]
    }

    function test_dialogNamesTheAction(data) {
        var tag = data.slot
        if (data.onKey !== "")
            certificateFile(data.onKey, data.onKey, 10, tag)
        var file = certificateFile(data.file !== undefined ? data.file : "From A File", "Some CA", 10)
        openCertificates()
        showTab(tag)
        if (data.action === "import") {
            importFile(tag, file)
            tryCompare(dialog(tag), "opened", true)
        } else {
            pressAndOpenDialog(tag, data.action)
        }
        compare(inSlot(tag, "mgmtKeyAction").text, data.text)
        compare(inSlot(tag, "mgmtKeyHeading").text, "Please enter the management key")
    }

    // Whatever ends an import or a generation without writing, the tab and Export refer
    // to the certificate on the key.
    function test_tabAndExportFollowTheKey_data() {
        return [
            { tag: "import cancelled", how: "cancel", action: "import" },
            { tag: "import dialog closed with Escape", how: "escape", action: "import" },
            { tag: "import refused, then cancelled", how: "refused", action: "import" },
            { tag: "generation refused", how: "refused", action: "generateButton" },
        ]
    }

    function test_tabAndExportFollowTheKey(data) {
        certificateFile("On The Key", "On The Key", 10, "9c")
        var file = certificateFile("Only In A File", "Only In A File", 10)
        openCertificates()
        showTab("9c")
        if (data.action === "import") {
            importFile("9c", file)
            tryCompare(dialog("9c"), "opened", true)
        } else {
            pressAndOpenDialog("9c", data.action)
        }
        if (data.how === "refused") {
            typeKey("9c", wrongKey)
            if (data.action === "generateButton")
                typePin("9c")
            clickOk("9c")
            var popup = inSlot("9c", data.action === "import" ? "certificateImportError" : "certificateGenerateError")
            tryCompare(popup, "opened", true, generationWait)
            popup.close()
            tryCompare(popup, "visible", false)
        }
        if (data.how === "escape") {
            keyClick(Qt.Key_Escape)
        } else if (data.action === "import") {
            mouseClick(inSlot("9c", "cancelButton"))
        }
        if (data.action === "import")
            expectDialogClosed("9c")
        compare(onKey("9c"), "On The Key")
        compareShown("9c", "On The Key", "On The Key")
        compareChangeButtons("9c", true)
        compare(exportedCommonName("9c"), "On The Key")
    }

    // The largest object the key stores, from its 53 tag on: 53 82 LL LL 70 82 LL LL and
    // filler, larger than anything the manager writes or reads back.
    function largestObjectHex() {
        var size = simKeys.largestPivObject()
        var hex4 = function (n) { return ("0000" + n.toString(16)).slice(-4) }
        return "5382" + hex4(size - 4) + "7082" + hex4(size - 8) + "AB".repeat(size - 8)
    }

    // A slot whose object is no readable certificate (or too large to read back) is
    // counted on the PIV page; its tab says so and offers Delete (not Export).
    function test_unreadableObject_data() {
        return [
            { tag: "no certificate", object: "530870023082FFFF0000" },
            { tag: "the largest object the key stores", object: "" },
        ]
    }
    function test_unreadableObject(data) {
        simKeys.setKeyState(0, "piv.object.5FC105", data.object !== "" ? data.object : largestObjectHex())
        openPiv()
        compare(item("certificateText").text, "1 certificate(s) loaded")
        openCertificatesFromPiv()
        compare(inSlot("9a", "line1Text").text, "")
        compare(inSlot("9a", "line2Text").text, "Certificate present but not readable")
        compare(inSlot("9a", "line3Text").text, "")
        compare(inSlot("9a", "deleteButton").enabled, true)
        compare(inSlot("9a", "exportButton").enabled, false)
        pressAndOpenDialog("9a", "generateButton")
        compare(inSlot("9a", "mgmtKeyAction").text,
                "Generate a new key pair and certificate in slot 9A (Authentication)?\nThis replaces the certificate present in the slot and its key.")
        mouseClick(inSlot("9a", "cancelButton"))
        expectDialogClosed("9a")
        pressAndOpenDialog("9a", "deleteButton")
        useDefault("9a")
        clickOk("9a")
        expectDialogClosed("9a")
        noErrorOpen("9a")
        compare(simKeys.keyState(0, "piv.object.5FC105"), "")
        compareEmpty("9a")
        compareChangeButtons("9a", false)
        mouseClick(item("backButton"))
        settle()
        compare(item("certificateText").text, "No certificates loaded")
    }

    // A key that cannot make keys (6D 00 to GENERATE ASYMMETRIC KEY PAIR) is offered the
    // generation on the computer; the user agrees.
    function generateOnComputerAfterRefusal(tag) {
        simKeys.forcePivStatus(0, 0x47, 0x6D00)
        pressAndOpenDialog(tag, "generateButton")
        useDefault(tag)
        typePin(tag)
        clickOk(tag)
        var question = inSlot(tag, "onComputerQuestion")
        tryCompare(question, "opened", true, generationWait)
        compare(question.text, "This key cannot make keys itself:\nmake the key on the computer instead?")
        compare(dialog(tag).opened, true)
        mouseClick(inSlot(tag, "onComputerQuestionConfirm"))
    }

    // The certificate reached the key but its private key did not: the user is told that
    // they no longer match and that generating again repairs it; the PIV count follows.
    function test_generationLeavesACertificateWithoutItsKey() {
        openPiv()
        compare(item("certificateText").text, "No certificates loaded")
        openCertificatesFromPiv()
        simKeys.forcePivStatus(0, 0xF3, 0x6A80)
        generateOnComputerAfterRefusal("9d")
        var popup = inSlot("9d", "certificateKeyMismatchError")
        tryCompare(popup, "opened", true, generationWait)
        compare(popup.text, "Error generating certificate on token\nThe slot's certificate and key no longer match:\ngenerating again repairs it")
        compare(inSlot("9d", "certificateGenerateError").visible, false)
        compare(onKey("9d"), "Admin")
        compareShown("9d", "Admin", "Admin")
        compareChangeButtons("9d", true)
        compare(page().certCountChanged, true)
        compare(dialog("9d").opened, true)
        popup.close()
        tryCompare(popup, "visible", false)
        // Generating again (on the card) repairs it.
        var before = simKeys.keyState(0, "piv.object.5FC10B")
        typePin("9d")
        clickOk("9d")
        waitForGeneration("9d")
        expectDialogClosed("9d")
        noErrorOpen("9d")
        verify(simKeys.keyState(0, "piv.object.5FC10B") !== before)
        verify(simKeys.keyState(0, "piv.key.9D.modulus") !== "", "private key made")
        mouseClick(item("backButton"))
        settle()
        compare(item("certificateText").text, "1 certificate(s) loaded")
    }

    // The dialog takes the key from the keyboard: the focus is in the key field, Enter
    // presses Ok, Escape cancels.
    function test_dialogKeyboard() {
        certificateFile("To Delete", "To Delete", 10, "9e")
        openCertificates()
        pressAndOpenDialog("9e", "deleteButton")
        verify(inSlot("9e", "mgmtKey").activeFocus, "focus in the key field")
        keyClick(Qt.Key_Escape)
        expectDialogClosed("9e")
        compare(onKey("9e"), "To Delete")
        pressAndOpenDialog("9e", "deleteButton")
        verify(inSlot("9e", "mgmtKey").activeFocus, "focus in the key field again")
        var key = buildSettings.defaultManagementKey
        for (var i = 0; i < key.length; ++i)
            keyClick(key.charAt(i))
        keyClick(Qt.Key_Return)
        expectDialogClosed("9e")
        compare(onKey("9e"), "")
        compareEmpty("9e")
    }

    // --- keys made on the card ------------------------------------------------------------

    // The generate dialog with the PIN and the algorithm chosen; Ok pressed.
    function generateOnCard(tag, algorithmIndex, pin) {
        pressAndOpenDialog(tag, "generateButton")
        compare(inSlot(tag, "generationFields").visible, true)
        var box = inSlot(tag, "algorithmBox")
        compare(box.currentText, "RSA 2048")
        box.currentIndex = algorithmIndex
        useDefault(tag)
        typePin(tag, pin)
        clickOk(tag)
    }

    function openDetailsOf(tag) {
        mouseClick(inSlot(tag, "detailsButton"))
        settle()
        compare(page().objectName, "pivCertDetails")
    }

    function expectSlotMessage(tag, text) {
        var popup = inSlot(tag, "slotMessage")
        tryCompare(popup, "opened", true, generationWait)
        compare(popup.text, text)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    function test_generateOnTheCard_data() {
        return [
            { tag: "RSA 2048 in 9A", slot: "9a", algorithm: 0, kind: "RSA 2048", state: "piv.key.9A.modulus" },
            { tag: "ECC P-256 in 9C", slot: "9c", algorithm: 1, kind: "ECC P-256", state: "piv.key.9C.ecP256" },
        ]
    }

    function test_generateOnTheCard(data) {
        var tag = data.slot
        openCertificates()
        generateOnCard(tag, data.algorithm)
        compare(inSlot(tag, "generationBusy").visible, true)
        waitForGeneration(tag)
        compare(inSlot(tag, "pinField").text, "")   // the page keeps no copy
        expectDialogClosed(tag)
        noErrorOpen(tag)
        compareShown(tag, "Admin", "Admin")
        compareChangeButtons(tag, true)
        compare(onKey(tag), "Admin")
        verify(simKeys.keyState(0, data.state) !== "", "key made on the card")
        compare(page().certCountChanged, true)
        openDetailsOf(tag)
        compare(item("keyTypeValue").text, data.kind + " (made here on the card)")
    }

    // A wrong PIN tells the tries left and changes nothing; the dialog stays for another try.
    function test_generateWithAWrongPin() {
        openCertificates()
        generateOnCard("9a", 1, "123456")
        expectSlotMessage("9a", "Wrong PIN, 2 retries left")
        compare(dialog("9a").opened, true)
        compare(onKey("9a"), "")
        compareEmpty("9a")
        compare(simKeys.keyState(0, "piv.pinTries"), "2")
    }

    // The Card Authentication key is used without the PIN: none is asked.
    function test_cardAuthenticationAsksNoPin() {
        openCertificates()
        pressAndOpenDialog("9e", "generateButton")
        compare(inSlot("9e", "pinField").visible, false)
        compare(inSlot("9e", "algorithmBox").visible, true)
        useDefault("9e")
        clickOk("9e")
        waitForGeneration("9e")
        expectDialogClosed("9e")
        compare(onKey("9e"), "Admin")
    }

    // A key that cannot make keys is offered the generation on the computer.
    function test_keyThatCannotMakeKeys() {
        openCertificates()
        generateOnComputerAfterRefusal("9a")
        waitForGeneration("9a")
        expectDialogClosed("9a")
        noErrorOpen("9a")
        compare(onKey("9a"), "Admin")
        verify(simKeys.keyState(0, "piv.key.9A.modulus") !== "", "private key imported")
        openDetailsOf("9a")
        compare(item("keyTypeValue").text, "RSA 2048 (made on the computer)")
    }

    // The window keeps drawing while the card takes its time, and takes no second piece of
    // card work meanwhile.
    function test_windowDrawsDuringASlowGeneration() {
        simKeys.setKeyState(0, "piv.generationDelayMs", "1500")
        openCertificates()
        var framesWhileBusy = 0
        var counter = function () { if (qmlCppBridge.cardWork.busy) ++framesWhileBusy }
        win.frameSwapped.connect(counter)
        generateOnCard("9d", 0)
        tryCompare(qmlCppBridge.cardWork, "busy", true)
        compare(inSlot("9d", "generationBusyIndicator").running, true)
        verify(!qmlCppBridge.generatePivKeyAsync(buildSettings.defaultManagementKey, buildSettings.defaultPivPin, 0x9A, 0x11),
               "a second generation is refused")
        verify(!qmlCppBridge.makeCertificateRequestAsync(buildSettings.defaultPivPin, 0x9A, { commonName: "Second" }),
               "a request is refused")
        tryVerify(function () { return framesWhileBusy >= 5 }, generationWait, "frames drawn while the card works")
        waitForGeneration("9d")
        win.frameSwapped.disconnect(counter)
        compare(qmlCppBridge.cardWork.busy, false)
        compare(onKey("9d"), "Admin")
        compare(onKey("9a"), "")
    }

    // The key pulled once told to make the key pair: the window says at once that the slot
    // may hold a new key its certificate does not fit (over the page, which goes with the
    // key), and again on the slot's page when the same key comes back, whose slot is marked
    // until it is made again.
    function test_keyPulledDuringGeneration_data() {
        return [
            { tag: "RSA 2048 in 9A", slot: "9a", algorithm: 0, slotText: "slot 9A (Authentication)" },
            { tag: "ECC P-256 in 9C", slot: "9c", algorithm: 1, slotText: "slot 9C (Digital Signature)" },
        ]
    }
    function test_keyPulledDuringGeneration(data) {
        var tag = data.slot
        certificateFile("Held", "Held", 10, tag)
        openCertificates()
        simKeys.pullKeyAfterInstruction(0x47)
        generateOnCard(tag, data.algorithm)
        var notice = findChild(win, "popupGenerationBroken")
        tryCompare(notice, "opened", true, generationWait)
        compare(notice.text, "Making a new key pair in " + data.slotText + " of the key 01AB00FF broke off: that slot "
                + "may now hold a new key that its certificate no longer fits.\nPut the key back and generate again "
                + "in that slot to mend it.")
        compare(inSlot(tag, "certificateKeyMismatchError").visible, false)
        noErrorOpen(tag)
        simKeys.unplugKey(0)
        tryCompare(stack(), "depth", 1, 5000)
        compare(notice.opened, true)
        mouseClick(findChild(win, "popupGenerationBrokenOkButton"))
        tryCompare(notice, "visible", false)

        simKeys.plugBackKey(0)
        tryCompare(stack(), "depth", 2, 5000)
        tryCompare(page(), "healthRead", true)
        win.processPiv()
        settle()
        openCertificatesFromPiv()
        compare(item("tabBar").currentIndex, slotTable.indexOf(slotInfo(tag)))
        expectSlotMessage(tag, "Making a new key pair in " + data.slotText + " broke off:\nthe slot may hold a new key "
                          + "its certificate no longer fits.\nGenerate again to mend it.")
        compare(inSlot(tag, "expiryMarkText").text, "Key and certificate may differ: generate again")
        verify(findChild(page(), "tabMark" + tag).visible, "tab marked")

        generateOnCard(tag, data.algorithm)
        waitForGeneration(tag)
        expectDialogClosed(tag)
        noErrorOpen(tag)
        compare(inSlot(tag, "expiryMarkText").visible, false)
        compare(findChild(page(), "tabMark" + tag).visible, false)
    }

    // --- a certificate for another key ------------------------------------------------------

    function test_importOfACertificateForAnotherKey() {
        certificateFile("On The Key", "On The Key", 10, "9a")
        var file = certificateFile("Other Key", "Some CA", 10)
        openCertificates()
        showTab("9a")
        var question = inSlot("9a", "keyMismatchQuestion")
        slotPage("9a").importFromFile(file)
        tryCompare(question, "opened", true)
        compare(question.text, "This certificate does not belong to the key in slot 9A: the key could not be used with it")
        compare(inSlot("9a", "keyMismatchQuestionConfirm").text, "Import anyway")
        mouseClick(inSlot("9a", "keyMismatchQuestionCancel"))
        tryCompare(question, "visible", false)
        compare(dialog("9a").visible, false)
        compare(onKey("9a"), "On The Key")
        compare(exportedCommonName("9a"), "On The Key")

        slotPage("9a").importFromFile(file)
        tryCompare(question, "opened", true)
        mouseClick(inSlot("9a", "keyMismatchQuestionConfirm"))
        tryCompare(dialog("9a"), "opened", true)
        useDefault("9a")
        clickOk("9a")
        expectDialogClosed("9a")
        compare(onKey("9a"), "Other Key")
    }

    // A certificate for the slot's own key (as a CA sends it back) needs only the usual
    // confirmation.
    function test_importOfACertificateForTheSlotsKey() {
        openCertificates()
        generateOnCard("9c", 1)
        waitForGeneration("9c")
        expectDialogClosed("9c")
        var folder = simKeys.makeCertificateFile("unused", "unused", 1)
        var own = folder.substring(0, folder.lastIndexOf("/")) + "/own-key.crt"
        slotPage("9c").exportToFile(own)
        slotPage("9c").importFromFile(own)
        compare(inSlot("9c", "keyMismatchQuestion").visible, false)
        tryCompare(dialog("9c"), "opened", true)
        mouseClick(inSlot("9c", "cancelButton"))
        expectDialogClosed("9c")
    }

    // --- certificate requests and SSH keys ----------------------------------------------------

    function test_slotWithoutAKey_data() {
        return [
            { tag: "certificate request", button: "requestButton" },
            { tag: "SSH key", button: "sshKeyButton" },
        ]
    }

    function test_slotWithoutAKey(data) {
        openCertificates()
        showTab("9d")
        mouseClick(inSlot("9d", data.button))
        expectSlotMessage("9d", "No certificate in this slot to take its key from:\nGenerate a key first")
        compare(inSlot("9d", "requestDialog").visible, false)
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function test_certificateRequest() {
        openCertificates()
        generateOnCard("9a", 1)
        waitForGeneration("9a")
        expectDialogClosed("9a")
        slotPage("9a").askForRequestFile = false
        mouseClick(inSlot("9a", "requestButton"))
        var requestDialog = inSlot("9a", "requestDialog")
        tryCompare(requestDialog, "opened", true)
        compare(inSlot("9a", "requestHeading").text, "Certificate request for the key in slot 9A (Authentication)")
        var ok = inSlot("9a", "requestOkButton")
        compare(ok.enabled, false, "a common name is required")
        typeInto(requestDialog.commonNameField, "Jane Doe")
        typeInto(requestDialog.organisationField, "Example, Inc.")
        typeInto(requestDialog.countryField, "DE")
        typeInto(requestDialog.altDnsField, "host.example.com")
        // A wrong PIN first: the tries left, and the dialog stays.
        typeInto(requestDialog.pinField, "123456")
        mouseClick(ok)
        tryCompare(inSlot("9a", "requestProblem"), "text", "Wrong PIN, 2 retries left", generationWait)
        waitForGeneration("9a")
        compare(requestDialog.opened, true)
        compare(requestDialog.pin, "")
        typeInto(requestDialog.pinField, buildSettings.defaultPivPin)
        mouseClick(ok)
        tryVerify(function () { return !requestDialog.visible || inSlot("9a", "requestProblem").text !== "" },
                  generationWait)
        compare(inSlot("9a", "requestProblem").text, "")
        tryCompare(requestDialog, "visible", false)
        var folder = simKeys.makeCertificateFile("unused", "unused", 1)
        var saved = folder.substring(0, folder.lastIndexOf("/")) + "/request-" + Date.now() + ".csr"
        slotPage("9a").saveRequestToFile(saved)
        expectSlotMessage("9a", "Certificate request saved")
        var verified = simKeys.verifyRequestFile(saved)
        verify(verified.indexOf("CN = Jane Doe") >= 0, verified)
        verify(verified.indexOf("O = \"Example, Inc.\"") >= 0, verified)
    }

    // A made request is saved as an export is: the question names the file replaced (where
    // a link leads, also when no file is there yet, its name shown whole even when it holds
    // %1 or %2); another user's link in a folder everyone may write to is not followed.
    function test_requestSaveAsksNamingTheFileReplaced() {
        openCertificates()
        generateOnCard("9a", 1)
        waitForGeneration("9a")
        expectDialogClosed("9a")
        slotPage("9a").askForRequestFile = false
        mouseClick(inSlot("9a", "requestButton"))
        var requestDialog = inSlot("9a", "requestDialog")
        tryCompare(requestDialog, "opened", true)
        typeInto(requestDialog.commonNameField, "Saved")
        typeInto(requestDialog.pinField, buildSettings.defaultPivPin)
        // An e-mail the subject cannot hold is refused before the key is asked.
        requestDialog.email = "j\u00fcrgen@example.com"
        mouseClick(inSlot("9a", "requestOkButton"))
        compare(inSlot("9a", "requestProblem").text, "The e-mail address (E) may hold ASCII characters only, no accented letters.")
        compare(inSlot("9a", "generationBusy").visible, false)
        requestDialog.email = ""
        mouseClick(inSlot("9a", "requestOkButton"))
        tryCompare(requestDialog, "visible", false, generationWait)

        var folder = simKeys.makeCertificateFile("unused", "unused", 1)
        var target = folder.substring(0, folder.lastIndexOf("/")) + "/request%251%20%252.csr"
        var chosen = simKeys.makeLink(target, false)
        verify(chosen !== "")
        var question = exportQuestion("9a")
        for (var round = 0; round < 2; ++round) {
            slotPage("9a").chooseRequestFile(chosen)
            tryCompare(question, "opened", true)
            compare(question.text, "Save the certificate request for the key in slot 9A (Authentication)?\n"
                    + "This replaces the file " + decodeURIComponent(target.replace("file://", "")) + ".")
            compare(findChild(question, "exportFileQuestionReplace").visible, true)
            mouseClick(findChild(question, round === 0 ? "exportFileQuestionCancel" : "exportFileQuestionReplace"))
            tryCompare(question, "visible", false)
            compare(simKeys.verifyRequestFile(target).indexOf("CN = Saved") >= 0, round === 1)
        }
        expectSlotMessage("9a", "Certificate request saved")

        var own = certificateFile("Own File", "Own File", 10)
        var planted = simKeys.makeLink(own, true)
        if (planted === "")
            skip("giving a link and a folder to other users needs root")
        slotPage("9a").chooseRequestFile(planted)
        tryCompare(question, "opened", true)
        compare(question.text, "Error writing certificate request file\n" + decodeURIComponent(planted.replace("file://", ""))
                + " is a symbolic link of another user in a folder everyone may write to: it is not followed.")
        compare(findChild(question, "exportFileQuestionReplace").visible, false)
        mouseClick(findChild(question, "exportFileQuestionCancel"))
        tryCompare(question, "visible", false)
        compare(simKeys.certificateFileCommonName(own), "Own File")
    }

    function test_copySshKey() {
        openCertificates()
        generateOnCard("9d", 1)
        waitForGeneration("9d")
        expectDialogClosed("9d")
        mouseClick(inSlot("9d", "sshKeyButton"))
        expectSlotMessage("9d", "SSH key copied to the clipboard")
        var line = simKeys.clipboardText()
        verify(line.indexOf("ecdsa-sha2-nistp256 AAAA") === 0, line)
        verify(/ ombrel-key-01AB00FF-slot-9d$/.test(line), line)
    }
}
