import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The FIDO2 page and the FIDO2 PIN page in the main window, on one simulated key whose
// FIDO2 side is a software authenticator, reached as a user does: Applications > FIDO2.
TestCase {
    id: test
    name: "Fido2Screens"
    when: windowShown

    property var win: null

    readonly property int ctapClientPin: 0x06
    readonly property int ctapReset: 0x07
    // The rebuild after a PIN change comes two seconds after the answer; leave it room.
    readonly property int rebuildWait: 8000

    readonly property var fido2Popups: ["accessDeniedError", "deviceResetSuccess", "deviceResetError",
                                        "noPinRetryError", "resetCancelled", "resetNoTouch", "resetKeyRemoved",
                                        "resetTooLate"]
    readonly property var pinPopups: ["popupPinTooShortError", "popupPinMatchError",
                                      "popupPinChangeSuccess", "popupPinChangeError", "popupPinTooLongError",
                                      "popupCurrentPinTooShortError"]
    readonly property var popupTexts: ({
        accessDeniedError: "Access error. This user may not use the key's\nFIDO2 device: install the udev rule\n/usr/lib/udev/rules.d/70-ombrel-key.rules\n(see README) and plug the key in again",
        deviceResetSuccess: "FIDO token has been reset successfully",
        deviceResetError: "FIDO token reset failed\nA key allows a reset only within seconds of being plugged in: unplug it, plug it in again and reset at once",
        noPinRetryError: "PIN retries exhausted. RESET token to recover.\nRESET would erase all information on token",
        resetTooLate: "Nothing was reset: a key takes a reset only within 10 seconds of being plugged in.\n"
                      + "Try again, then remove your key and insert it again when asked.",
        popupPinTooShortError: "Error new PIN is short\nFIDO2 PIN has to be at least 4 digits",
        popupPinMatchError: "New PINs do not match",
        popupPinChangeSuccess: "PIN changed successfully",
        popupPinChangeError: "PIN change error",
        popupPinTooLongError: "Error PIN is long\nFIDO2 PIN has to be at most 63 bytes:\na digit takes 1, an accented letter 2 or more",
        popupCurrentPinTooShortError: "Error current PIN is short\nFIDO2 PIN has at least 4 characters"
    })

    // --- window and navigation -------------------------------------------------------

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function item(name) { return findChild(page(), name) }
    function settle() { tryCompare(stack(), "busy", false) }

    function openFido2() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryCompare(stack(), "depth", 2)
        win.processFido2()
        settle()
        compare(page().objectName, "fido2")
        compare(stack().depth, 3)
    }

    function click(name) {
        var control = item(name)
        verify(control, name)
        mouseClick(control)
        settle()
    }

    function openPinPage() {
        openFido2()
        click("changeFido2PinButton")
        compare(page().objectName, "fido2PinChange")
    }

    // Key presses; a character outside ASCII comes as an input method would put it in.
    function typeInto(name, text) {
        var field = item(name)
        field.forceActiveFocus()
        for (var i = 0; i < text.length; ++i) {
            if (text.charCodeAt(i) < 0x7f)
                keyClick(text.charAt(i))
            else
                field.insert(field.cursorPosition, text.charAt(i))
        }
    }

    // The one popup `name` of the page is open with its text; it is closed again.
    function expectOnlyPopup(name, all) {
        var popup = item(name)
        verify(popup, name)
        tryCompare(popup, "opened", true)
        compare(findChild(popup.contentItem, name + "Text").text, popupTexts[name])
        for (var i = 0; i < all.length; ++i)
            if (all[i] !== name)
                compare(item(all[i]).visible, false, all[i])
        popup.close()
        tryCompare(popup, "visible", false)
    }

    function expectNoPopup(all) {
        for (var i = 0; i < all.length; ++i)
            compare(item(all[i]).visible, false, all[i])
    }

    // Arranges the authenticator: no PIN (pin ""), or a PIN with `retries` tries left.
    function arrange(pin, retries) {
        if (pin !== "")
            simKeys.fidoSetPin(pin, retries)
        compare(simKeys.fidoHasPin(), pin !== "")
    }

    function init() {
        simKeys.reset()
        simKeys.plugKey(0)
        simKeys.captureLog()
    }
    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    // --- FIDO2 page ------------------------------------------------------------------

    function test_pinState_data() {
        return [
            { tag: "no PIN", pin: "", retries: 8, line: "No PIN is set", button: "Set PIN" },
            { tag: "PIN, 8 tries", pin: "2468", retries: 8, line: "PIN is set, 8 retries left", button: "Change PIN" },
            { tag: "PIN, 1 try", pin: "2468", retries: 1, line: "PIN is set, 1 retries left", button: "Change PIN" },
            { tag: "PIN, no tries", pin: "2468", retries: 0, line: "PIN is set, 0 retries left", button: "Change PIN" },
        ]
    }

    function test_pinState(data) {
        arrange(data.pin, data.retries)
        openFido2()
        compare(findChild(win, "serialNumberDisplay").text, "S/N: 01AB00FF")
        compare(item("fido2PinText").text, data.line)
        compare(item("changeFido2PinButton").text, data.button)
        compare(item("changeFido2PinButton").enabled, true)
        compare(item("resetFidoButton").enabled, true)
        expectNoPopup(fido2Popups)
    }

    // Both buttons are disabled and the state line says why; a refused access is
    // explained with the way to get access on this system.
    function test_interfaceNotOpened_data() {
        return [
            { tag: "no FIDO interface", how: "absent", popup: "", line: "FIDO2 interface not found" },
            { tag: "access refused", how: "denied", popup: "accessDeniedError", line: "No access to FIDO2 interface" },
        ]
    }

    function test_interfaceNotOpened(data) {
        simKeys.fidoSetPin("2468", 8)
        simKeys.fidoInterface(data.how)
        openFido2()
        if (data.popup !== "")
            expectOnlyPopup(data.popup, fido2Popups)
        else
            expectNoPopup(fido2Popups)
        compare(item("fido2PinText").text, data.line)
        compare(item("changeFido2PinButton").text, "Change PIN")
        compare(item("changeFido2PinButton").enabled, false)
        compare(item("resetFidoButton").enabled, false)
        compare(simKeys.fidoRequestCount(), 0)
    }

    // The PIN button opens the PIN page unless no tries are left; the current-PIN field
    // and its label are there only when a PIN is set.
    function test_pinButton_data() {
        return [
            { tag: "no PIN", pin: "", retries: 8, opens: true },
            { tag: "PIN set", pin: "2468", retries: 8, opens: true },
            { tag: "one try left", pin: "2468", retries: 1, opens: true },
            { tag: "tries exhausted", pin: "2468", retries: 0, opens: false },
        ]
    }

    function test_pinButton(data) {
        arrange(data.pin, data.retries)
        openFido2()
        click("changeFido2PinButton")
        verify(simKeys.capturedLog().indexOf("changeFido2Pin clicked") >= 0)
        if (!data.opens) {
            expectOnlyPopup("noPinRetryError", fido2Popups)
            compare(item("noPinRetryError").width, 515)
            compare(stack().depth, 3)
            compare(page().objectName, "fido2")
            return
        }
        compare(stack().depth, 4)
        compare(page().objectName, "fido2PinChange")
        var pinSet = data.pin !== ""
        compare(item("currentPinField").visible, pinSet)
        compare(item("currentPinField").enabled, pinSet)
        compare(item("currentPinTitle").visible, pinSet)
        compare(item("newPinField").visible, true)
        compare(item("confirmNewPinField").visible, true)
        compare(item("finishButton").enabled, false)
        expectNoPopup(pinPopups)
    }

    // Only a count of exactly 0 holds the user back: a count that fails (-1) still opens
    // the PIN page.
    function test_pinButtonWhenTheCountFails() {
        arrange("2468", 8)
        openFido2()
        simKeys.fidoFault("garbage")
        compare(qmlCppBridge.getFidoDevicePinRetryCount(), -1)
        click("changeFido2PinButton")
        compare(page().objectName, "fido2PinChange")
        compare(item("currentPinField").visible, true)
        compare(stack().get(2).noPinRetryError.visible, false)
    }

    // A count that cannot be read is not shown as "no retries".
    function test_pinStateWhenTheCountFails() {
        arrange("2468", 8)
        openFido2()
        simKeys.fidoFault("garbage")
        page().showPinState()
        compare(item("fido2PinText").text, "PIN is set, retries unknown")
        compare(item("changeFido2PinButton").text, "Change PIN")
    }

    // Reset asks first, naming what is erased; "Touch your key" is on the screen before
    // the reset is sent. A refused reset is explained with the 10-second rule, and the page
    // reads the PIN state again, so the PIN page still asks for the current PIN.
    function test_reset_data() {
        return [
            { tag: "accepted", refuse: false, popup: "deviceResetSuccess",
              line: "No PIN is set", button: "Set PIN", pinAfter: false },
            { tag: "refused", refuse: true, popup: "resetTooLate",
              line: "PIN is set, 8 retries left", button: "Change PIN", pinAfter: true },
        ]
    }

    function test_reset(data) {
        arrange("2468", 8)
        simKeys.fidoRefuseReset(data.refuse)
        openFido2()
        var before = simKeys.fidoRequestCount()
        click("resetFidoButton")
        var confirm = item("resetConfirmDialog")
        tryCompare(confirm, "opened", true)
        compare(item("resetConfirmHeading").text, "Reset FIDO2 on this key?")
        compare(item("resetConfirmText").text,
                "This erases every FIDO2 credential on the key\nand its FIDO2 PIN. It cannot be undone.")
        compare(simKeys.fidoRequestCount(), before, "nothing sent before the user confirms")
        mouseClick(item("resetConfirmButton"))
        compare(item("touchKeyPopup").visible, true)
        compare(item("touchKeyPopupText").text, "Touch your key")
        compare(simKeys.fidoRequestCount(), before, "the message shows before the reset is sent")
        tryCompare(item("touchKeyPopup"), "visible", false)
        verify(simKeys.fidoRequestCount() > before)
        if (!data.refuse)
            compare(simKeys.fidoLastCommand(), ctapReset)  // a refusal is followed by a fresh look
        expectOnlyPopup(data.popup, fido2Popups)
        compare(item("fido2PinText").text, data.line)
        compare(item("changeFido2PinButton").text, data.button)
        compare(simKeys.fidoHasPin(), data.pinAfter)
        verify(simKeys.capturedLog().indexOf("resetFido clicked") >= 0)
        click("changeFido2PinButton")
        compare(page().objectName, "fido2PinChange")
        compare(item("currentPinField").visible, data.pinAfter)
        compare(item("currentPinTitle").visible, data.pinAfter)
    }

    function test_resetCancelled_data() {
        return [{ tag: "Cancel", key: false }, { tag: "Escape", key: true }]
    }

    function test_resetCancelled(data) {
        arrange("2468", 8)
        openFido2()
        var before = simKeys.fidoRequestCount()
        click("resetFidoButton")
        var confirm = item("resetConfirmDialog")
        tryCompare(confirm, "opened", true)
        if (data.key)
            keyClick(Qt.Key_Escape)
        else
            mouseClick(item("resetCancelButton"))
        tryCompare(confirm, "visible", false)
        compare(item("touchKeyPopup").visible, false)
        compare(simKeys.fidoRequestCount(), before)
        verify(simKeys.fidoHasPin())
        compare(item("fido2PinText").text, "PIN is set, 8 retries left")
    }

    // --- PIN page --------------------------------------------------------------------

    // Any text (a FIDO2 PIN is not only digits), masked, each field named by its placeholder;
    // a 64th character is kept so that the page can refuse it rather than cut it off. The
    // current-PIN field alone does not enable the finish button, an edit of either new-PIN
    // field does.
    function test_fields_data() {
        return [
            { tag: "new PIN edited", field: "newPinField", typed: "K\u00e4se 4-5", kept: "K\u00e4se 4-5", enables: true },
            { tag: "confirmation edited", field: "confirmNewPinField", typed: "9x8", kept: "9x8", enables: true },
            { tag: "current PIN edited", field: "currentPinField", typed: "2468", kept: "2468", enables: false },
            { tag: "65 digits", field: "newPinField", typed: "1".repeat(65), kept: "1".repeat(64), enables: true },
        ]
    }

    function test_fields(data) {
        arrange("2468", 8)
        openPinPage()
        compare(item("finishButton").enabled, false)
        typeInto(data.field, data.typed)
        compare(item(data.field).text, data.kept)
        compare(item(data.field).echoMode, TextInput.Password)
        compare(item("finishButton").enabled, data.enables)
        compare(item("currentPinField").placeholderText, "Current PIN")
        compare(item("newPinField").placeholderText, "New PIN")
        compare(item("confirmNewPinField").placeholderText, "Confirm new PIN")
    }

    // Refused before anything reaches the authenticator; the page stays and is not rebuilt.
    // Characters count for the shortest PIN, UTF-8 bytes for the longest; a current PIN that
    // cannot be right is not tried either.
    function test_refusedPins_data() {
        var ae = "\u00e4"
        return [
            { tag: "3 digits", fresh: "123", confirm: "123", popup: "popupPinTooShortError" },
            { tag: "3 digits, confirmation differs", fresh: "123", confirm: "1234", popup: "popupPinTooShortError" },
            { tag: "3 umlauts, 6 bytes", fresh: ae.repeat(3), confirm: ae.repeat(3), popup: "popupPinTooShortError" },
            { tag: "emptied", fresh: "", confirm: "", popup: "popupPinTooShortError" },
            { tag: "confirmation differs", fresh: "1234", confirm: "1243", popup: "popupPinMatchError" },
            { tag: "confirmation longer", fresh: "1234", confirm: "12345", popup: "popupPinMatchError" },
            { tag: "64 digits", fresh: "1".repeat(64), confirm: "1".repeat(64), popup: "popupPinTooLongError" },
            { tag: "32 umlauts, 64 bytes", fresh: ae.repeat(32), confirm: ae.repeat(32), popup: "popupPinTooLongError" },
            { tag: "confirmation of 64 digits", fresh: "1".repeat(63), confirm: "1".repeat(64),
              popup: "popupPinTooLongError" },
            { tag: "current PIN of 3", pin: "2468", current: "246", fresh: "1357", confirm: "1357",
              popup: "popupCurrentPinTooShortError" },
            { tag: "current PIN of 64", pin: "2468", current: "2".repeat(64), fresh: "1357", confirm: "1357",
              popup: "popupPinTooLongError" },
        ]
    }

    function test_refusedPins(data) {
        var pin = data.pin === undefined ? "" : data.pin
        arrange(pin, 8)
        openPinPage()
        var before = simKeys.fidoRequestCount()
        if (data.current !== undefined)
            typeInto("currentPinField", data.current)
        typeInto("newPinField", data.fresh === "" ? "1" : data.fresh)
        if (data.fresh === "")
            keyClick(Qt.Key_Backspace)
        typeInto("confirmNewPinField", data.confirm)
        compare(item("finishButton").enabled, true)
        click("finishButton")
        expectOnlyPopup(data.popup, pinPopups)
        compare(simKeys.fidoRequestCount(), before)
        compare(simKeys.fidoHasPin(), pin !== "")
        compare(simKeys.fidoRetries(), 8)
        compare(page().objectName, "fido2PinChange")
        compare(item("newPinField").text, data.fresh)
        var log = simKeys.capturedLog()
        verify(log.indexOf("pivPinChangeForm finish") >= 0)
        compare(log.indexOf("changing FIDO2 PIN"), -1)
    }

    // A PIN of letters and signs goes as its UTF-8 in normal form C, as a browser sends it:
    // the authenticator then holds the PIN a browser knows, and a PIN a browser set opens
    // the page.
    function test_pinAsText_data() {
        return [
            { tag: "first PIN with an umlaut", pin: "", fresh: "K\u00e4se1234", pinAfter: "K\u00e4se1234" },
            { tag: "umlaut as a and a combining mark", pin: "", fresh: "Ka\u0308se1234", pinAfter: "K\u00e4se1234" },
            { tag: "euro sign", pin: "", fresh: "\u20acuro-PIN", pinAfter: "\u20acuro-PIN" },
            { tag: "changed from a browser's PIN", pin: "K\u00e4se1234", current: "K\u00e4se1234",
              fresh: "\u00e9t\u00e9-2024", pinAfter: "\u00e9t\u00e9-2024" },
        ]
    }

    function test_pinAsText(data) {
        arrange(data.pin, 8)
        openPinPage()
        var fields = { currentPinField: data.current, newPinField: data.fresh, confirmNewPinField: data.fresh }
        for (var name in fields) {
            if (fields[name] === undefined)
                continue
            typeInto(name, fields[name])
            compare(item(name).text, fields[name])
        }
        click("finishButton")
        tryCompare(item("popupPinChangeSuccess"), "opened", true)
        verify(simKeys.fidoPinIs(data.pinAfter))
        compare(simKeys.fidoRetries(), 8)
        verify(simKeys.fidoMakePasskey("example.com", "alice", "Alice", data.pinAfter))
        compare(simKeys.fidoRetries(), 8)
    }

    // The answer stays shown until the user closes it, with Finish disabled meanwhile, so
    // a second press cannot send the PIN again. After a success a fresh FIDO2 page then
    // replaces both pages and shows the key's state; after a failure the page stays as
    // typed and Finish is enabled again.
    // PINs of eight digits: the log is searched for them, and a short one can turn up in it
    // by chance.
    function test_pinSent_data() {
        return [
            { tag: "first PIN", pin: "", current: "", fresh: "58204173", popup: "popupPinChangeSuccess",
              pinAfter: "58204173", line: "PIN is set, 8 retries left" },
            { tag: "changed", pin: "24681357", current: "24681357", fresh: "97531864", popup: "popupPinChangeSuccess",
              pinAfter: "97531864", line: "PIN is set, 8 retries left" },
            { tag: "wrong current PIN", pin: "24681357", current: "86420975", fresh: "97531864", popup: "popupPinChangeError",
              pinAfter: "24681357", triesAfter: 7 },
            // An empty current PIN asks for a first PIN, which a key with a PIN refuses.
            { tag: "current PIN left empty", pin: "24681357", current: "", fresh: "97531864", popup: "popupPinChangeError",
              pinAfter: "24681357", triesAfter: 8 },
        ]
    }

    function test_pinSent(data) {
        arrange(data.pin, 8)
        openPinPage()
        var before = simKeys.fidoRequestCount()
        if (data.current !== "")
            typeInto("currentPinField", data.current)
        typeInto("newPinField", data.fresh)
        typeInto("confirmNewPinField", data.fresh)
        var pinPage = page()
        var firstFido2 = stack().get(2)
        click("finishButton")
        var popup = item(data.popup)
        tryCompare(popup, "opened", true)
        compare(item(data.popup + "Text").text, popupTexts[data.popup])
        verify(simKeys.fidoRequestCount() > before)
        compare(simKeys.fidoLastCommand(), ctapClientPin)
        verify(simKeys.fidoPinIs(data.pinAfter))
        var sent = simKeys.fidoRequestCount()
        // The answer stays; nothing is rebuilt under it, and Finish cannot send again.
        compare(page(), pinPage)
        compare(item("finishButton").enabled, false)
        compare(stack().depth, 4)
        pinPage.finish()
        compare(simKeys.fidoRequestCount(), sent)
        verify(popup.opened)

        var log = simKeys.capturedLog()
        verify(log.indexOf("pivPinChangeForm finish") >= 0)
        verify(log.indexOf("changing FIDO2 PIN") >= 0)
        compare(log.indexOf(data.fresh), -1, "new PIN in the log")
        if (data.current !== "")
            compare(log.indexOf(data.current), -1, "current PIN in the log")

        popup.close()
        if (data.popup === "popupPinChangeError") {
            tryCompare(popup, "visible", false)
            compare(page(), pinPage)
            compare(item("newPinField").text, data.fresh)
            compare(item("confirmNewPinField").text, data.fresh)
            compare(item("currentPinField").text, data.current)
            compare(item("finishButton").enabled, true)
            compare(simKeys.fidoRetries(), data.triesAfter)
            return
        }
        tryVerify(function() { return stack().depth === 3 && page() !== firstFido2 && !stack().busy },
                  rebuildWait, "a fresh FIDO2 page")
        compare(page().objectName, "fido2")
        compare(item("fido2PinText").text, data.line)
        compare(item("changeFido2PinButton").text, "Change PIN")
        compare(item("changeFido2PinButton").enabled, true)
        compare(findChild(win, "serialNumberDisplay").text, "S/N: 01AB00FF")
    }

    // The PIN page opens with the focus in its first shown field; Enter presses Finish.
    function test_keyboard_data() {
        return [
            { tag: "first PIN", pin: "", first: "newPinField", fields: ["newPinField", "confirmNewPinField"],
              values: ["1234", "1234"], pinAfter: "1234" },
            { tag: "change", pin: "2468", first: "currentPinField",
              fields: ["currentPinField", "newPinField", "confirmNewPinField"],
              values: ["2468", "97531864", "97531864"], pinAfter: "97531864" },
        ]
    }

    function test_keyboard(data) {
        arrange(data.pin, 8)
        openPinPage()
        verify(item(data.first).activeFocus, "focus in " + data.first)
        for (var v = 0; v < data.fields.length; ++v) {
            if (v > 0)
                item(data.fields[v]).forceActiveFocus()
            for (var i = 0; i < data.values[v].length; ++i)
                keyClick(data.values[v].charAt(i))
        }
        keyClick(Qt.Key_Return)
        tryCompare(item("popupPinChangeSuccess"), "opened", true)
        verify(simKeys.fidoPinIs(data.pinAfter))
    }

    // --- navigation ------------------------------------------------------------------

    function test_back_data() {
        return [
            { tag: "from the FIDO2 page", pinPage: false, depth: 2, serial: "" },
            { tag: "from the PIN page", pinPage: true, depth: 3, serial: "S/N: 01AB00FF" },
        ]
    }

    function test_back(data) {
        arrange("2468", 8)
        openFido2()
        var fido2Page = page()
        if (data.pinPage) {
            click("changeFido2PinButton")
            compare(page().objectName, "fido2PinChange")
        }
        click("backButton")
        compare(stack().depth, data.depth)
        compare(findChild(win, "serialNumberDisplay").text, data.serial)
        if (data.pinPage) {
            compare(page(), fido2Page)
            compare(item("fido2PinText").text, "PIN is set, 8 retries left")
        }
        verify(simKeys.capturedLog().indexOf("backButton clicked") >= 0)
    }
}
