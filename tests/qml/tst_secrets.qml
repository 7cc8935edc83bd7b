import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// Every screen that takes a PIN, PUK, management key or OTP secret, used as a person would
// (accepted, refused by the key, refused by the page, "Use default" boxes), with every
// logging category on: none of the secrets typed or used reaches the Qt log, the debug
// channel or stderr, in any form (the text, hexadecimal of its characters as 8-bit or
// UTF-16 text, base64; for hexadecimal secrets also base64 of their bytes), whatever the
// case and whatever spaces or line breaks stand between hexadecimal pairs.
TestCase {
    id: test
    name: "NoSecretInLogs"
    when: windowShown

    property var win: null
    // The secrets of the running test: { name, text, hex }.
    property var used: []

    // The rebuild of the FIDO2 page after a PIN change comes two seconds after the answer.
    readonly property int rebuildWait: 8000

    // Distinctive values, none a part of another.
    readonly property string pin: "48291573"
    readonly property string pinNext: "52170846"
    readonly property string pinWrong: "77104629"
    readonly property string pinMismatch: "63018427"
    readonly property string puk: "73920468"
    readonly property string pukNext: "68150392"
    readonly property string pukWrong: "61847302"
    readonly property string pukMismatch: "29460183"
    readonly property string key: "5f1e8c2a9d3b7046e1f5a8c3d9b2e7f4061a5c8e3b9d2f71"
    readonly property string keyNext: "D83B27E5A1C94F060B7E2D9C45A8F13E7C62B0D94E1A5F38"
    readonly property string keyWrong: "c4a17e29b35d08f6e2a9c17b4d3e05f8a6b2c9d1e7f30a54"
    readonly property string otp16: "9e3f1a7c5b2d8e4f6a0c1b3d5e7f9a2c"
    readonly property string otp32: "D41C8B0E6F2A9357C1E4B8D20F6A3C95E7B1D4082C6F9A3E5B7D1C0846E2A9F1"
    readonly property string otpRefusedByKey: "6c3e9b1d4f7a2e8c0b5d9f1a3e7c4b2d"
    readonly property string otpOdd: "a7d2e9c41b6f3085d9e2c7a14f6b3e8"
    readonly property string fidoPin: "82651739"
    readonly property string fidoPinNext: "59204817"
    readonly property string fidoPinWrong: "30716482"
    readonly property string fidoPinMismatch: "46081937"

    // --- window and navigation -------------------------------------------------------

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function item(name) { return findChild(page(), name) }
    function settle() { tryCompare(stack(), "busy", false) }

    function openWindow() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryCompare(stack(), "depth", 2)
    }

    function click(name) {
        var control = item(name)
        verify(control, name)
        mouseClick(control)
        settle()
    }

    function typeInto(control, text) {
        control.forceActiveFocus()
        control.selectAll()
        keyClick(Qt.Key_Backspace)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        compare(control.text, text)
    }
    function type(name, text) { typeInto(item(name), text) }

    function expectPopup(name) {
        var popup = item(name)
        verify(popup, name)
        tryCompare(popup, "opened", true)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    function setBox(box, checked) {
        if (box.checked !== checked)
            mouseClick(box)
        compare(box.checked, checked)
    }

    // --- secrets and where they must not be -------------------------------------------

    function secret(name, text, hex) {
        used.push({ name: name, text: text, hex: hex })
        return text
    }

    function hexOf(text) {
        var hex = ""
        for (var i = 0; i < text.length; ++i)
            hex += ("0" + text.charCodeAt(i).toString(16)).slice(-2)
        return hex
    }
    function utf16HexOf(text) {
        var hex = ""
        for (var i = 0; i < text.length; ++i) {
            var code = text.charCodeAt(i)
            hex += ("0" + (code & 0xFF).toString(16)).slice(-2) + ("0" + (code >> 8).toString(16)).slice(-2)
        }
        return hex
    }
    // Base64 of the whole three-byte groups of `bytes` (numbers 0..255): the same whether
    // they stand alone or begin a longer encoded text.
    function base64Start(bytes) {
        var alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
        var out = ""
        for (var i = 0; i + 2 < bytes.length; i += 3) {
            var n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2]
            out += alphabet[(n >> 18) & 63] + alphabet[(n >> 12) & 63] + alphabet[(n >> 6) & 63] + alphabet[n & 63]
        }
        return out
    }
    function codesOf(text) {
        var codes = []
        for (var i = 0; i < text.length; ++i)
            codes.push(text.charCodeAt(i))
        return codes
    }
    function bytesOfHex(text) {
        var bytes = []
        for (var i = 0; i + 1 < text.length; i += 2)
            bytes.push(parseInt(text.substr(i, 2), 16))
        return bytes
    }

    // How a form is looked for: in any case with spaces and line breaks ignored (hexadecimal
    // forms); in any case but not inside a longer run of hexadecimal digits (a PIN's own
    // digits: a longer run is a pointer or a number holding them by chance); as it is (base64).
    readonly property int anyCaseAnySpacing: 0
    readonly property int standalone: 1
    readonly property int exact: 2

    // Each form `s` could take in a log: { encoding, needle, match }.
    function formsOf(s) {
        var forms = [{ encoding: "text", needle: s.text, match: s.hex ? anyCaseAnySpacing : standalone }]
        var spellings = s.hex ? [s.text.toLowerCase(), s.text.toUpperCase()] : [s.text]
        for (var i = 0; i < spellings.length; ++i) {
            forms.push({ encoding: "hex of the text " + spellings[i], needle: hexOf(spellings[i]),
                         match: anyCaseAnySpacing })
            forms.push({ encoding: "hex of the UTF-16 text " + spellings[i], needle: utf16HexOf(spellings[i]),
                         match: anyCaseAnySpacing })
            forms.push({ encoding: "base64 of the text " + spellings[i], needle: base64Start(codesOf(spellings[i])),
                         match: exact })
        }
        if (s.hex)
            forms.push({ encoding: "base64 of its bytes", needle: base64Start(bytesOfHex(s.text)), match: exact })
        return forms
    }

    function standsAlone(textLower, needle) {
        var hexDigit = /[0-9a-f]/
        for (var at = textLower.indexOf(needle); at >= 0; at = textLower.indexOf(needle, at + 1)) {
            var after = at + needle.length
            if ((at === 0 || !hexDigit.test(textLower.charAt(at - 1)))
                    && (after >= textLower.length || !hexDigit.test(textLower.charAt(after))))
                return true
        }
        return false
    }

    // A captured text, prepared once for every search in it.
    function placeOf(text) {
        var compact = text.replace(/\s+/g, "")
        return { text: text, lower: text.toLowerCase(), compact: compact, compactLower: compact.toLowerCase() }
    }

    function found(place, form) {
        var needle = form.needle
        if (form.match === exact)
            return place.compact.indexOf(needle) >= 0 || place.text.indexOf(needle) >= 0
        if (form.match === standalone)
            return standsAlone(place.lower, needle.toLowerCase())
        return place.compactLower.indexOf(needle.toLowerCase()) >= 0
    }

    // Lines a byte trace of the card connection would write.
    function traceLines(text) {
        return text.split("\n").filter(function(line) {
            return /^(APDU: |RESP: |SCard(Connect|Transmit|Disconnect) = 0x)/.test(line)
        })
    }

    // Ends the capture and checks it: it saw the manager's own lines (`logLines` in the Qt
    // log, `channelLines` on the debug channel and so on stderr), no card trace ran, and
    // no secret used is anywhere in it.
    function checkNothingLeaked(logLines, channelLines) {
        if (win) win.destroy()
        win = null
        simKeys.endCapture()
        var places = { "Qt log": simKeys.captured("log"), "debug channel": simKeys.captured("debugChannel"),
                       "stderr": simKeys.captured("stderr") }

        verify(places["Qt log"].indexOf("QmlCppBridge::constructor") >= 0, "the capture sees the Qt log")
        for (var i = 0; i < logLines.length; ++i)
            verify(places["Qt log"].indexOf(logLines[i]) >= 0, "in the Qt log: " + logLines[i])
        for (i = 0; i < channelLines.length; ++i) {
            verify(places["debug channel"].indexOf(channelLines[i]) >= 0, "on the debug channel: " + channelLines[i])
            verify(places["stderr"].indexOf(channelLines[i]) >= 0, "on stderr: " + channelLines[i])
        }
        compare(traceLines(places["debug channel"]).length, 0, "card trace lines")
        compare(traceLines(places["stderr"]).length, 0, "card trace lines on stderr")

        var all = used.concat([
            { name: "default PIV PIN", text: buildSettings.defaultPivPin, hex: false },
            { name: "default PUK", text: buildSettings.defaultPivPuk, hex: false },
            { name: "default management key", text: buildSettings.defaultManagementKey, hex: true },
        ])
        var leaks = []
        for (var where in places) {
            var place = placeOf(places[where])
            for (var s = 0; s < all.length; ++s) {
                var forms = formsOf(all[s])
                for (var f = 0; f < forms.length; ++f)
                    if (forms[f].needle !== "" && found(place, forms[f]))
                        leaks.push(all[s].name + " found in the " + where + " as " + forms[f].encoding)
            }
        }
        compare(leaks.join("\n"), "", "secrets in the logs")
    }

    function init() {
        used = []
        verify(simKeys.captureEverything(), "stderr redirected")
        simKeys.reset()
        simKeys.plugKey(0)
    }
    function cleanup() {
        if (win) win.destroy()
        win = null
        simKeys.endCapture()
    }

    // --- the search itself --------------------------------------------------------------

    // Each form a leak could take is found; digits that only happen to hold a PIN inside a
    // longer hexadecimal run (a pointer) are not.
    function test_search_data() {
        return [
            { tag: "PIN as text", captured: "pin=" + pin + ".", s: pin, hex: false, found: true },
            { tag: "PIN after letters", captured: "PIN" + pin, s: pin, hex: false, found: true },
            { tag: "PIN as hex, spaced over trace lines", s: pin, hex: false, found: true,
              captured: "APDU: 00 20 00 80 08 00 00 00 00 00 00 00 00 00 00 34\n      38 32 39 31 35 37 33" },
            { tag: "PIN as UTF-16 hex", captured: "34003800320039003100350037003300", s: pin, hex: false, found: true },
            { tag: "PIN as base64", captured: "NDgyOTE1NzM=", s: pin, hex: false, found: true },
            { tag: "PIN inside a pointer", captured: "QQuickItem(0x7f" + pin + "a0)", s: pin, hex: false, found: false },
            { tag: "another PIN", captured: "pin=" + pinNext, s: pin, hex: false, found: false },
            { tag: "key in upper case", captured: "key " + key.toUpperCase(), s: key, hex: true, found: true },
            { tag: "key bytes, spaced", s: key, hex: true, found: true,
              captured: "5F 1E 8C 2A 9D 3B 70 46 E1 F5 A8 C3 D9 B2 E7 F4\n06 1A 5C 8E 3B 9D 2F 71" },
            { tag: "key as hex of its text", captured: hexOf(key.toUpperCase()), s: key, hex: true, found: true },
            { tag: "key bytes in base64", captured: base64Start(bytesOfHex(key)), s: key, hex: true, found: true },
            { tag: "part of the key", captured: key.substr(0, 40), s: key, hex: true, found: false },
        ]
    }

    function test_search(data) {
        var place = placeOf(data.captured)
        var forms = formsOf({ name: "secret", text: data.s, hex: data.hex })
        var hits = forms.filter(function(form) { return found(place, form) })
        compare(hits.length > 0, data.found)
    }

    // --- PIV PIN and PUK ----------------------------------------------------------------

    function test_pivPinAndPuk_data() {
        return [
            { tag: "PIN", button: "changePinButton", page: "pivPinChange", current: "currentPinField",
              fresh: "newPinField", confirm: "confirmNewPinField", success: "popupChangePinSuccess",
              failed: "popupChangePinFailed", mismatch: "popupPinMatchError", line: "changing PIN",
              first: pin, next: pinNext, wrong: pinWrong, other: pinMismatch, state: "piv.pin" },
            { tag: "PUK", button: "changePukButton", page: "pivPukChange", current: "currentPukField",
              fresh: "newPukField", confirm: "confirmNewPukField", success: "popupChangePukSuccess",
              failed: "popupChangePukFailed", mismatch: "popupPukMatchError", line: "changing PUK",
              first: puk, next: pukNext, wrong: pukWrong, other: pukMismatch, state: "piv.puk" },
        ]
    }

    function test_pivPinAndPuk(data) {
        var first = secret(data.tag, data.first, false)
        var next = secret("next " + data.tag, data.next, false)
        var wrong = secret("wrong " + data.tag, data.wrong, false)
        var other = secret("mistyped " + data.tag, data.other, false)
        openWindow()
        win.processPiv()
        settle()
        click("configurePinButton")
        click(data.button)
        compare(page().objectName, data.page)

        // "Use default" for the current value.
        setBox(item("useDefaultCheckBox"), true)
        type(data.fresh, first)
        type(data.confirm, first)
        click("finishButton")
        expectPopup(data.success)

        // A wrong current value, refused by the key.
        type(data.current, wrong)
        type(data.fresh, next)
        type(data.confirm, next)
        click("finishButton")
        expectPopup(data.failed)

        // Confirmation differs: refused by the page.
        type(data.current, first)
        type(data.confirm, other)
        click("finishButton")
        expectPopup(data.mismatch)

        // Accepted.
        type(data.confirm, next)
        click("finishButton")
        expectPopup(data.success)
        verify(simKeys.keyState(0, data.state).indexOf(hexOf(next).toUpperCase()) === 0, "the key holds the new value")

        checkNothingLeaked([data.line], [])
    }

    // --- PIV PIN unblock ---------------------------------------------------------------

    function test_pivPinUnblock() {
        var wrong = secret("wrong PUK", pukWrong, false)
        var fresh = secret("new PIN", pinNext, false)
        simKeys.setKeyState(0, "piv.pinTries", "0")
        openWindow()
        win.processPiv()
        settle()
        click("configurePinButton")
        click("unblockPinButton")
        compare(page().objectName, "pivPinUnblock")

        type("pukField", wrong)
        type("newPinField", fresh)
        type("confirmNewPinField", fresh)
        click("finishButton")
        expectPopup("popupWrongPuk")

        item("pukField").text = ""
        setBox(item("useDefaultCheckBox"), true)
        click("finishButton")
        expectPopup("popupUnblockSuccess")
        verify(simKeys.keyState(0, "piv.pin").indexOf(hexOf(fresh).toUpperCase()) === 0, "the key holds the new PIN")

        checkNothingLeaked(["unblocking PIN"], [])
    }

    // --- PIV management key -------------------------------------------------------------

    function test_pivManagementKey() {
        var first = secret("management key", key, true)
        var next = secret("next management key", keyNext, true)
        var wrong = secret("wrong management key", keyWrong, true)
        openWindow()
        win.processPiv()
        settle()
        click("configurePinButton")
        click("managementKeyButton")
        compare(page().objectName, "pivManagementKey")

        setBox(item("useDefaultCheckBox"), true)
        type("newKeyField", first)
        click("finishButton")
        expectPopup("popupChangeKeySuccess")

        type("currentKeyField", wrong)
        type("newKeyField", next)
        click("finishButton")
        expectPopup("popupChangeKeyFailed")

        // Generate fills the new key; that key is a secret too.
        type("currentKeyField", first)
        click("generateButton")
        expectPopup("popupGenerateKeyMessage")
        var generated = secret("generated management key", item("newKeyField").text, true)
        compare(generated.length, 48)
        click("finishButton")
        expectPopup("popupChangeKeySuccess")
        compare(simKeys.keyState(0, "piv.mgmtKey"), generated.toUpperCase())
        click("copyButton")  // the kept key goes to the clipboard, not to a log

        type("currentKeyField", generated)
        type("newKeyField", next)
        click("finishButton")
        expectPopup("popupChangeKeySuccess")
        compare(simKeys.keyState(0, "piv.mgmtKey"), next)

        checkNothingLeaked(["changing key", "generate button clicked"], [])
    }

    // --- OTP ------------------------------------------------------------------------------

    function test_otpSecret() {
        var sixteen = secret("OTP secret of 16 bytes", otp16, true)
        var thirtyTwo = secret("OTP secret of 32 bytes", otp32, true)
        var refused = secret("OTP secret the key refuses", otpRefusedByKey, true)
        var odd = secret("OTP secret of odd length", otpOdd, true)
        openWindow()
        win.processOtp()
        settle()
        compare(page().objectName, "otp")

        type("secretKey", sixteen)
        click("finishButton")
        expectPopup("popupUpdateSuccess")
        type("secretKey", thirtyTwo)
        click("finishButton")
        expectPopup("popupUpdateSuccess")
        compare(simKeys.keyState(0, "otp.secret"), thirtyTwo)

        // Typed in groups and shown while typed: the white space is dropped before writing.
        mouseClick(item("showSecretCheckBox"))
        type("secretKey", sixteen.replace(/(.{4})/g, "$1 ").trim())
        click("finishButton")
        expectPopup("popupUpdateSuccess")
        compare(simKeys.keyState(0, "otp.secret"), sixteen.toUpperCase())
        type("secretKey", thirtyTwo)
        click("finishButton")
        expectPopup("popupUpdateSuccess")

        type("secretKey", odd)
        click("finishButton")
        expectPopup("popupInputError")

        simKeys.forceOtpStatus(0, 0x10, 0x6A80)
        type("secretKey", refused)
        click("finishButton")
        expectPopup("popupTokenUpdateError")
        compare(simKeys.keyState(0, "otp.secret"), thirtyTwo)

        checkNothingLeaked(["processOTP"], [])
    }

    // --- FIDO2 PIN -------------------------------------------------------------------------

    // Finish on the PIN page; the answer's popup, then the fresh FIDO2 page after a
    // success, or back to the FIDO2 page after a refusal.
    function sendFidoPin(current, fresh, confirm, popup) {
        click("changeFido2PinButton")
        compare(page().objectName, "fido2PinChange")
        if (current !== "")
            type("currentPinField", current)
        type("newPinField", fresh)
        type("confirmNewPinField", confirm)
        var firstFido2 = stack().get(2)
        click("finishButton")
        expectPopup(popup)
        if (popup !== "popupPinChangeSuccess") {
            click("backButton")
            return
        }
        tryVerify(function() { return stack().depth === 3 && page() !== firstFido2 && !stack().busy },
                  rebuildWait, "a fresh FIDO2 page")
    }

    function test_fido2Pin() {
        var first = secret("FIDO2 PIN", fidoPin, false)
        var next = secret("next FIDO2 PIN", fidoPinNext, false)
        var wrong = secret("wrong FIDO2 PIN", fidoPinWrong, false)
        var other = secret("mistyped FIDO2 PIN", fidoPinMismatch, false)
        openWindow()
        win.processFido2()
        settle()
        compare(page().objectName, "fido2")

        sendFidoPin("", first, first, "popupPinChangeSuccess")
        verify(simKeys.fidoPinIs(first))
        sendFidoPin(wrong, next, next, "popupPinChangeError")
        sendFidoPin(first, next, other, "popupPinMatchError")
        sendFidoPin(first, next, next, "popupPinChangeSuccess")
        verify(simKeys.fidoPinIs(next))

        checkNothingLeaked(["changing FIDO2 PIN"], ["sim:"])
    }

    // --- passkeys page: the FIDO2 PIN given once, a wrong one first, then a delete ---------

    function test_passkeysPin() {
        var right = secret("FIDO2 PIN for passkeys", fidoPin, false)
        var wrong = secret("wrong FIDO2 PIN for passkeys", fidoPinWrong, false)
        simKeys.fidoSetPin(right, 8)
        verify(simKeys.fidoMakePasskey("example.com", "alice", "Alice", right))
        verify(simKeys.fidoMakePasskey("example.org", "bob", "Bob", right))
        openWindow()
        win.processFido2()
        settle()
        click("passkeysLink")
        compare(page().objectName, "fido2Passkeys")
        type("pinField", wrong)
        click("unlockButton")
        expectPopup("passkeysMessage")
        type("pinField", right)
        click("unlockButton")
        compare(item("passkeyList").count, 2)
        mouseClick(findChild(findChild(item("passkeyList"), "passkey0"), "deleteButton"))
        tryCompare(item("deleteConfirm"), "opened", true)
        click("deleteConfirmButton")
        expectPopup("passkeysMessage")
        compare(simKeys.fidoPasskeyCount(), 1)
        click("backButton")

        checkNothingLeaked(["passkeys clicked", "backButton clicked"], ["sim:"])
    }

    // --- certificate pages' management-key dialog --------------------------------------------

    function slotPage(tag) { return findChild(page(), "pivCert" + tag) }
    // A slot page's own item, or one of the dialogs it shares with the other slots.
    function inSlot(tag, name) {
        var found = findChild(slotPage(tag), name) || findChild(slotPage(tag).dialogs, name)
        verify(found, tag + " " + name)
        return found
    }
    function showTab(tag, tabButton) {
        mouseClick(findChild(item("tabBar"), tabButton))
        tryCompare(slotPage(tag), "visible", true)
    }
    function okWithKey(tag, text, errorPopup) {
        var box = inSlot(tag, "useDefaultCheckBox")
        setBox(box, text === "")
        if (text !== "")
            typeInto(inSlot(tag, "mgmtKey"), text)
        mouseClick(inSlot(tag, "okButton"))
        // A generation makes a key pair first: it may take a while.
        if (errorPopup !== "") {
            var popup = inSlot(tag, errorPopup)
            tryCompare(popup, "opened", true, 60000)
            popup.close()
            tryCompare(popup, "visible", false)
        } else {
            tryCompare(inSlot(tag, "mgmtKeyDialog"), "visible", false, 60000)
        }
    }

    function test_certificateManagementKey() {
        if (Qt.createComponent("qrc:/PivCertificates.qml").status !== Component.Ready)
            skip("no certificate pages in this build")
        var first = secret("management key", key, true)
        var wrong = secret("wrong management key", keyWrong, true)
        simKeys.setKeyState(0, "piv.mgmtKey", first.toUpperCase())
        var file = simKeys.makeCertificateFile("Log Test", "Log Test", 30)
        verify(file !== "")
        openWindow()
        win.processPiv()
        settle()
        click("configureCertificatesButton")
        compare(page().objectName, "pivCertificates")

        // Import: a wrong key, then the right one.
        showTab("9a", "authenticationTab")
        slotPage("9a").importFromFile(file)
        tryCompare(inSlot("9a", "mgmtKeyDialog"), "opened", true)
        okWithKey("9a", wrong, "certificateImportError")
        okWithKey("9a", first, "")
        compare(simKeys.keyCertificateCommonName(0, "5FC105"), "Log Test")

        // Delete: the default key (not this key's), then the right one in upper case.
        mouseClick(inSlot("9a", "deleteButton"))
        tryCompare(inSlot("9a", "mgmtKeyDialog"), "opened", true)
        okWithKey("9a", "", "certificateDeleteError")
        okWithKey("9a", first.toUpperCase(), "")
        compare(simKeys.keyCertificateCommonName(0, "5FC105"), "")

        // Generate on the key (which signs its certificate after the PIN): a wrong key,
        // then the right one.
        showTab("9c", "digitalSignatureTab")
        mouseClick(inSlot("9c", "generateButton"))
        tryCompare(inSlot("9c", "mgmtKeyDialog"), "opened", true)
        typeInto(inSlot("9c", "pinField"), buildSettings.defaultPivPin)
        okWithKey("9c", wrong, "certificateGenerateError")
        typeInto(inSlot("9c", "pinField"), buildSettings.defaultPivPin)
        okWithKey("9c", first, "")
        compare(simKeys.keyCertificateCommonName(0, "5FC10A"), "Admin")

        checkNothingLeaked(["authenticate passed"], [])
    }

    // --- secret fields emptied whenever their dialog or page closes ---------------------------

    // The dialogs with secret fields: how to open one on its page, its fields (with what is
    // typed into them) and how it closes.
    readonly property var secretDialogs: ({
        "certificate dialog": {
            open: function () {
                mouseClick(inSlot("9a", "generateButton"))
                var dialog = inSlot("9a", "mgmtKeyDialog")
                tryCompare(dialog, "opened", true)
                setBox(inSlot("9a", "useDefaultCheckBox"), false)
                inSlot("9a", "algorithmBox").currentIndex = 1   // P-256, made at once
                return dialog
            },
            fields: function () { return [[inSlot("9a", "mgmtKey"), key], [inSlot("9a", "pinField"), buildSettings.defaultPivPin]] },
            cancel: function () { mouseClick(inSlot("9a", "cancelButton")) },
            done: function () { mouseClick(inSlot("9a", "okButton")) },
        },
        "certificate request": {
            open: function () {
                mouseClick(inSlot("9a", "requestButton"))
                var dialog = inSlot("9a", "requestDialog")
                tryCompare(dialog, "opened", true)
                return dialog
            },
            fields: function () { return [[inSlot("9a", "requestDialog").pinField, pin]] },
            cancel: function () { mouseClick(inSlot("9a", "requestCancelButton")) },
        },
        "FIDO2 settings' question": {
            open: function () {
                click("alwaysUvButton")
                var dialog = item("settingsQuestion")
                tryCompare(dialog, "opened", true)
                return dialog
            },
            fields: function () { return [[item("questionPinField"), fidoPin]] },
            cancel: function () { click("questionCancelButton") },
            done: function () { click("questionConfirmButton") },
        },
    })

    function openSecretDialogPage(dialog) {
        openWindow()
        if (dialog === "FIDO2 settings' question") {
            win.processFido2()
            settle()
            click("settingsLink")
        } else {
            win.processPiv()
            settle()
            click("configureCertificatesButton")
            tryCompare(slotPage("9a"), "visible", true)
        }
    }

    function test_secretsGoWithTheirDialog_data() {
        var rows = []
        for (var dialog in secretDialogs)
            for (var way of ["Cancel", "Escape", "a press outside", "done", "the key pulled"])
                if ((way !== "done" || secretDialogs[dialog].done) && (way !== "the key pulled" || dialog === "certificate dialog"))
                    rows.push({ tag: dialog + ", closed by " + way, dialog: dialog, way: way })
        return rows
    }

    function test_secretsGoWithTheirDialog(data) {
        simKeys.setKeyState(0, "piv.mgmtKey", key.toUpperCase())
        simKeys.fidoSetPin(fidoPin, 8)
        verify(simKeys.putCertificateOnKey(0, "5FC105", simKeys.makeCertificateFile("Jane", "Test Issuer", 365)))
        var dialog = secretDialogs[data.dialog]
        openSecretDialogPage(data.dialog)
        var popup = dialog.open()
        var fields = dialog.fields()
        for (var i = 0; i < fields.length; ++i)
            typeInto(fields[i][0], fields[i][1])
        if (data.way === "Cancel")
            dialog.cancel()
        else if (data.way === "Escape")
            keyClick(Qt.Key_Escape)
        else if (data.way === "a press outside")
            mouseClick(win.contentItem, 5, win.contentItem.height - 5)
        else if (data.way === "done")
            dialog.done()
        if (data.way === "the key pulled") {
            simKeys.unplugKey(0)
            win.fidoTokenCount = qmlCppBridge.checkFidoTokenCount()
            tryCompare(stack(), "depth", 1)
            simKeys.plugKey(0)
            tryVerify(function () {
                win.fidoTokenCount = qmlCppBridge.checkFidoTokenCount()
                return stack().depth === 2
            }, 5000, "the key's page again")
            settle()
            win.processPiv()
            settle()
            click("configureCertificatesButton")
            tryCompare(slotPage("9a"), "visible", true)
        } else {
            tryCompare(popup, "visible", false, 60000)
            for (i = 0; i < fields.length; ++i)
                compare(fields[i][0].text, "", "field " + i + " emptied as the dialog closed")
            // A change made shows its answer first.
            for (var name of ["slotMessage", "settingsMessage"]) {
                var answer = findChild(page(), name)
                if (answer && answer.visible) {
                    answer.close()
                    tryCompare(answer, "visible", false)
                }
            }
        }
        popup = dialog.open()
        fields = dialog.fields()
        for (i = 0; i < fields.length; ++i)
            compare(fields[i][0].text, "", "field " + i + " empty as the dialog opens again")
    }

    // A page left for another keeps no secret: the PIN page, left for the unblock page and
    // come back to.
    function test_secretsGoWithTheirPage() {
        openWindow()
        win.processPiv()
        settle()
        click("configurePinButton")
        click("changePinButton")
        var pinPage = page()
        var names = ["currentPinField", "newPinField", "confirmNewPinField"]
        for (var i = 0; i < names.length; ++i)
            type(names[i], pin)
        click("unblockPinButton")
        compare(page().objectName, "pivPinUnblock")
        click("backButton")
        compare(page(), pinPage)
        for (i = 0; i < names.length; ++i)
            compare(item(names[i]).text, "", names[i])
    }
}
