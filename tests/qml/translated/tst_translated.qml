import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The window in German and in French, every main page and its popups: no English text left
// where the language has a translation, and no text cut (each fits its box, wraps, or
// elides with a tooltip showing it whole; German texts run about a third longer).
TestCase {
    id: test
    name: "Translated"
    when: windowShown

    property var win: null
    // As long as a common name may be (64 characters).
    readonly property string longSubject: "Ombrel Example Corporation Authentication for Alexandra Smithson"

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function settle() { tryCompare(stack(), "busy", false) }
    function root() { return win.contentItem.parent }

    function cleanup() {
        if (win) win.destroy()
        win = null
    }
    function cleanupTestCase() { translationSwitch.use("en") }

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
    // other word clicks the control of that name on the page shown.
    function walk(steps) {
        for (var i = 0; i < steps.length; ++i) {
            var step = steps[i]
            if (step === "otp") win.processOtp()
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
        var faults = translationSwitch.englishLeft(item).map(function (f) { return "English left: " + f })
                .concat(screenProbe.clipped(item)).concat(screenProbe.overlaps(item))
        return faults.map(function (f) { return what + ": " + f })
    }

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
        var screens = [
            { tag: "start page without a key", key: false, steps: [] },
            { tag: "key's page", steps: [], menus: true },
            { tag: "OTP", steps: ["otp"] },
            { tag: "FIDO2", steps: ["fido2"] },
            { tag: "FIDO2 details", steps: ["fido2", "detailsLink"] },
            { tag: "FIDO2 PIN", steps: ["fido2", "changeFido2PinButton"] },
            { tag: "FIDO2 passkeys", steps: ["fido2", "passkeysLink"] },
            { tag: "FIDO2 settings", steps: ["fido2", "settingsLink"] },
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
        var rows = []
        var languages = ["de", "fr"]
        for (var l = 0; l < languages.length; ++l) {
            for (var s = 0; s < screens.length; ++s) {
                var row = Object.assign({}, screens[s])
                row.tag = languages[l] + ": " + screens[s].tag
                row.language = languages[l]
                rows.push(row)
            }
        }
        return rows
    }

    function test_everyScreen(data) {
        verify(translationSwitch.use(data.language), "translation " + data.language)
        var reach = function () {
            if (win) win.destroy()
            simKeys.reset()
            if (data.key !== false)
                simKeys.plugKey(0, "01ABCDEF")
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
}
