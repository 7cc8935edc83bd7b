import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The FIDO2 settings page reached as a user does (Applications > FIDO2, then "Settings >"),
// the FIDO2 page's line while a PIN change is due, the PIN page's minimum, and each passkey's
// protection on the passkeys page; all on the simulated authenticator through libfido2.
TestCase {
    id: test
    name: "Fido2Settings"
    when: windowShown

    property var win: null
    readonly property string pin: "2468"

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

    function openSettings() {
        openFido2()
        click("settingsLink")
        compare(page().objectName, "fido2Settings")
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // Answers the question with the PIN (none when `typed` is null) and returns the message shown.
    function answer(typed) {
        tryCompare(item("settingsQuestion"), "opened", true)
        compare(item("questionPinField").visible, typed !== null)
        if (typed !== null)
            typeInto(item("questionPinField"), typed)
        click("questionConfirmButton")
        var popup = item("settingsMessage")
        tryCompare(popup, "opened", true)
        compare(item("questionPinField").text, "")
        var text = item("settingsMessageText").text
        popup.close()
        tryCompare(popup, "visible", false)
        return text
    }

    function init() {
        simKeys.reset()
        simKeys.plugKey(0)
    }
    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    function test_link() {
        openFido2()
        var link = item("settingsLink")
        compare(link.text, "Settings >")
        verify(link.enabled)
        // The three links end where the page's buttons end, inside the page.
        var links = item("fido2Links")
        compare(links.x + links.width, 702)
    }

    function test_raiseMinimum() {
        simKeys.fidoSetPin(pin, 8)
        openSettings()
        compare(item("stateText").text, "Each change asks for the FIDO2 PIN")
        compare(item("minPinHeading").text, "Minimum PIN length: 4 characters")
        compare(item("minPinField").from, 4)
        compare(item("minPinField").to, 63)
        compare(item("raiseMinPinButton").enabled, false)   // nothing to raise yet
        item("minPinField").value = 6
        click("raiseMinPinButton")
        compare(item("questionHeading").text, "Raise the minimum PIN length to 6?")
        compare(item("questionText").text, "The token never lowers it again. If the current PIN is "
                                           + "shorter than 6 characters, it must be changed before use.")
        compare(answer("1357"), "Wrong PIN, 7 retries left")
        compare(simKeys.fidoSettings().minPinLength, 4)
        click("raiseMinPinButton")
        compare(answer(pin), "Minimum PIN length set to 6\nThe PIN must be changed before use")
        compare(simKeys.fidoSettings().minPinLength, 6)
        // Lowering is not offered.
        compare(item("minPinField").from, 6)
        compare(item("minPinHeading").text, "Minimum PIN length: 6 characters")
        compare(item("stateText").text, "PIN must be changed before use")

        // Back on the FIDO2 page, its line tells it; the PIN page names the length.
        click("backButton")
        compare(item("fido2PinText").text, "PIN must be changed before use")
        click("changeFido2PinButton")
        compare(page().objectName, "fido2PinChange")
        compare(item("forcedChangeText").visible, true)
        compare(item("forcedChangeText").text, "PIN must be changed before use: choose a new PIN of at least 6 characters")
        var before = simKeys.fidoRequestCount()
        typeInto(item("currentPinField"), pin)
        typeInto(item("newPinField"), "13579")
        typeInto(item("confirmNewPinField"), "13579")
        click("finishButton")
        tryCompare(item("popupPinTooShortError"), "opened", true)
        compare(item("popupPinTooShortErrorText").text, "Error new PIN is short\nThis key asks for at least 6 characters")
        compare(simKeys.fidoRequestCount(), before)
    }

    // The PIN page names a minimum the key has raised whenever it is above 4, whether or not
    // a change is due, and whether or not a PIN is set.
    function test_pinPageNamesTheMinimum_data() {
        return [
            { tag: "raised, PIN set", pin: true, minimum: 6, forced: false,
              line: "This key asks for a PIN of at least 6 characters" },
            { tag: "raised, no PIN yet", pin: false, minimum: 8, forced: false,
              line: "This key asks for a PIN of at least 8 characters" },
            { tag: "raised, change due", pin: true, minimum: 6, forced: true,
              line: "PIN must be changed before use: choose a new PIN of at least 6 characters" },
            { tag: "not raised", pin: true, minimum: 4, forced: false, line: "" },
        ]
    }
    function test_pinPageNamesTheMinimum(data) {
        if (data.pin)
            simKeys.fidoSetPin(pin, 8)
        simKeys.fidoSetSettings(data.minimum, data.forced, false)
        openFido2()
        click("changeFido2PinButton")
        compare(page().objectName, "fido2PinChange")
        var shown = []
        for (var name of ["forcedChangeText", "minPinLengthText"]) {
            var line = item(name)
            if (line && line.visible)
                shown.push(line.text)
        }
        compare(shown.join(" | "), data.line)
    }

    function test_forceChange() {
        simKeys.fidoSetPin(pin, 8)
        openSettings()
        click("forceChangeButton")
        compare(item("questionHeading").text, "Force a PIN change?")
        verify(item("questionText").text.indexOf("\"PIN must be changed before use\"") >= 0)
        // Cancel sends nothing.
        var before = simKeys.fidoRequestCount()
        click("questionCancelButton")
        tryCompare(item("settingsQuestion"), "visible", false)
        compare(simKeys.fidoRequestCount(), before)
        click("forceChangeButton")
        compare(answer(pin), "PIN change forced\nThe token asks for a new PIN before its next use")
        compare(simKeys.fidoSettings().forcePinChange, true)
        compare(item("forceChangeButton").enabled, false)
        compare(item("forceChangeHeading").text, "PIN change: required before use")
        // Another change now needs the new PIN first.
        click("alwaysUvButton")
        compare(answer(pin), "PIN must be changed before use\nChange it on the FIDO2 page first")
        click("backButton")
        compare(item("fido2PinText").text, "PIN must be changed before use")
    }

    function test_alwaysUv() {
        openSettings()
        compare(item("stateText").text, "No FIDO2 PIN is set: changes are made without one")
        compare(item("alwaysUvHeading").text, "Always require PIN: Off")
        compare(item("forceChangeButton").enabled, false)   // no PIN to change
        click("alwaysUvButton")
        compare(item("questionHeading").text, "Always require the PIN?")
        compare(answer(null), "Always require PIN is on")
        compare(simKeys.fidoSettings().alwaysUv, true)
        compare(item("alwaysUvHeading").text, "Always require PIN: On")
        compare(item("alwaysUvButton").text, "Turn off")
        // The key now takes no change without a PIN.
        click("alwaysUvButton")
        compare(answer(null), "The token asks for a FIDO2 PIN\nSet a PIN first")
        compare(simKeys.fidoSettings().alwaysUv, true)
    }

    function test_notOffered() {
        simKeys.fidoCredentialManagement(false)   // the older model, CTAP 2.0 only
        openSettings()
        compare(item("stateText").text, "This token offers no FIDO2 settings")
        for (var name of ["minPinBlock", "forceChangeBlock", "alwaysUvBlock"])
            compare(item(name).visible, false, name)
    }

    function test_accessibleNames() {
        openSettings()
        for (var name of ["minPinField", "raiseMinPinButton", "forceChangeButton", "alwaysUvButton", "backButton",
                          "questionPinField", "questionCancelButton", "questionConfirmButton"])
            verify(item(name).Accessible.name !== "", name)
    }

    function test_passkeyProtection() {
        simKeys.fidoSetPin(pin, 8)
        verify(simKeys.fidoMakePasskey("example.com", "alice", "", pin, 3))
        verify(simKeys.fidoMakePasskey("example.com", "bob", "", pin, 2))
        verify(simKeys.fidoMakePasskey("example.com", "carol", "", pin, 0))
        openFido2()
        click("passkeysLink")
        typeInto(item("pinField"), pin)
        click("unlockButton")
        var list = item("passkeyList")
        var shown = []
        for (var i = 0; i < list.count; ++i) {
            var line = findChild(findChild(list, "passkey" + i), "protection")
            shown.push(findChild(findChild(list, "passkey" + i), "user").text + "|" + (line.visible ? line.text : ""))
        }
        compare(shown, ["alice|Protection: always needs PIN", "bob|Protection: needs PIN when not listed", "carol|"])
    }
}
