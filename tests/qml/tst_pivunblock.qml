import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// Getting back in when the PIV PIN is used up: the notice and the "Unblock PIN" offer on
// the PIN pages, the unblock page, and the confirmation asked before a last try.
TestCase {
    id: test
    name: "PivUnblockScreens"
    when: windowShown

    property var win: null

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function item(name) { return findChild(page(), name) }
    function settle() { tryCompare(stack(), "busy", false) }

    function click(name) {
        var button = item(name)
        verify(button, name)
        mouseClick(button)
        settle()
    }

    function openConfigurePins() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryCompare(stack(), "depth", 2)
        win.processPiv()
        settle()
        click("configurePinButton")
        compare(page().objectName, "pivConfigurePin")
    }

    function openUnblockPage() {
        openConfigurePins()
        click("unblockPinButton")
        compare(page().objectName, "pivPinUnblock")
    }

    function typeInto(name, text) {
        item(name).forceActiveFocus()
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function expectPopup(name, text) {
        var popup = item(name)
        tryCompare(popup, "opened", true)
        // Read from the popup itself: with the key pulled, the window's poll may leave the
        // page meanwhile.
        compare(findChild(popup.contentItem, name + "Text").text, text)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    function paddedHex(digits) {
        var hex = ""
        for (var i = 0; i < digits.length; ++i)
            hex += digits.charCodeAt(i).toString(16).toUpperCase()
        return hex + "FF".repeat(8 - digits.length)
    }

    function fillUnblock(puk, newPin, confirm) {
        if (puk === "default")
            mouseClick(item("useDefaultCheckBox"))
        else
            typeInto("pukField", puk)
        typeInto("newPinField", newPin)
        typeInto("confirmNewPinField", confirm)
        click("finishButton")
    }

    function init() {
        simKeys.reset()
        simKeys.plugKey(0)
    }
    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    function test_noticeOnlyWhileBlocked_data() {
        return [{ tag: "blocked", tries: "0", shown: true }, { tag: "three tries", tries: "3", shown: false }]
    }
    function test_noticeOnlyWhileBlocked(data) {
        simKeys.setKeyState(0, "piv.pinTries", data.tries)
        openConfigurePins()
        compare(item("pinBlockedNotice").visible, data.shown)
        compare(item("pinBlockedNotice").text, "PIN blocked: unblock it with the PUK")
        verify(item("unblockPinButton").visible)
        click("changePinButton")
        compare(item("pinBlockedNotice").visible, data.shown)
        click("unblockPinButton")
        compare(page().objectName, "pivPinUnblock")
        compare(item("pinBlockedNotice").visible, data.shown)
    }

    function test_unblockWithTheDefaultPuk() {
        simKeys.setKeyState(0, "piv.pinTries", "0")
        openUnblockPage()
        fillUnblock("default", "24681357", "24681357")
        expectPopup("popupUnblockSuccess", "PIN unblocked successfully")
        compare(simKeys.keyState(0, "piv.pin").toUpperCase(), paddedHex("24681357"))
        compare(simKeys.keyState(0, "piv.pinTries"), "3")
        compare(item("pinBlockedNotice").visible, false)
        compare(item("pukField").text, "")
        compare(item("useDefaultCheckBox").checked, false)
        compare(item("finishButton").enabled, false)
    }

    function test_refusedBeforeTheKeyIsAsked_data() {
        return [
            { tag: "short", fresh: "12345", confirm: "12345", popup: "popupPinTooShortError",
              text: "Error new PIN is short\nPIV PIN has to be at least 6 digits" },
            { tag: "new PIN too long", fresh: "123456789", confirm: "123456789", popup: "popupPinTooLongError",
              text: "Error PIN is long\nPIV PIN has to be at most 8 digits" },
            { tag: "differs", fresh: "123456", confirm: "123457", popup: "popupPinMatchError",
              text: "New PINs do not match" },
        ]
    }
    function test_refusedBeforeTheKeyIsAsked(data) {
        simKeys.setKeyState(0, "piv.pinTries", "0")
        openUnblockPage()
        fillUnblock("default", data.fresh, data.confirm)
        expectPopup(data.popup, data.text)
        compare(simKeys.keyState(0, "piv.pinTries"), "0")
        compare(simKeys.keyState(0, "piv.pukTries"), "3")
    }

    // Each wrong PUK tells the tries left; before the last one the page asks; the last
    // wrong one blocks the PUK, and from then on the page says so.
    function test_wrongPukCountsDownWithALastTryConfirmation() {
        simKeys.setKeyState(0, "piv.pinTries", "0")
        openUnblockPage()
        fillUnblock("11111111", "123456", "123456")
        expectPopup("popupWrongPuk", "Wrong PUK\n2 PUK tries left")
        click("finishButton")
        expectPopup("popupWrongPuk", "Wrong PUK\n1 PUK try left")
        compare(simKeys.keyState(0, "piv.pukTries"), "1")

        click("finishButton")
        var confirm = item("lastTryConfirm")
        tryCompare(confirm, "opened", true)
        compare(item("lastTryConfirmText").text,
                "Last PUK try\nA wrong PUK now blocks the PUK for good.\nA blocked PIN can then no longer be unblocked")
        mouseClick(item("lastTryConfirmCancel"))
        tryCompare(confirm, "visible", false)
        compare(simKeys.keyState(0, "piv.pukTries"), "1")  // nothing sent

        click("finishButton")
        tryCompare(confirm, "opened", true)
        mouseClick(item("lastTryConfirmContinue"))
        expectPopup("popupPukBlocked", "PUK blocked\nThe PIV application can no longer be unlocked with it")
        compare(simKeys.keyState(0, "piv.pukTries"), "0")

        item("pukField").text = ""
        mouseClick(item("useDefaultCheckBox"))
        click("finishButton")   // even the right PUK: blocked, no confirmation (nothing left to lose)
        expectPopup("popupPukBlocked", "PUK blocked\nThe PIV application can no longer be unlocked with it")
        compare(simKeys.keyState(0, "piv.pinTries"), "0")
    }

    function test_noKeyAnswer() {
        simKeys.setKeyState(0, "piv.pinTries", "0")
        openUnblockPage()
        simKeys.unplugKey(0)
        fillUnblock("default", "123456", "123456")
        expectPopup("popupUnblockFailed", "PIN unblock failed")
    }

    // Change PIN with one try left asks first; Cancel sends nothing, Continue changes.
    function test_pinChangeOnTheLastTry_data() {
        return [
            { tag: "PUK tries unknown", wrongPuks: 0,
              text: "Last PIN try\nA wrong current PIN now blocks the PIN.\nOnly the PUK can unblock it then" },
            { tag: "PUK blocked", wrongPuks: 3,
              text: "Last PIN try\nA wrong current PIN now blocks the PIN.\nThe PUK is blocked as well: nothing can unblock the PIN then" },
        ]
    }
    function test_pinChangeOnTheLastTry(data) {
        simKeys.setKeyState(0, "piv.pinTries", "1")
        openConfigurePins()
        for (var i = 0; i < data.wrongPuks; ++i)
            qmlCppBridge.changePivPuk("11111111", "22222222")
        click("changePinButton")
        mouseClick(item("useDefaultCheckBox"))
        typeInto("newPinField", "13572468")
        typeInto("confirmNewPinField", "13572468")
        click("finishButton")
        var confirm = item("lastTryConfirm")
        tryCompare(confirm, "opened", true)
        compare(item("lastTryConfirmText").text, data.text)
        mouseClick(item("lastTryConfirmCancel"))
        tryCompare(confirm, "visible", false)
        compare(simKeys.keyState(0, "piv.pinTries"), "1")

        click("finishButton")
        tryCompare(confirm, "opened", true)
        mouseClick(item("lastTryConfirmContinue"))
        tryCompare(item("popupChangePinSuccess"), "opened", true)
        compare(simKeys.keyState(0, "piv.pin").toUpperCase(), paddedHex("13572468"))
    }

    function test_pukChangeOnAKnownLastTry() {
        openConfigurePins()
        qmlCppBridge.changePivPuk("11111111", "22222222")
        qmlCppBridge.changePivPuk("11111111", "22222222")
        click("changePukButton")
        mouseClick(item("useDefaultCheckBox"))
        typeInto("newPukField", "13572468")
        typeInto("confirmNewPukField", "13572468")
        click("finishButton")
        tryCompare(item("lastTryConfirm"), "opened", true)
        compare(item("lastTryConfirmText").text,
                "Last PUK try\nA wrong PUK now blocks the PUK for good.\nA blocked PIN can then no longer be unblocked")
        mouseClick(item("lastTryConfirmContinue"))
        tryCompare(item("popupChangePukSuccess"), "opened", true)
        compare(simKeys.keyState(0, "piv.puk").toUpperCase(), paddedHex("13572468"))
    }
}
