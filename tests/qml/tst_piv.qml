import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The five PIV pages in the main window, on one simulated key, reached as a user does:
// Applications > PIV, then the pages' own buttons.
TestCase {
    id: test
    name: "PivScreens"
    when: windowShown

    property var win: null

    // The PIN and PUK pages share one layout and one behaviour; they differ in names,
    // texts, the factory value and the bridge call.
    readonly property var pinPage: ({
        tag: "PIN", button: "changePinButton", page: "pivPinChange",
        current: "currentPinField", fresh: "newPinField", confirm: "confirmNewPinField",
        tooShort: "popupPinTooShortError", mismatch: "popupPinMatchError",
        success: "popupChangePinSuccess", failed: "popupChangePinFailed", tooLong: "popupPinTooLongError",
        tooShortText: "Error new PIN is short\nPIV PIN has to be at least 6 digits",
        tooLongText: "Error PIN is long\nPIV PIN has to be at most 8 digits",
        mismatchText: "New PINs do not match",
        successText: "PIN changed successfully", failedText: "PIN change failed",
        placeholder: "Default PIN", valueState: "piv.pin", triesState: "piv.pinTries"
    })
    readonly property var pukPage: ({
        tag: "PUK", button: "changePukButton", page: "pivPukChange",
        current: "currentPukField", fresh: "newPukField", confirm: "confirmNewPukField",
        tooShort: "popupPukTooShortError", mismatch: "popupPukMatchError",
        success: "popupChangePukSuccess", failed: "popupChangePukFailed", tooLong: "popupPukTooLongError",
        tooShortText: "Error new PUK is short\nPIV PUK has to be at least 6 digits",
        tooLongText: "Error PUK is long\nPIV PUK has to be at most 8 digits",
        mismatchText: "New PUKs do not match",
        successText: "PUK changed successfully", failedText: "PUK change failed",
        placeholder: "Default PUK", valueState: "piv.puk", triesState: "piv.pukTries"
    })

    function defaultFor(p) { return p.tag === "PIN" ? buildSettings.defaultPivPin : buildSettings.defaultPivPuk }

    // --- window and navigation -------------------------------------------------------

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function item(name) { return findChild(page(), name) }

    function openWindowOnKey() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryCompare(stack(), "depth", 2)
    }

    function settle() { tryCompare(stack(), "busy", false) }

    function click(name) {
        var button = item(name)
        verify(button, name)
        mouseClick(button)
        settle()
    }

    function openPiv() {
        openWindowOnKey()
        win.processPiv()
        settle()
        compare(page().objectName, "piv")
    }

    // Piv > Configure PINs > the page behind `button`.
    function openChangePage(button, pageName) {
        openPiv()
        click("configurePinButton")
        compare(page().objectName, "pivConfigurePin")
        click(button)
        compare(page().objectName, pageName)
    }

    function typeInto(name, text) {
        var field = item(name)
        field.forceActiveFocus()
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // Opens the popup `name` expects, checks its text, and closes it again so that the
    // page takes clicks.
    function expectPopup(name, text) {
        var popup = item(name)
        tryCompare(popup, "opened", true)
        compare(findChild(popup.contentItem, name + "Text").text, text)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    function noPopupOpen(names) {
        for (var i = 0; i < names.length; ++i)
            compare(item(names[i]).visible, false, names[i])
    }

    // The key keeps PIN and PUK as 8 bytes, the digits' codes then FF, in hexadecimal.
    function paddedHex(digits) {
        var hex = ""
        for (var i = 0; i < digits.length; ++i)
            hex += digits.charCodeAt(i).toString(16).toUpperCase()
        return hex + "FF".repeat(8 - digits.length)
    }

    function init() {
        simKeys.reset()
        simKeys.plugKey(0)
    }
    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    // --- Piv ------------------------------------------------------------------------

    function test_certificateCount_data() {
        return [
            { tag: "no certificate", objects: [], text: "No certificates loaded" },
            { tag: "9A and 9E", objects: ["5FC105", "5FC101"], text: "2 certificate(s) loaded" },
        ]
    }

    function test_certificateCount(data) {
        for (var i = 0; i < data.objects.length; ++i)
            simKeys.setKeyState(0, "piv.object." + data.objects[i], "530B700430020100710100FE00")
        openPiv()
        compare(item("certificateText").text, data.text)
    }

    function test_navigationThroughThePages() {
        openPiv()
        compare(findChild(win, "serialNumberDisplay").text, "S/N: 01AB00FF")
        click("configurePinButton")
        var changes = [["changePinButton", "pivPinChange"], ["changePukButton", "pivPukChange"],
                       ["managementKeyButton", "pivManagementKey"]]
        for (var i = 0; i < changes.length; ++i) {
            click(changes[i][0])
            compare(page().objectName, changes[i][1])
            compare(stack().depth, 5)
            click("backButton")
            compare(page().objectName, "pivConfigurePin")
        }
        click("backButton")
        compare(page().objectName, "piv")
        click("backButton")
        compare(stack().depth, 2)
        compare(findChild(win, "serialNumberDisplay").text, "")
    }

    function test_configureCertificatesOpensThePageOnlyOnceItExists() {
        openPiv()
        var exists = Qt.createComponent("qrc:/PivCertificates.qml").status === Component.Ready
        click("configureCertificatesButton")
        compare(stack().depth, exists ? 4 : 3)
    }

    // --- PivConfigurePin: PIN tries -------------------------------------------------

    function test_triesLeft_data() {
        return [
            { tag: "fresh key", wrongPins: 0, text: "3 retries left" },
            { tag: "one wrong PIN", wrongPins: 1, text: "2 retries left" },
            { tag: "PIN blocked", wrongPins: 3, text: "0 retries left" },
        ]
    }

    function test_triesLeft(data) {
        openPiv()
        for (var i = 0; i < data.wrongPins; ++i)
            compare(qmlCppBridge.changePivPin("000000", "123456"), -1)
        compare(simKeys.keyState(0, "piv.pinTries"), String(3 - data.wrongPins))
        click("configurePinButton")
        compare(item("pinText").text, data.text)
    }

    // A count the key does not give is not shown as 0 tries (a blocked PIN).
    function test_triesNotRead() {
        openPiv()
        simKeys.forcePivStatus(0, 0x20, 0x6A80)
        click("configurePinButton")
        compare(item("pinText").text, "Retries could not be read")
        compare(simKeys.keyState(0, "piv.pinTries"), "3")
        // Shown again, the page asks again.
        click("changePinButton")
        click("backButton")
        compare(item("pinText").text, "3 retries left")
    }

    // --- PivPinChange and PivPukChange ------------------------------------------------

    function test_newValueRefused_data() {
        var rows = []
        var pages = [pinPage, pukPage]
        for (var i = 0; i < pages.length; ++i) {
            var p = pages[i]
            rows.push({ tag: p.tag + " of 5 digits", p: p, fresh: "12345", confirm: "12345",
                        popup: p.tooShort, text: p.tooShortText })
            rows.push({ tag: p.tag + " of 5 digits, confirmation differs", p: p, fresh: "12345",
                        confirm: "123456", popup: p.tooShort, text: p.tooShortText })
            rows.push({ tag: p.tag + " confirmation differs", p: p, fresh: "123456", confirm: "123457",
                        popup: p.mismatch, text: p.mismatchText })
        }
        return rows
    }

    // The key is not asked: its value and tries stay as they were.
    function test_newValueRefused(data) {
        var p = data.p
        openChangePage(p.button, p.page)
        var before = simKeys.keyState(0, p.valueState)
        mouseClick(item("useDefaultCheckBox"))
        typeInto(p.fresh, data.fresh)
        typeInto(p.confirm, data.confirm)
        click("finishButton")
        expectPopup(data.popup, data.text)
        noPopupOpen([p.success, p.failed])
        compare(simKeys.keyState(0, p.valueState), before)
        compare(simKeys.keyState(0, p.triesState), "3")
        compare(item(p.fresh).text, data.fresh)
    }

    // Only digits are taken; a ninth is kept, so that the page can refuse it rather than
    // cut it off.
    function test_onlyDigits_data() {
        return [{ tag: "PIN", p: pinPage }, { tag: "PUK", p: pukPage }]
    }

    function test_onlyDigits(data) {
        var p = data.p
        openChangePage(p.button, p.page)
        var fields = [p.current, p.fresh, p.confirm]
        for (var i = 0; i < fields.length; ++i) {
            typeInto(fields[i], "12ab-3 4567890")
            compare(item(fields[i]).text, "1234567890", fields[i])
            compare(item(fields[i]).echoMode, TextInput.Password)
        }
    }

    // A value longer than 8 digits in any field is refused whole: nothing reaches the key.
    function test_overLongRefused_data() {
        var rows = []
        var pages = [pinPage, pukPage]
        for (var i = 0; i < pages.length; ++i) {
            var p = pages[i]
            rows.push({ tag: p.tag + " new and confirmation of 9", p: p, current: defaultFor(p),
                        fresh: "123456789", confirm: "123456789" })
            rows.push({ tag: p.tag + " confirmation of 9", p: p, current: defaultFor(p),
                        fresh: "12345678", confirm: "123456789" })
            rows.push({ tag: p.tag + " current of 9", p: p, current: defaultFor(p) + "123",
                        fresh: "12345678", confirm: "12345678" })
        }
        return rows
    }

    function test_overLongRefused(data) {
        var p = data.p
        openChangePage(p.button, p.page)
        var before = simKeys.keyState(0, p.valueState)
        typeInto(p.current, data.current)
        typeInto(p.fresh, data.fresh)
        typeInto(p.confirm, data.confirm)
        click("finishButton")
        expectPopup(p.tooLong, p.tooLongText)
        noPopupOpen([p.success, p.failed, p.tooShort, p.mismatch])
        compare(simKeys.keyState(0, p.valueState), before)
        compare(simKeys.keyState(0, p.triesState), "3")
        compare(item(p.fresh).text, data.fresh)
    }

    function test_finishEnabledByNewOrConfirmField_data() {
        var rows = []
        var pages = [pinPage, pukPage]
        for (var i = 0; i < pages.length; ++i) {
            rows.push({ tag: pages[i].tag + " current", p: pages[i], field: pages[i].current, enables: false })
            rows.push({ tag: pages[i].tag + " new", p: pages[i], field: pages[i].fresh, enables: true })
            rows.push({ tag: pages[i].tag + " confirm", p: pages[i], field: pages[i].confirm, enables: true })
        }
        return rows
    }

    function test_finishEnabledByNewOrConfirmField(data) {
        openChangePage(data.p.button, data.p.page)
        compare(item("finishButton").enabled, false)
        typeInto(data.field, "1")
        compare(item("finishButton").enabled, data.enables)
    }

    // A wrong current value costs one try on the key; the page keeps what was typed, and
    // the tries shown on the page below are not read again until it is opened anew.
    function test_wrongCurrentValue_data() {
        return [{ tag: "PIN", p: pinPage }, { tag: "PUK", p: pukPage }]
    }

    function test_wrongCurrentValue(data) {
        var p = data.p
        openChangePage(p.button, p.page)
        typeInto(p.current, "11112222")
        typeInto(p.fresh, "24681357")
        typeInto(p.confirm, "24681357")
        click("finishButton")
        expectPopup(p.failed, p.failedText)
        compare(item(p.current).text, "11112222")
        compare(item(p.fresh).text, "24681357")
        compare(item(p.confirm).text, "24681357")
        compare(item("finishButton").enabled, true)
        compare(simKeys.keyState(0, p.valueState), paddedHex(defaultFor(p)))
        compare(simKeys.keyState(0, p.triesState), "2")
        // The page below reads the tries again when it is shown.
        click("backButton")
        compare(item("pinText").text, p.tag === "PIN" ? "2 retries left" : "3 retries left")
    }

    function test_success_data() {
        return [
            { tag: "PIN of 6 digits, default current", p: pinPage, useDefault: true, fresh: "135790" },
            { tag: "PIN of 8 digits, typed current", p: pinPage, useDefault: false, fresh: "24681357" },
            { tag: "PUK of 8 digits, default current", p: pukPage, useDefault: true, fresh: "87654321" },
            { tag: "PUK of 6 digits, typed current", p: pukPage, useDefault: false, fresh: "975310" },
        ]
    }

    // A change leaves the page reset: fields empty, box unchecked, finish disabled until
    // the new value is edited again.
    function test_success(data) {
        var p = data.p
        openChangePage(p.button, p.page)
        if (data.useDefault)
            mouseClick(item("useDefaultCheckBox"))
        else
            typeInto(p.current, defaultFor(p))
        typeInto(p.fresh, data.fresh)
        typeInto(p.confirm, data.fresh)
        click("finishButton")
        expectPopup(p.success, p.successText)
        noPopupOpen([p.failed])
        compare(simKeys.keyState(0, p.valueState), paddedHex(data.fresh))
        compare(item(p.current).text, "")
        compare(item(p.fresh).text, "")
        compare(item(p.confirm).text, "")
        compare(item("useDefaultCheckBox").checked, false)
        compare(item(p.current).enabled, true)
        compare(item("finishButton").enabled, false)
        compare(page().objectName, p.page)
        typeInto(p.confirm, "1")
        compare(item("finishButton").enabled, true)
    }

    // Another key put into the port while the page showed: the change is refused, the key
    // there keeps its value, and the window starts again on the key that is there.
    function test_anotherKeyInThePort_data() {
        return [ { tag: "PIN", p: pinPage }, { tag: "PUK", p: pukPage } ]
    }
    function test_anotherKeyInThePort(data) {
        var p = data.p
        openChangePage(p.button, p.page)
        compare(findChild(win.contentItem, "serialNumberDisplay").text, "S/N: 01AB00FF")
        simKeys.swapKey(0, "0B0B0B0B")
        mouseClick(item("useDefaultCheckBox"))
        typeInto(p.fresh, "135790")
        typeInto(p.confirm, "135790")
        click("finishButton")
        var told = findChild(win, "popupOtherKey")
        tryCompare(told, "opened", true)
        compare(findChild(win, "popupOtherKeyText").text, "This is not the key you chose: nothing was changed")
        compare(simKeys.keyState(0, p.valueState), paddedHex(defaultFor(p)))
        settle()
        compare(stack().depth, 2)
        verify(win.tokenSerialNumber.endsWith("0B0B0B0B"), win.tokenSerialNumber)
        mouseClick(findChild(win, "popupOtherKeyOkButton"))
        tryCompare(told, "visible", false)
        // The key now shown is the one changed.
        win.processPiv()
        settle()
        click("configurePinButton")
        click(p.button)
        mouseClick(item("useDefaultCheckBox"))
        typeInto(p.fresh, "135790")
        typeInto(p.confirm, "135790")
        click("finishButton")
        expectPopup(p.success, p.successText)
        compare(simKeys.keyState(0, p.valueState), paddedHex("135790"))
    }

    // --- "Use default" on the three change pages ---------------------------------------

    function test_useDefaultBox_data() {
        return [
            { tag: "PIN", button: "changePinButton", page: "pivPinChange", field: "currentPinField",
              typed: "1234", placeholder: "Default PIN" },
            { tag: "PUK", button: "changePukButton", page: "pivPukChange", field: "currentPukField",
              typed: "1234", placeholder: "Default PUK" },
            { tag: "management key", button: "managementKeyButton", page: "pivManagementKey",
              field: "currentKeyField", typed: "abcd", placeholder: "Default Admin Key" },
        ]
    }

    function test_useDefaultBox(data) {
        openChangePage(data.button, data.page)
        var box = item("useDefaultCheckBox")
        var field = item(data.field)
        compare(box.checked, false)
        typeInto(data.field, data.typed)
        mouseClick(box)
        compare(box.checked, true)
        compare(field.text, "")
        compare(field.enabled, false)
        compare(field.placeholderText, data.placeholder)
        mouseClick(box)
        compare(box.checked, false)
        compare(field.enabled, true)
        compare(field.placeholderText, "")
        compare(field.text, "")
        compare(item("finishButton").enabled, false)
    }

    // --- PivManagementKey -------------------------------------------------------------

    function openManagementKey() { openChangePage("managementKeyButton", "pivManagementKey") }

    function test_keyTooShort_data() {
        var key48 = "0123456789abcdef0123456789ABCDEF0123456789abcdef"
        var key47 = key48.substr(0, 47)
        return [
            { tag: "current 47", useDefault: false, current: key47, fresh: key48 },
            { tag: "new 47", useDefault: false, current: key48, fresh: key47 },
            { tag: "default current, new 47", useDefault: true, current: "", fresh: key47 },
            { tag: "both empty", useDefault: false, current: "", fresh: "" },
        ]
    }

    function test_keyTooShort(data) {
        openManagementKey()
        var before = simKeys.keyState(0, "piv.mgmtKey")
        if (data.useDefault)
            mouseClick(item("useDefaultCheckBox"))
        typeInto("currentKeyField", data.current)
        typeInto("newKeyField", data.fresh + "a")
        keyClick(Qt.Key_Backspace)  // any edit enables "Change Key", even to an empty field
        click("finishButton")
        expectPopup("popupKeyTooShortError", "Error Key is short\nManagement Key has to be at least 48 hex digits")
        noPopupOpen(["popupChangeKeySuccess", "popupChangeKeyFailed"])
        compare(simKeys.keyState(0, "piv.mgmtKey"), before)
    }

    function test_keyFieldsTakeHexOnly() {
        openManagementKey()
        var fields = ["currentKeyField", "newKeyField"]
        for (var i = 0; i < fields.length; ++i) {
            typeInto(fields[i], "g-0123456789abcdefABCDEF 0123456789abcdefABCDEF0123456789")
            compare(item(fields[i]).text, "0123456789abcdefABCDEF0123456789abcdefABCDEF0123456789", fields[i])
        }
        compare(item("currentKeyField").echoMode, TextInput.Password)
        compare(item("newKeyField").echoMode, TextInput.Normal)
        compare(item("newKeyField").selectByMouse, true)
    }

    // A key longer than 48 digits is refused whole, never cut to 48 and written.
    function test_keyTooLong_data() {
        var key48 = "0123456789abcdef0123456789ABCDEF0123456789abcdef"
        return [
            { tag: "new 49", useDefault: true, current: "", fresh: key48 + "a" },
            { tag: "current 50", useDefault: false, current: buildSettings.defaultManagementKey + "ab", fresh: key48 },
        ]
    }

    function test_keyTooLong(data) {
        openManagementKey()
        var before = simKeys.keyState(0, "piv.mgmtKey")
        if (data.useDefault)
            mouseClick(item("useDefaultCheckBox"))
        typeInto("currentKeyField", data.current)
        typeInto("newKeyField", data.fresh)
        click("finishButton")
        expectPopup("popupKeyTooLongError", "Error Key is long\nManagement Key has to be at most 48 hex digits")
        noPopupOpen(["popupChangeKeySuccess", "popupChangeKeyFailed", "popupKeyTooShortError"])
        compare(simKeys.keyState(0, "piv.mgmtKey"), before)
        compare(item("newKeyField").text, data.fresh)
    }

    function test_generateFillsANewKey() {
        openManagementKey()
        compare(item("finishButton").enabled, false)
        click("generateButton")
        expectPopup("popupGenerateKeyMessage", "Be sure to save generated key before\nclicking \"Change Key\" button")
        var first = item("newKeyField").text
        verify(/^[0-9a-f]{48}$/.test(first), "generated key: 48 lower-case hexadecimal digits")
        compare(item("finishButton").enabled, true)
        click("generateButton")
        expectPopup("popupGenerateKeyMessage", "Be sure to save generated key before\nclicking \"Change Key\" button")
        verify(item("newKeyField").text !== first, "each Generate gives a new key")
    }

    function test_changeKey_data() {
        var wrong = "00112233445566778899AABBCCDDEEFF0011223344556677"
        return [
            { tag: "default current, generated new", useDefault: true, current: "", generate: true, ok: true },
            { tag: "typed current, typed new", useDefault: false, current: "", generate: false, ok: true },
            { tag: "wrong current", useDefault: false, current: wrong, generate: false, ok: false },
        ]
    }

    function test_changeKey(data) {
        var factory = buildSettings.defaultManagementKey
        var fresh = "a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718"
        openManagementKey()
        if (data.useDefault)
            mouseClick(item("useDefaultCheckBox"))
        else
            typeInto("currentKeyField", data.current !== "" ? data.current : factory)
        if (data.generate) {
            click("generateButton")
            item("popupGenerateKeyMessage").close()
            tryCompare(item("popupGenerateKeyMessage"), "visible", false)
            fresh = item("newKeyField").text
            compare(fresh.length, 48)
        } else {
            typeInto("newKeyField", fresh)
        }
        var typedCurrent = item("currentKeyField").text
        click("finishButton")
        if (data.ok) {
            expectPopup("popupChangeKeySuccess", "Management key changed successfully")
            compare(simKeys.keyState(0, "piv.mgmtKey"), fresh.toUpperCase())
            compare(item("currentKeyField").text, "")
            // The key's new management key stays readable, with the note to store it and a
            // way to copy it.
            compare(item("newKeyField").text, fresh)
            compare(item("storeKeyText").visible, true)
            compare(item("storeKeyText").text, "This is now the key's management key. Copy it and store it in a safe place:\nit is needed to change the key's certificates.")
            compare(item("useDefaultCheckBox").checked, false)
            compare(item("finishButton").enabled, false)
            click("copyButton")
            item("currentKeyField").forceActiveFocus()
            item("currentKeyField").paste()
            compare(item("currentKeyField").text, fresh, "the copied key")
            typeInto("newKeyField", "a")
            compare(item("finishButton").enabled, true)
            compare(item("storeKeyText").visible, false)
        } else {
            expectPopup("popupChangeKeyFailed", "Management key change failed")
            compare(simKeys.keyState(0, "piv.mgmtKey"), factory.toUpperCase())
            compare(item("currentKeyField").text, typedCurrent)
            compare(item("newKeyField").text, fresh)
            compare(item("finishButton").enabled, true)
        }
    }

    // --- keyboard ------------------------------------------------------------------------

    // Each change page opens with the focus in its first field, and Enter presses its main
    // button.
    function test_keyboard_data() {
        return [
            { tag: "PIN", button: "changePinButton", page: "pivPinChange",
              fields: ["currentPinField", "newPinField", "confirmNewPinField"], values: [buildSettings.defaultPivPin, "24681357", "24681357"],
              popup: "popupChangePinSuccess", state: "piv.pin", expected: paddedHex("24681357") },
            { tag: "PUK", button: "changePukButton", page: "pivPukChange",
              fields: ["currentPukField", "newPukField", "confirmNewPukField"], values: [buildSettings.defaultPivPuk, "97531864", "97531864"],
              popup: "popupChangePukSuccess", state: "piv.puk", expected: paddedHex("97531864") },
            { tag: "management key", button: "managementKeyButton", page: "pivManagementKey",
              fields: ["currentKeyField", "newKeyField"], values: [buildSettings.defaultManagementKey, "a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718"],
              popup: "popupChangeKeySuccess", state: "piv.mgmtKey",
              expected: "A1B2C3D4E5F60718293A4B5C6D7E8F90A1B2C3D4E5F60718" },
        ]
    }

    function test_keyboard(data) {
        openChangePage(data.button, data.page)
        verify(item(data.fields[0]).activeFocus, "focus in the first field")
        for (var v = 0; v < data.values.length; ++v) {
            if (v > 0)
                item(data.fields[v]).forceActiveFocus()
            for (var i = 0; i < data.values[v].length; ++i)
                keyClick(data.values[v].charAt(i))
        }
        keyClick(Qt.Key_Return)
        tryCompare(item(data.popup), "opened", true)
        compare(simKeys.keyState(0, data.state), data.expected)
    }
}
