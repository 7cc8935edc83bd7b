import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// Every page and every popup of the window, each visited once: what a screen reader finds
// in the accessibility tree (a name and a role for each control the keyboard reaches, a
// dialog or alert role for each popup, a name or a decorative mark for each picture), and
// what the eye finds (no two texts or controls over each other, no text cut short or
// running out of the window). The screen tests run this file again at larger scales.
TestCase {
    id: test
    name: "Accessibility"
    when: windowShown

    property var win: null
    // As long as a common name may be (64 characters).
    readonly property string longSubject: "Ombrel Example Corporation Authentication for Alexandra Smithson"

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function settle() { tryCompare(stack(), "busy", false) }
    function root() { return win.contentItem.parent }

    function initTestCase() { screenProbe.setAccessibilityActive(true) }
    function cleanupTestCase() { screenProbe.setAccessibilityActive(false) }

    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    function openWindow(depth) {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryCompare(stack(), "depth", depth)
        settle()
    }

    // Steps: "otp", "fido2", "piv", "health" open the application from the menu; any
    // other word clicks the control of that name on the page shown; { field, text } types
    // the text into the field of that name.
    function walk(steps) {
        for (var i = 0; i < steps.length; ++i) {
            var step = steps[i]
            if (step.field !== undefined) {
                var field = findChild(page(), step.field)
                verify(field, step.field)
                field.forceActiveFocus()
                for (var c = 0; c < step.text.length; ++c)
                    keyClick(step.text.charAt(c))
            }
            else if (step === "otp") win.processOtp()
            else if (step === "fido2") win.processFido2()
            else if (step === "piv") win.processPiv()
            else if (step === "health") win.processHealth()
            else {
                var control = findChild(page(), step)
                verify(control, step)
                mouseClick(control)
            }
            settle()
        }
    }

    function faultsOf(item, what) {
        var faults = screenProbe.unnamed(item).concat(screenProbe.overlaps(item))
        return faults.map(function (f) { return what + ": " + f })
    }

    // One popup opened over the page; none when it is a notice shown only while its card
    // work runs (it closes again at once).
    function lookAtPopup(popup) {
        popup.open()
        for (var waited = 0; waited < 1000 && !popup.opened; waited += 50)
            wait(50)
        if (!popup.opened) {
            popup.close()
            return []
        }
        var faults = faultsOf(popup.contentItem ? popup.contentItem.parent : null, popup.objectName || "popup")
        popup.close()
        tryCompare(popup, "visible", false)
        return faults
    }

    // The page as shown, then each of its popups opened over it in turn. A popup whose
    // closing leaves the page (a success that rebuilds the pages) is followed by a fresh
    // walk to the page.
    function look(reach) {
        var faults = faultsOf(root(), "page")
        var count = screenProbe.popups(page()).length
        for (var i = 0; i < count; ++i) {
            var shown = page()
            faults = faults.concat(lookAtPopup(screenProbe.popups(shown)[i]))
            if (page() !== shown && i + 1 < count)
                reach()
        }
        return faults
    }

    function test_everyScreen_data() {
        return [
            { tag: "start page without a key", key: false, steps: [], within: "" },
            { tag: "key's page", steps: [], within: "", menus: true },
            { tag: "OTP", steps: ["otp"] },
            { tag: "FIDO2", steps: ["fido2"] },
            { tag: "FIDO2 details", steps: ["fido2", "detailsLink"] },
            { tag: "FIDO2 PIN", steps: ["fido2", "changeFido2PinButton"] },
            { tag: "FIDO2 passkeys", steps: ["fido2", "passkeysLink"] },
            { tag: "FIDO2 passkeys listed, long names", fidoPin: "2468", longPasskeys: true,
              steps: ["fido2", "passkeysLink", { field: "pinField", text: "2468" }, "unlockButton"] },
            { tag: "FIDO2 settings", steps: ["fido2", "settingsLink"], fidoPin: "2468" },
            { tag: "PIV", steps: ["piv"] },
            { tag: "PIV PINs", steps: ["piv", "configurePinButton"] },
            { tag: "PIV PIN", steps: ["piv", "configurePinButton", "changePinButton"] },
            { tag: "PIV PUK", steps: ["piv", "configurePinButton", "changePukButton"] },
            { tag: "PIV management key", steps: ["piv", "configurePinButton", "managementKeyButton"] },
            { tag: "PIV unblock", steps: ["piv", "configurePinButton", "unblockPinButton"] },
            { tag: "certificates", steps: ["piv", "configureCertificatesButton"], certificate: true },
            { tag: "certificate details", steps: ["piv", "configureCertificatesButton", "detailsButton"], certificate: true },
            { tag: "key health", steps: ["health"] },
        ]
    }

    function test_everyScreen(data) {
        var reach = function () {
            if (win) win.destroy()
            simKeys.reset()
            if (data.key !== false)
                simKeys.plugKey(0, "01ABCDEF")
            if (data.fidoPin)
                simKeys.fidoSetPin(data.fidoPin, 8)
            if (data.longPasskeys) {
                verify(simKeys.fidoMakePasskey("login.accounts.northern-savings-bank.example",
                                               "alexandra.smithson@example.com", longSubject, data.fidoPin))
                verify(simKeys.fidoMakePasskey("example.com", "bob", "Bob", data.fidoPin))
            }
            if (data.certificate) {
                var url = simKeys.makeCertificateFile(longSubject, "Test Issuer", 365)
                verify(url !== "")
                verify(simKeys.putCertificateOnKey(0, "5FC105", url))
            }
            openWindow(data.key === false ? 1 : 2)
            walk(data.steps)
        }
        reach()
        var faults = look(reach)
        if (data.menus) {
            var menus = [findChild(win, "applicationsMenu"), findChild(win, "popupAbout")]
            for (var i = 0; i < menus.length; ++i)
                faults = faults.concat(lookAtPopup(menus[i]))
        }
        compare(faults, [], faults.join("\n"))
    }

    // The menu bar's entries and the Applications menu's as a screen reader finds them, also
    // when it starts while the window is open: menu entries by their names, whose Press does
    // what a click does.
    function test_menuBarEntries() {
        simKeys.reset()
        simKeys.plugKey(0, "01ABCDEF")
        openWindow(2)
        screenProbe.unnamed(root())
        var home = findChild(win, "homeMenuBarItem")
        var applications = findChild(win, "applicationsMenuBarItem")
        compare(screenProbe.roleAndName(home), Accessible.MenuItem + ":Home")
        compare(screenProbe.roleAndName(applications), Accessible.MenuItem + ":Applications")

        var menu = findChild(win, "applicationsMenu")
        verify(screenProbe.press(applications))
        tryCompare(menu, "opened", true)
        var piv = findChild(win, "pivMenuItem")
        compare(screenProbe.roleAndName(piv), Accessible.MenuItem + ":PIV")
        verify(screenProbe.press(piv))
        tryCompare(menu, "visible", false)
        settle()
        compare(stack().depth, 3)
        compare(page().objectName, "piv")

        verify(screenProbe.press(home))
        tryCompare(stack(), "depth", 2)
        settle()
    }

    // What a screen reader reads of a field after something was typed into it: the field's
    // name and description, read out as a password field with one bullet per character and
    // no character of the secret, unless the field shows what is typed.
    function test_fieldReadOut_data() {
        return [
            { tag: "FIDO2 new PIN", steps: ["fido2", "changeFido2PinButton"], field: "newPinField",
              typed: "Kx7#q9", name: "New PIN", description: "4 to 63 characters" },
            { tag: "PIV current PIN", steps: ["piv", "configurePinButton", "changePinButton"], field: "currentPinField",
              typed: "583016", name: "Current PIN", description: "6 to 8 digits" },
            { tag: "OTP secret", steps: ["otp"], field: "secretKey",
              typed: "9e3f1a7c", name: "OTP secret key", description: "32 to 64 hexadecimal characters" },
            { tag: "passkeys PIN", steps: ["fido2", "passkeysLink"], field: "pinField", fidoPin: "2468",
              typed: "70249", name: "FIDO2 PIN", description: "" },
            { tag: "FIDO2 settings question", steps: ["fido2", "settingsLink", "forceChangeButton"], fidoPin: "2468",
              field: "questionPinField", typed: "1357", name: "FIDO2 PIN", description: "4 to 63 characters" },
            { tag: "new management key, shown", steps: ["piv", "configurePinButton", "managementKeyButton"],
              field: "newKeyField", typed: "0a1b", name: "New management key",
              description: "48 hexadecimal characters", shown: true },
        ]
    }

    function test_fieldReadOut(data) {
        simKeys.reset()
        simKeys.plugKey(0, "01ABCDEF")
        if (data.fidoPin)
            simKeys.fidoSetPin(data.fidoPin, 8)
        openWindow(2)
        walk(data.steps)
        var field = findChild(page(), data.field)
        verify(field, data.field)
        tryCompare(field, "visible", true)
        field.forceActiveFocus()
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed.charAt(i))
        compare(field.text, data.typed)

        var read = screenProbe.readOut(field)
        compare(read.role, Accessible.EditableText)
        compare(read.name, data.name)
        compare(read.description, data.description)
        compare(read.password, !data.shown)
        compare(read.characters, data.typed.length)
        if (data.shown) {
            compare(read.text, data.typed)
            compare(read.value, data.typed)
            return
        }
        for (var c = 0; c < data.typed.length; ++c) {
            var typedCharacter = data.typed.charAt(c)
            verify(read.text.indexOf(typedCharacter) < 0, "text gives away \"" + typedCharacter + "\": " + read.text)
            verify(read.value.indexOf(typedCharacter) < 0, "value gives away \"" + typedCharacter + "\": " + read.value)
        }
    }
}
