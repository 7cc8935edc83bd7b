import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "support"

// Every page and every popup of the window, each visited once: what a screen reader finds
// in the accessibility tree (a name and a role for each control the keyboard reaches, a
// dialog or alert role for each popup, a name or a decorative mark for each picture), and
// what the eye finds (no two texts or controls over each other, no text cut short or
// running out of the window). The screen tests run this file again at larger scales.
ScreenWalk {
    id: test
    name: "Accessibility"
    transitions: false

    function initTestCase() { screenProbe.setAccessibilityActive(true) }
    function cleanupTestCase() { screenProbe.setAccessibilityActive(false) }

    function faultsOf(item, what) {
        var faults = screenProbe.unnamed(item).concat(screenProbe.overlaps(item))
        return faults.map(function (f) { return what + ": " + f })
    }

    function test_everyScreen_data() {
        return [
            { tag: "start page without a key", key: false, steps: [] },
            { tag: "key's page", steps: [], menus: true },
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
            { tag: "retired keys", steps: ["piv", "configureCertificatesButton", "retiredKeysButton"], certificate: true },
            { tag: "retired slot", steps: ["piv", "configureCertificatesButton", "retiredKeysButton", "addButton"], certificate: true },
            { tag: "key health", steps: ["health"] },
        ]
    }

    function test_everyScreen(data) {
        var faults = lookAtScreen(data)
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
