import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The authenticator details page and the passkeys page, reached as a user does: Applications >
// FIDO2, then "Details >" or "Passkeys >". The passkeys are made beforehand on the simulated
// authenticator through libfido2, as a browser makes them.
TestCase {
    id: test
    name: "PasskeyScreens"
    when: windowShown

    property var win: null
    // Letters and digits that no number or pointer in the log can hold by chance.
    readonly property string pin: "Kiwi-2468"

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
    }

    function click(name) {
        var control = item(name)
        verify(control, name)
        verify(control.enabled, name + " enabled")
        mouseClick(control)
        settle()
    }

    function openPasskeys() {
        openFido2()
        click("passkeysLink")
        compare(page().objectName, "fido2Passkeys")
        compare(stack().depth, 4)
    }

    // Key presses; a character outside ASCII comes as an input method would put it in.
    function typeInto(field, text) {
        field.forceActiveFocus()
        for (var i = 0; i < text.length; ++i) {
            if (text.charCodeAt(i) < 0x7f)
                keyClick(text.charAt(i))
            else
                field.insert(field.cursorPosition, text.charAt(i))
        }
    }

    function typePin(text) { typeInto(item("pinField"), text) }

    function unlock(text) {
        typePin(text)
        click("unlockButton")
    }

    function rows() {
        var list = item("passkeyList")
        var out = []
        for (var i = 0; i < list.count; ++i) {
            var row = findChild(list, "passkey" + i)
            verify(row, "row " + i)
            out.push(findChild(row, "site").text + "|" + findChild(row, "user").text + "|"
                     + findChild(row, "name").text)
        }
        return out
    }

    function expectMessage(text) {
        var popup = item("passkeysMessage")
        tryCompare(popup, "opened", true)
        compare(item("passkeysMessageText").text, text)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    // A PIN and three passkeys on two sites, made before the manager starts.
    function arrangeThree() {
        simKeys.fidoSetPin(pin, 8)
        verify(simKeys.fidoMakePasskey("example.com", "alice@example.com", "Alice Example", pin))
        verify(simKeys.fidoMakePasskey("example.com", "bob", "Bob", pin))
        verify(simKeys.fidoMakePasskey("login.example.org", "carol", "", pin))
        compare(simKeys.fidoPasskeyCount(), 3)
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

    // --- the FIDO2 page's links ----------------------------------------------------

    function test_links_data() {
        return [
            { tag: "opened", how: "present", enabled: true },
            { tag: "no FIDO interface", how: "absent", enabled: false },
            { tag: "access refused", how: "denied", enabled: false },
        ]
    }

    function test_links(data) {
        simKeys.fidoInterface(data.how)
        openFido2()
        compare(item("detailsLink").enabled, data.enabled)
        compare(item("passkeysLink").enabled, data.enabled)
        compare(item("detailsLink").text, "Details >")
        compare(item("passkeysLink").text, "Passkeys >")
        // The Parts' own items stay where they were.
        compare(item("backButton").x, 31)
        compare(item("resetFidoButton").x, 441)
    }

    // --- details ---------------------------------------------------------------------

    function test_details_data() {
        return [
            { tag: "current model", credMgmt: true, versions: "FIDO_2_0, FIDO_2_1_PRE, FIDO_2_1",
              extensions: "credProtect", management: "Supported", remaining: "24", minPin: "4",
              alwaysUv: "Off", settings: "Supported", firmware: "5.7.4" },
            { tag: "older model", credMgmt: false, versions: "FIDO_2_0", extensions: "None",
              management: "Not supported", remaining: "Not reported", minPin: "Not reported",
              alwaysUv: "Not supported", settings: "Not supported", firmware: "Not reported" },
        ]
    }

    function test_details(data) {
        simKeys.fidoCredentialManagement(data.credMgmt)
        simKeys.fidoSetPin(pin, 8)
        verify(simKeys.fidoMakePasskey("example.com", "alice", "Alice", pin))
        openFido2()
        click("detailsLink")
        compare(page().objectName, "fido2Info")
        compare(item("infoText").visible, false)
        var expected = {
            aaguidValue: "6d1e3b52-0a47-4c8e-9f21-b570d30c8419", versionsValue: data.versions,
            extensionsValue: data.extensions, clientPinValue: "Set", residentKeysValue: "Supported",
            credentialManagementValue: data.management, userVerificationValue: "Not built in",
            minPinLengthValue: data.minPin, alwaysUvValue: data.alwaysUv, pinChangeRequiredValue: "No",
            settingsValue: data.settings, firmwareVersionValue: data.firmware, pinProtocolsValue: "1",
            remainingValue: data.remaining
        }
        for (var name in expected)
            compare(item(name).text, expected[name], name)
        click("backButton")
        compare(page().objectName, "fido2")
        compare(stack().depth, 3)
    }

    function test_detailsUnreadable() {
        openFido2()
        simKeys.fidoFault("silent")
        click("detailsLink")
        compare(item("infoText").visible, true)
        compare(item("infoText").text, "Authenticator details could not be read")
    }

    // --- passkeys ------------------------------------------------------------------------

    function test_listAndDelete() {
        // The log holds every earlier test's lines too (port numbers, process ids): only
        // what this visit wrote is searched for the PIN.
        var logStart = simKeys.capturedLog().length
        arrangeThree()
        openPasskeys()
        compare(item("stateText").text, "Enter the FIDO2 PIN to show the passkeys on this token")
        compare(item("pinField").echoMode, TextInput.Password)
        compare(item("unlockButton").enabled, false)
        typePin(pin.substring(0, 3))
        compare(item("unlockButton").enabled, false)   // not yet four characters
        typePin(pin.substring(3))
        click("unlockButton")
        compare(item("pinField").text, "")
        compare(item("pinField").visible, false)
        compare(item("stateText").text, "3 passkeys on this token, room for 22 more")
        compare(rows(), ["example.com|alice@example.com|Alice Example", "example.com|bob|Bob",
                         "login.example.org|carol|"])
        var shortId = findChild(findChild(item("passkeyList"), "passkey0"), "shortId").text
        compare(shortId.length, 13)

        // Cancel first: nothing is sent.
        var before = simKeys.fidoRequestCount()
        mouseClick(findChild(findChild(item("passkeyList"), "passkey1"), "deleteButton"))
        tryCompare(item("deleteConfirm"), "opened", true)
        compare(item("deleteConfirmText").text,
                "Delete the passkey of bob\nfor example.com?\nThis cannot be undone.")
        click("deleteCancelButton")
        tryCompare(item("deleteConfirm"), "visible", false)
        compare(simKeys.fidoRequestCount(), before)
        compare(simKeys.fidoPasskeyCount(), 3)

        // Then delete, with the PIN given once for the visit.
        mouseClick(findChild(findChild(item("passkeyList"), "passkey1"), "deleteButton"))
        tryCompare(item("deleteConfirm"), "opened", true)
        click("deleteConfirmButton")
        expectMessage("Passkey deleted")
        compare(simKeys.fidoPasskeyCount(), 2)
        compare(rows(), ["example.com|alice@example.com|Alice Example", "login.example.org|carol|"])
        compare(item("stateText").text, "2 passkeys on this token, room for 23 more")

        // Back on the FIDO2 page the count is still known; the PIN is not.
        click("backButton")
        compare(page().objectName, "fido2")
        compare(qmlCppBridge.getFidoPasskeyCount(), 2)
        compare(qmlCppBridge.getFidoPasskeys().length, 0)
        compare(qmlCppBridge.deleteFidoPasskey("00"), 0x36)
        compare(simKeys.capturedLog().indexOf(pin, logStart), -1, "PIN in the log")
        verify(simKeys.capturedLog().indexOf("passkeys clicked", logStart) >= 0)
    }

    function test_refusals_data() {
        return [
            { tag: "wrong PIN", retries: 8, typed: "1111", message: "Wrong PIN, 7 retries left",
              line: "Enter the FIDO2 PIN to show the passkeys on this token", askAgain: true },
            { tag: "last try wrong", retries: 1, typed: "1111",
              message: "PIN retries exhausted. RESET token to recover.\nRESET would erase all information on token",
              line: "FIDO2 PIN is blocked. RESET token to recover", askAgain: false },
        ]
    }

    function test_refusals(data) {
        arrangeThree()
        simKeys.fidoSetPin(pin, data.retries)
        openPasskeys()
        unlock(data.typed)
        expectMessage(data.message)
        compare(item("stateText").text, data.line)
        compare(item("pinField").visible, data.askAgain)
        compare(item("pinField").text, "")
        compare(item("passkeyList").visible, false)
        compare(simKeys.fidoPasskeyCount(), 3)
        if (data.askAgain) {
            unlock(pin)
            compare(rows().length, 3)
        }
    }

    // A PIN the authenticator cannot take is refused with the reason, and not sent: it would
    // only cost a try. Characters count for the shortest, UTF-8 bytes for the longest.
    function test_pinOutsideTheLengths_data() {
        var face = "\ud83d\ude00"   // one character, two units of the field's text
        return [
            { tag: "64 digits", typed: "1".repeat(64),
              message: "PIN is long\nFIDO2 PIN has to be at most 63 bytes" },
            { tag: "32 umlauts, 64 bytes", typed: "\u00e4".repeat(32),
              message: "PIN is long\nFIDO2 PIN has to be at most 63 bytes" },
            { tag: "three faces", typed: face.repeat(3), message: "PIN is short\nFIDO2 PIN has at least 4 characters" },
        ]
    }

    function test_pinOutsideTheLengths(data) {
        arrangeThree()
        openPasskeys()
        var before = simKeys.fidoRequestCount()
        typePin(data.typed)
        compare(item("pinField").text, data.typed)
        click("unlockButton")
        expectMessage(data.message)
        compare(simKeys.fidoRequestCount(), before)
        compare(simKeys.fidoRetries(), 8)
        compare(item("pinField").visible, true)
        compare(item("pinField").text, "")
        unlock(pin)
        compare(rows().length, 3)
    }

    // A PIN of letters set on the window's PIN page opens the passkeys page, and a browser
    // that sends the same PIN's UTF-8 makes a passkey with it.
    function test_pinSetOnThePinPage() {
        var kaese = "K\u00e4se1234"
        openFido2()
        click("changeFido2PinButton")
        compare(page().objectName, "fido2PinChange")
        for (var field of ["newPinField", "confirmNewPinField"]) {
            typeInto(item(field), kaese)
            compare(item(field).text, kaese)
        }
        click("finishButton")
        var done = item("popupPinChangeSuccess")
        tryCompare(done, "opened", true)
        done.close()
        tryVerify(function() { return page().objectName === "fido2" && !stack().busy }, 8000, "a fresh FIDO2 page")
        verify(simKeys.fidoMakePasskey("example.com", "alice", "Alice", kaese))
        click("passkeysLink")
        compare(page().objectName, "fido2Passkeys")
        unlock(kaese)
        compare(rows(), ["example.com|alice|Alice"])
        compare(simKeys.fidoRetries(), 8)
    }

    // The page says at once why it cannot go on; no PIN is asked and nothing is sent for it.
    function test_cannotList_data() {
        return [
            { tag: "no credential management", credMgmt: true, pin: true, retries: 8, older: true,
              line: "This token cannot manage passkeys" },
            { tag: "no PIN set", credMgmt: true, pin: false, retries: 8, older: false,
              line: "No FIDO2 PIN is set. Set a PIN to manage passkeys" },
            { tag: "PIN blocked", credMgmt: true, pin: true, retries: 0, older: false,
              line: "FIDO2 PIN is blocked. RESET token to recover" },
        ]
    }

    function test_cannotList(data) {
        if (data.older)
            simKeys.fidoCredentialManagement(false)
        if (data.pin)
            simKeys.fidoSetPin(pin, data.retries)
        openPasskeys()
        compare(item("stateText").text, data.line)
        compare(item("pinField").visible, false)
        compare(item("pinTitle").visible, false)
        compare(item("unlockButton").enabled, false)
        compare(item("passkeyList").visible, false)
    }

    // The reset's confirmation names the passkeys it erases once the PIN was given on this
    // visit to the FIDO2 page; otherwise it keeps its plain warning.
    function test_resetNamesPasskeys_data() {
        return [
            { tag: "PIN not given", unlock: false, make: 3,
              text: "This erases every FIDO2 credential on the key\nand its FIDO2 PIN. It cannot be undone." },
            { tag: "three passkeys", unlock: true, make: 3,
              text: "This erases every FIDO2 credential on the key, among them\n3 passkeys, and its FIDO2 PIN. It cannot be undone." },
            { tag: "one passkey", unlock: true, make: 1,
              text: "This erases every FIDO2 credential on the key, among them\n1 passkey, and its FIDO2 PIN. It cannot be undone." },
            { tag: "none", unlock: true, make: 0,
              text: "This erases every FIDO2 credential on the key (no passkeys\nare on it) and its FIDO2 PIN. It cannot be undone." },
        ]
    }

    function test_resetNamesPasskeys(data) {
        simKeys.fidoSetPin(pin, 8)
        var users = ["alice", "bob", "carol"]
        for (var i = 0; i < data.make; ++i)
            verify(simKeys.fidoMakePasskey("example.com", users[i], "", pin))
        openPasskeys()
        if (data.unlock)
            unlock(pin)
        click("backButton")
        compare(page().objectName, "fido2")
        click("resetFidoButton")
        var confirm = item("resetConfirmDialog")
        tryCompare(confirm, "opened", true)
        compare(item("resetConfirmText").text, data.text)
        mouseClick(item("resetConfirmButton"))
        tryCompare(item("touchKeyPopup"), "visible", false)
        tryCompare(item("deviceResetSuccess"), "visible", true)
        compare(simKeys.fidoPasskeyCount(), 0)
        item("deviceResetSuccess").close()
        tryCompare(item("deviceResetSuccess"), "visible", false)
        // After the reset nothing is known of passkeys until the PIN is given again.
        click("resetFidoButton")
        tryCompare(confirm, "opened", true)
        compare(item("resetConfirmText").text,
                "This erases every FIDO2 credential on the key\nand its FIDO2 PIN. It cannot be undone.")
        click("resetCancelButton")
    }

    function test_noPasskeys() {
        simKeys.fidoSetPin(pin, 8)
        openPasskeys()
        unlock(pin)
        compare(item("stateText").text, "No passkeys on this token, room for 25")
        compare(item("passkeyList").visible, true)
        compare(item("passkeyList").count, 0)
    }

    function test_answerCut() {
        arrangeThree()
        openPasskeys()
        simKeys.fidoFault("silent")
        unlock(pin)
        expectMessage("Passkeys could not be read")
        compare(item("passkeyList").visible, false)
        simKeys.fidoFault("none")
        compare(simKeys.fidoPasskeyCount(), 3)
    }
}
