import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The main tasks done with the keyboard alone: from the key's page, Alt+A opens the
// Applications menu, the arrow keys and Return pick the application, Tab moves to each
// control, characters are typed, Return or Space acts, and the answer's "OK" (which has the
// focus) closes it with Return. No click, and no focus set by the test.
TestCase {
    id: test
    name: "Keyboard"
    when: windowShown

    property var win: null
    readonly property string fidoPin: "24681357"
    readonly property int generationWait: 60000

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function settle() { tryCompare(stack(), "busy", false) }
    function focused() { return win.activeFocusItem }
    function focusedName() { return focused() ? focused().objectName : "(none)" }

    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    function openWindow() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryCompare(stack(), "depth", 2)
        settle()
    }

    // Alt+A, then Down until `entry` is the highlighted entry, then Return.
    function openApplication(entry) {
        var menu = findChild(win, "applicationsMenu")
        keyClick(Qt.Key_A, Qt.AltModifier)
        tryCompare(menu, "opened", true)
        var highlighted = function () { return menu.currentIndex < 0 ? "" : menu.itemAt(menu.currentIndex).objectName }
        for (var i = 0; i < menu.count && highlighted() !== entry; ++i)
            keyClick(Qt.Key_Down)
        compare(highlighted(), entry)
        keyClick(Qt.Key_Return)
        tryCompare(menu, "visible", false)
        settle()
    }

    // Tab until the control named `name` has the focus.
    function tabTo(name) {
        var seen = []
        for (var i = 0; i < 40 && focusedName() !== name; ++i) {
            keyClick(Qt.Key_Tab)
            seen.push(focusedName())
        }
        compare(focusedName(), name, "Tab went through: " + seen.join(", "))
    }

    function type(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // The control named `name` has the focus, and the focus ring shows it.
    function ringed(name) {
        tryVerify(function () { return focusedName() === name }, 5000, "focus on " + name + ", not " + focusedName())
        verify(findChild(win.contentItem.parent, "focusRing").visible, "focus ring on " + name)
    }

    // The popup `name` on the page opens with its "OK" focused and ringed; Return closes it.
    function answer(name, timeout) {
        var popup = findChild(page(), name)
        verify(popup, name)
        tryCompare(popup, "opened", true, timeout || 5000)
        ringed(name + "OkButton")
        keyClick(Qt.Key_Return)
        tryCompare(popup, "visible", false)
        settle()
    }

    // Steps: ["app", menu entry], ["tab", control], ["type", text], ["key", key],
    // ["answer", popup (, time to wait)], ["page", page name], ["focus", control],
    // ["opened", popup], ["pause", milliseconds] (a person stopping for a moment).
    function run(steps) {
        for (var i = 0; i < steps.length; ++i) {
            var step = steps[i]
            if (step[0] === "app") openApplication(step[1])
            else if (step[0] === "tab") tabTo(step[1])
            else if (step[0] === "type") type(step[1])
            else if (step[0] === "key") { keyClick(step[1]); settle() }
            else if (step[0] === "answer") answer(step[1], step[2])
            else if (step[0] === "focus") ringed(step[1])
            else if (step[0] === "pause") wait(step[1])
            else if (step[0] === "page") tryCompare(page(), "objectName", step[1])
            else if (step[0] === "opened") tryCompare(findChild(page(), step[1]), "opened", true)
            else fail("unknown step " + step[0])
        }
    }

    // The key keeps the PIV PIN as 8 bytes, the digits' codes then FF, in hexadecimal.
    function paddedHex(digits) {
        var hex = ""
        for (var i = 0; i < digits.length; ++i)
            hex += digits.charCodeAt(i).toString(16).toUpperCase()
        return hex + "FF".repeat(8 - digits.length)
    }

    function arrangePasskeys() {
        simKeys.fidoSetPin(fidoPin, 8)
        verify(simKeys.fidoMakePasskey("bank.example", "alice", "Alice", fidoPin))
        verify(simKeys.fidoMakePasskey("example.com", "bob", "Bob", fidoPin))
    }

    function test_task_data() {
        var otpSecret = "0123456789abcdef0123456789abcdef"
        return [
            { tag: "change the PIV PIN", steps: [
                  ["app", "pivMenuItem"], ["tab", "configurePinButton"], ["key", Qt.Key_Return],
                  ["tab", "changePinButton"], ["key", Qt.Key_Space], ["page", "pivPinChange"],
                  ["tab", "currentPinField"], ["type", buildSettings.defaultPivPin],
                  ["tab", "newPinField"], ["type", "24681357"],
                  ["tab", "confirmNewPinField"], ["type", "24681357"],
                  ["tab", "finishButton"], ["key", Qt.Key_Return], ["answer", "popupChangePinSuccess"]],
              done: function () { compare(simKeys.keyState(0, "piv.pin"), paddedHex("24681357")) } },
            { tag: "write the OTP secret", steps: [
                  ["app", "otpMenuItem"], ["page", "otp"], ["tab", "secretKey"], ["type", otpSecret],
                  ["tab", "finishButton"], ["key", Qt.Key_Return], ["answer", "popupUpdateSuccess"]],
              done: function () { compare(simKeys.keyState(0, "otp.secret"), otpSecret.toUpperCase()) } },
            { tag: "set the FIDO2 PIN", steps: [
                  ["app", "fido2MenuItem"], ["tab", "changeFido2PinButton"], ["key", Qt.Key_Return],
                  ["page", "fido2PinChange"], ["tab", "newPinField"], ["type", fidoPin],
                  ["tab", "confirmNewPinField"], ["type", fidoPin], ["key", Qt.Key_Return],
                  ["answer", "popupPinChangeSuccess"], ["page", "fido2"]],
              done: function () { verify(simKeys.fidoPinIs(fidoPin)) } },
            { tag: "generate a certificate", steps: [
                  ["app", "pivMenuItem"], ["tab", "configureCertificatesButton"], ["key", Qt.Key_Return],
                  ["tab", "generateButton"], ["key", Qt.Key_Return],
                  // The PIN is typed at once, with a stop in the middle while the dialog
                  // is still fading in: every digit stays in the PIN field.
                  ["tab", "pinField"], ["type", buildSettings.defaultPivPin.substring(0, 3)], ["pause", 500],
                  ["type", buildSettings.defaultPivPin.substring(3)],
                  ["tab", "useDefaultCheckBox"], ["key", Qt.Key_Space],
                  ["tab", "okButton"], ["key", Qt.Key_Return]],
              done: function () {
                  // The card work starts on its worker a moment after the key press (later
                  // still under the sanitizers): wait for the certificate, or the message
                  // that says why there is none, then the busy mark.
                  var made = function () { return simKeys.keyCertificateCommonName(0, "5FC105") === "Admin" }
                  var message = findChild(page(), "slotMessage")
                  tryVerify(function () { return made() || message.opened }, generationWait, "the certificate made on the key")
                  compare(message.opened ? message.text : "", "", "a message instead of the certificate")
                  verify(made(), "the certificate made on the key")
                  tryCompare(findChild(page(), "generationBusy"), "visible", false, generationWait)
              } },
            { tag: "raise the minimum FIDO2 PIN length", arrange: function () { simKeys.fidoSetPin(fidoPin, 8) }, steps: [
                  ["app", "fido2MenuItem"], ["tab", "settingsLink"], ["key", Qt.Key_Return],
                  ["page", "fido2Settings"], ["tab", "minPinNumber"], ["key", Qt.Key_Up], ["key", Qt.Key_Up],
                  ["tab", "raiseMinPinButton"], ["key", Qt.Key_Return], ["opened", "settingsQuestion"],
                  ["focus", "questionPinField"],
                  ["type", fidoPin], ["key", Qt.Key_Return], ["answer", "settingsMessage"]],
              done: function () { compare(simKeys.fidoSettings().minPinLength, 6) } },
            { tag: "copy the SSH key, twice", arrange: function () {
                  verify(simKeys.putCertificateOnKey(0, "5FC105", simKeys.makeCertificateFile("Jane", "Test Issuer", 365)))
              }, steps: [
                  ["app", "pivMenuItem"], ["tab", "configureCertificatesButton"], ["key", Qt.Key_Return],
                  ["tab", "sshKeyButton"], ["key", Qt.Key_Return], ["answer", "slotMessage"],
                  ["tab", "sshKeyButton"], ["key", Qt.Key_Return], ["answer", "slotMessage"]],
              done: function () { verify(/^ecdsa-sha2-nistp256 /.test(simKeys.clipboardText()), simKeys.clipboardText()) } },
            { tag: "begin a certificate request", arrange: function () {
                  verify(simKeys.putCertificateOnKey(0, "5FC105", simKeys.makeCertificateFile("Jane", "Test Issuer", 365)))
              }, steps: [
                  ["app", "pivMenuItem"], ["tab", "configureCertificatesButton"], ["key", Qt.Key_Return],
                  // The name is typed at once, while the dialog is still fading in.
                  ["tab", "requestButton"], ["key", Qt.Key_Return], ["type", "Jane Doe"]],
              done: function () {
                  compare(findChild(findChild(page(), "slotDialogs"), "requestDialog").commonName, "Jane Doe")
              } },
            { tag: "delete a passkey", arrange: arrangePasskeys, steps: [
                  ["app", "fido2MenuItem"], ["tab", "passkeysLink"], ["key", Qt.Key_Return],
                  ["page", "fido2Passkeys"], ["tab", "pinField"], ["type", fidoPin], ["key", Qt.Key_Return],
                  ["tab", "deleteButton"], ["key", Qt.Key_Return], ["focus", "deleteCancelButton"],
                  ["tab", "deleteConfirmButton"], ["key", Qt.Key_Return], ["answer", "passkeysMessage"]],
              done: function () { compare(simKeys.fidoPasskeyCount(), 1) } },
        ]
    }

    // Opened from the keyboard, the menu highlights its first entry, as desktop menus do:
    // Down, Down, Return opens the third.
    function test_applicationsMenuFromTheKeyboard() {
        simKeys.reset()
        simKeys.plugKey(0)
        openWindow()
        var menu = findChild(win, "applicationsMenu")
        keyClick(Qt.Key_A, Qt.AltModifier)
        tryCompare(menu, "opened", true)
        compare(menu.currentIndex, 0)
        compare(menu.itemAt(0).highlighted, true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(menu.itemAt(menu.currentIndex).objectName, "pivMenuItem")
        keyClick(Qt.Key_Return)
        tryCompare(menu, "visible", false)
        settle()
        compare(page().objectName, "piv")
    }

    // The button a popup gives the keyboard focus as it opens shows the focus ring, the first
    // time and every time after (the popup hands the focus back to that button as it opens
    // again): each kind of popup, over a page reached by the keyboard, opened twice.
    function test_popupFocusRing_data() {
        var certificates = [["app", "pivMenuItem"], ["tab", "configureCertificatesButton"], ["key", Qt.Key_Return]]
        return [
            { tag: "message", steps: [], under: "window", popups: ["popupAbout"] },
            { tag: "connection doctor", key: false, steps: [["tab", "whyNotFoundButton"], ["key", Qt.Key_Return]],
              popups: ["connectionDoctor"] },
            { tag: "FIDO2 settings' message", steps: [["app", "fido2MenuItem"], ["tab", "settingsLink"], ["key", Qt.Key_Return]],
              popups: ["settingsMessage"] },
            { tag: "passkey question", steps: [["app", "fido2MenuItem"], ["tab", "passkeysLink"], ["key", Qt.Key_Return]],
              popups: ["deleteConfirm"] },
            { tag: "last try", steps: [["app", "pivMenuItem"], ["tab", "configurePinButton"], ["key", Qt.Key_Return],
                                       ["tab", "changePinButton"], ["key", Qt.Key_Return]],
              popups: ["lastTryConfirm"] },
            { tag: "certificate slot's questions and message", steps: certificates, under: "slotDialogs",
              popups: ["slotMessage", "keyMismatchQuestion", "exportFileQuestion"] },
        ]
    }

    function test_popupFocusRing(data) {
        simKeys.reset()
        if (data.key !== false)
            simKeys.plugKey(0)
        var component = Qt.createComponent("qrc:/main.qml")
        win = component.createObject(null)
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryCompare(stack(), "depth", data.key === false ? 1 : 2)
        settle()
        run(data.steps)
        var under = data.under === "window" ? win : data.under ? findChild(page(), data.under) : page()
        var ring = findChild(win.contentItem.parent, "focusRing")
        var faults = []
        for (var i = 0; i < data.popups.length; ++i) {
            var popup = findChild(under, data.popups[i])
            verify(popup, data.popups[i])
            // (the doctor is made as the steps open it)
            popup.close()
            tryCompare(popup, "visible", false)
            for (var time = 1; time <= 2; ++time) {
                popup.open()
                tryCompare(popup, "opened", true)
                var holder = focused()
                verify(holder.autoRepeat !== undefined, data.popups[i] + ": a button has the focus, not " + holder)
                if (!ring.visible)
                    faults.push(data.popups[i] + (time === 1 ? " (first" : " (second") + " opening): no ring on " + holder.objectName)
                popup.close()
                tryCompare(popup, "visible", false)
            }
        }
        compare(faults, [], faults.join("\n"))
    }

    function test_task(data) {
        simKeys.reset()
        simKeys.plugKey(0)
        if (data.arrange)
            data.arrange()
        openWindow()
        run(data.steps)
        data.done()
    }
}
