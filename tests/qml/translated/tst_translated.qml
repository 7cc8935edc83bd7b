import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "../support"

// The window in German and in French, every main page and its popups: no English text left
// where the language has a translation, and no text cut (each fits its box, wraps, or
// elides with a tooltip showing it whole; German texts run about a third longer).
ScreenWalk {
    id: test
    name: "Translated"
    transitions: false

    function cleanupTestCase() { translationSwitch.use("en") }

    function faultsOf(item, what) {
        var faults = translationSwitch.englishLeft(item).map(function (f) { return "English left: " + f })
                .concat(screenProbe.clipped(item)).concat(screenProbe.overlaps(item))
        return faults.map(function (f) { return what + ": " + f })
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
            { tag: "retired keys", steps: ["piv", "configureCertificatesButton", "retiredKeysButton"], certificate: true },
            { tag: "retired slot", steps: ["piv", "configureCertificatesButton", "retiredKeysButton", "addButton"], certificate: true },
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
        var faults = lookAtScreen(data)
        compare(faults, [], faults.join("\n"))
    }
}
