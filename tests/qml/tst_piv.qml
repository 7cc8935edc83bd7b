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
        success: "popupChangePinSuccess", failed: "popupChangePinFailed",
        tooShortText: "Error new PIN is short\nPIV PIN has to be at least 6 digits",
        mismatchText: "New PINs do not match",
        successText: "PIN changed successfully", failedText: "PIN change failed",
        placeholder: "Default PIN", valueState: "piv.pin", triesState: "piv.pinTries"
    })
    readonly property var pukPage: ({
        tag: "PUK", button: "changePukButton", page: "pivPukChange",
        current: "currentPukField", fresh: "newPukField", confirm: "confirmNewPukField",
        tooShort: "popupPukTooShortError", mismatch: "popupPukMatchError",
        success: "popupChangePukSuccess", failed: "popupChangePukFailed",
        tooShortText: "Error new PUK is short\nPIV PUK has to be at least 6 digits",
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
        compare(item(name + "Text").text, text)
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

    function test_onlyDigitsUpToEight_data() {
        return [{ tag: "PIN", p: pinPage }, { tag: "PUK", p: pukPage }]
    }

    function test_onlyDigitsUpToEight(data) {
        var p = data.p
        openChangePage(p.button, p.page)
        var fields = [p.current, p.fresh, p.confirm]
        for (var i = 0; i < fields.length; ++i) {
            typeInto(fields[i], "12ab-3 4567890")
            compare(item(fields[i]).text, "12345678", fields[i])
            compare(item(fields[i]).echoMode, TextInput.Password)
        }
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
        if (p.tag === "PIN") {
            click("backButton")
            compare(item("pinText").text, "3 retries left")
            click("backButton")
            click("configurePinButton")
            compare(item("pinText").text, "2 retries left")
        }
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

    function test_keyFieldsTakeHexUpTo48() {
        openManagementKey()
        var fields = ["currentKeyField", "newKeyField"]
        for (var i = 0; i < fields.length; ++i) {
            typeInto(fields[i], "g-0123456789abcdefABCDEF 0123456789abcdefABCDEF0123456789")
            compare(item(fields[i]).text, "0123456789abcdefABCDEF0123456789abcdefABCDEF0123", fields[i])
        }
        compare(item("currentKeyField").echoMode, TextInput.Password)
        compare(item("newKeyField").echoMode, TextInput.Normal)
        compare(item("newKeyField").selectByMouse, true)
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
            compare(item("newKeyField").text, "")
            compare(item("useDefaultCheckBox").checked, false)
            compare(item("finishButton").enabled, false)
            typeInto("newKeyField", "a")
            compare(item("finishButton").enabled, true)
        } else {
            expectPopup("popupChangeKeyFailed", "Management key change failed")
            compare(simKeys.keyState(0, "piv.mgmtKey"), factory.toUpperCase())
            compare(item("currentKeyField").text, typedCurrent)
            compare(item("newKeyField").text, fresh)
            compare(item("finishButton").enabled, true)
        }
    }
}
