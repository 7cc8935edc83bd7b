import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.15
import "qrc:/"

// The retired key-management slots in the main window, on one simulated key: the list the
// certificates page leads to, read from the key's Key History, and a retired slot's page,
// which works as the four slots' tabs do with the certificates page's dialogs.
TestCase {
    id: test
    name: "PivRetiredScreens"
    when: windowShown

    property var win: null

    readonly property string keyHistoryTag: "5FC10C"
    // Retired Key Management 1 and 2.
    readonly property string object82: "5FC10D"
    readonly property string object83: "5FC10E"

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function item(name) { return findChild(page(), name) }
    function settle() { tryCompare(stack(), "busy", false) }

    function openCertificates() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryCompare(stack(), "depth", 2)
        win.processPiv()
        settle()
        mouseClick(item("configureCertificatesButton"))
        settle()
        compare(page().objectName, "pivCertificates")
    }

    function openRetiredKeys() {
        openCertificates()
        mouseClick(item("retiredKeysButton"))
        settle()
        compare(page().objectName, "pivRetiredKeys")
    }

    // The key's Key History: on-card certificates from slot 82 on, off-card ones after them.
    function putKeyHistory(onCard, offCard) {
        simKeys.setKeyState(0, "piv.object." + keyHistoryTag,
                            "5308C101" + ("0" + onCard.toString(16)).slice(-2) + "C201"
                            + ("0" + offCard.toString(16)).slice(-2) + "FE00")
    }

    function certificateOnKey(object, subject, days) {
        var url = simKeys.makeCertificateFile(subject, subject, days)
        verify(simKeys.putCertificateOnKey(0, object, url))
    }

    function rows() {
        var list = item("slotList")
        var found = []
        for (var i = 0; i < list.count; ++i) {
            list.currentIndex = i
            found.push(list.currentItem)
        }
        return found
    }

    function dialogs() { return findChild(page().certificatesPage, "slotDialogs") }
    function inDialogs(name) {
        var found = findChild(dialogs(), name)
        verify(found, name)
        return found
    }

    // The management-key dialog of the slot page shown, answered with the default key.
    function okWithDefaultKey() {
        var dialog = inDialogs("mgmtKeyDialog")
        tryCompare(dialog, "opened", true)
        var box = inDialogs("useDefaultCheckBox")
        if (!box.checked)
            mouseClick(box)
        mouseClick(inDialogs("okButton"))
        tryCompare(dialog, "visible", false)
    }

    function init() {
        simKeys.reset()
        simKeys.plugKey(0)
    }
    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    function test_keyWithoutRetiredKeys() {
        openRetiredKeys()
        compare(item("title").text, "Retired keys")
        compare(item("breadcrumb").text, "Home/PIV/Certificates/Retired keys")
        compare(item("slotList").count, 0)
        compare(item("emptyText").visible, true)
        compare(item("addButton").enabled, true)
        compare(page().nextFree, 0x82)
        mouseClick(item("backButton"))
        settle()
        compare(page().objectName, "pivCertificates")
    }

    // The list shows what the Key History names, in slot order; a slot past it is not read.
    function test_listFollowsTheKeyHistory_data() {
        return [
            { tag: "one on the key", onCard: 1, offCard: 0, shown: ["Retired Key Management 1 (Slot 82)"], next: 0x83 },
            { tag: "two on the key", onCard: 2, offCard: 0,
              shown: ["Retired Key Management 1 (Slot 82)", "Retired Key Management 2 (Slot 83)"], next: 0x84 },
            { tag: "one on the key, three kept elsewhere", onCard: 1, offCard: 3,
              shown: ["Retired Key Management 1 (Slot 82)"], next: 0x86 },
            { tag: "none said: the certificates there are not read", onCard: 0, offCard: 0, shown: [], next: 0x82 },
        ]
    }

    function test_listFollowsTheKeyHistory(data) {
        certificateOnKey(object82, "Old Mail 2024", 400)
        certificateOnKey(object83, "Old Mail 2025", 400)
        putKeyHistory(data.onCard, data.offCard)
        openRetiredKeys()
        var shown = rows()
        compare(shown.length, data.shown.length)
        for (var i = 0; i < shown.length; ++i) {
            compare(shown[i].Accessible.name, data.shown[i])
            verify(shown[i].Accessible.description.indexOf(i === 0 ? "Old Mail 2024" : "Old Mail 2025") === 0,
                   shown[i].Accessible.description)
        }
        compare(page().nextFree, data.next)
        compare(item("emptyText").visible, data.shown.length === 0)
    }

    // "Add a retired key" opens the next free slot; an import there goes through the shared
    // dialog, lands in the retired object with the Key History kept true, and the list and
    // the PIV page's count follow.
    function test_addARetiredKeyByImport() {
        openRetiredKeys()
        var list = page()
        mouseClick(item("addButton"))
        settle()
        compare(page().objectName, "pivRetiredSlot")
        compare(page().keyId, 0x82)
        var slot = page().slotPage
        compare(item("slotTitle").text, "Retired Key Management 1 (Slot 82)")
        compare(findChild(slot, "line2Text").text, "No certificate loaded")

        var file = simKeys.makeCertificateFile("Mail Key 2023", "Mail CA", 300)
        slot.importFromFile(file)
        var question = inDialogs("keyMismatchQuestion")
        if (question.visible) {
            tryCompare(question, "opened", true)
            mouseClick(findChild(question, "keyMismatchQuestionConfirm"))
        }
        compare(inDialogs("mgmtKeyAction").text,
                "Import the certificate \"Mail Key 2023\" into slot 82 (Retired Key Management 1)?")
        okWithDefaultKey()
        compare(simKeys.keyCertificateCommonName(0, object82), "Mail Key 2023")
        compare(simKeys.keyState(0, "piv.object." + keyHistoryTag).toUpperCase(), "5308C10101C20100FE00")
        compare(findChild(slot, "line1Text").text, "Subject:    Mail Key 2023")
        compare(inDialogs("certificateImportError").visible, false)

        mouseClick(findChild(page(), "backButton"))
        settle()
        compare(page(), list)
        compare(rows().length, 1)
        compare(page().nextFree, 0x83)
        mouseClick(item("backButton"))
        settle()
        verify(page().certCountChanged, "the PIV page counts again")
    }

    // Deleting the last retired certificate empties the list and the Key History's count.
    function test_deleteFromARetiredSlot() {
        certificateOnKey(object82, "Old Mail 2024", 400)
        putKeyHistory(1, 0)
        openRetiredKeys()
        mouseClick(rows()[0])
        settle()
        var slot = page().slotPage
        compare(slot.keyId, 0x82)
        mouseClick(findChild(slot, "deleteButton"))
        compare(inDialogs("mgmtKeyAction").text, "Delete the certificate in slot 82 (Retired Key Management 1)?")
        okWithDefaultKey()
        compare(simKeys.keyCertificateCommonName(0, object82), "")
        compare(simKeys.keyState(0, "piv.object." + keyHistoryTag).toUpperCase(), "5308C10100C20100FE00")
        mouseClick(findChild(page(), "backButton"))
        settle()
        compare(rows().length, 0)
        compare(item("emptyText").visible, true)
    }

    // A key pair making in a retired slot broken off by the key pulled: when the same key
    // comes back, the certificates page leads to that retired slot and says it again there.
    function test_keyPulledDuringGenerationInARetiredSlot() {
        openRetiredKeys()
        mouseClick(item("addButton"))
        settle()
        var slot = page().slotPage
        compare(slot.keyId, 0x82)
        simKeys.pullKeyAfterInstruction(0x47)
        mouseClick(findChild(slot, "generateButton"))
        var dialog = inDialogs("mgmtKeyDialog")
        tryCompare(dialog, "opened", true)
        inDialogs("algorithmBox").currentIndex = 1   // P-256, made at once
        mouseClick(inDialogs("useDefaultCheckBox"))
        var pin = inDialogs("pinField")
        pin.forceActiveFocus()
        for (var i = 0; i < buildSettings.defaultPivPin.length; ++i)
            keyClick(buildSettings.defaultPivPin.charAt(i))
        mouseClick(inDialogs("okButton"))
        var notice = findChild(win, "popupGenerationBroken")
        tryCompare(notice, "opened", true, 60000)
        verify(notice.text.indexOf("slot 82 (Retired Key Management 1)") > 0, notice.text)
        simKeys.unplugKey(0)
        tryCompare(stack(), "depth", 1, 5000)
        mouseClick(findChild(win, "popupGenerationBrokenOkButton"))
        tryCompare(notice, "visible", false)

        simKeys.plugBackKey(0)
        tryCompare(stack(), "depth", 2, 5000)
        tryCompare(page(), "healthRead", true)
        win.processPiv()
        settle()
        mouseClick(item("configureCertificatesButton"))
        tryVerify(function () { return page().objectName === "pivRetiredSlot" }, 5000, "the retired slot's page")
        settle()
        compare(page().keyId, 0x82)
        var message = inDialogs("slotMessage")
        tryCompare(message, "opened", true)
        compare(message.text, "Making a new key pair in slot 82 (Retired Key Management 1) broke off:\nthe slot may "
                + "hold a new key its certificate no longer fits.\nGenerate again to mend it.")
        compare(findChild(page().slotPage, "expiryMarkText").text, "Key and certificate may differ: generate again")
    }

    // An expired retired certificate is kept on purpose: said, but not as a fault.
    function test_expiredRetiredCertificateIsNotAFault() {
        certificateOnKey(object82, "Mail Key 2019", -30)
        putKeyHistory(1, 0)
        openRetiredKeys()
        mouseClick(rows()[0])
        settle()
        var mark = findChild(page().slotPage, "expiryMarkText")
        verify(mark.visible)
        verify(mark.text.indexOf("expired") === 0, mark.text)
        compare(Qt.colorEqual(mark.color, Style.dangerText), false)
    }
}
