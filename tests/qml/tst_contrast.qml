import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.15
import "qrc:/"
import "support"

// Contrast, light and dark. First the style file's colours, each text colour against each
// background the screens show it on (WCAG 2.1 AA: 4.5:1, 3:1 for large text and for marks
// such as the focus ring); then the main pages and their popups as drawn, each visible text
// against what really lies behind it.
ScreenWalk {
    id: test
    name: "Contrast"
    transitions: false

    function cleanup() {
        if (win) win.destroy()
        win = null
        desktopColorScheme.dark = false
    }

    // What each text colour is shown on: [text, background, needed ratio].
    readonly property var pairs: [
        ["text", "page", 4.5], ["text", "panel", 4.5], ["text", "popup", 4.5], ["text", "buttonFill", 4.5],
        ["accent", "page", 4.5], ["accent", "panel", 4.5], ["accent", "popup", 4.5],
        ["dangerText", "page", 4.5], ["dangerText", "panel", 4.5], ["dangerText", "popup", 4.5],
        ["textOnDanger", "danger", 4.5],
        ["placeholder", "page", 4.5], ["placeholder", "panel", 4.5], ["placeholder", "popup", 4.5],
        ["focusRing", "page", 3], ["focusRing", "panel", 3], ["focusRing", "popup", 3],
        ["focusRing", "buttonFill", 3],
    ]

    function test_styleColours_data() { return [{ tag: "light", dark: false }, { tag: "dark", dark: true }] }
    function test_styleColours(data) {
        desktopColorScheme.dark = data.dark
        compare(Style.dark, data.dark)
        var faults = []
        for (var i = 0; i < pairs.length; ++i) {
            var text = pairs[i][0], background = pairs[i][1], needed = pairs[i][2]
            var ratio = screenProbe.contrastRatio(Style[text], Style[background])
            if (ratio < needed)
                faults.push("%1 %2 on %3 %4: %5:1, under %6:1".arg(text).arg(Style[text]).arg(background)
                            .arg(Style[background]).arg(ratio.toFixed(2)).arg(needed))
        }
        compare(faults, [], faults.join("\n"))
    }

    // The window follows the desktop while it is open: the style's theme and the colours.
    function test_followsTheDesktop() {
        simKeys.reset()
        simKeys.plugKey(0, "01ABCDEF")
        openWindow(2)
        compare(win.Material.theme, Material.Light)
        compare(String(win.color), "#f1f2f2")
        desktopColorScheme.dark = true
        compare(win.Material.theme, Material.Dark)
        compare(win.color, Style.page)
        verify(String(win.color) !== "#f1f2f2")
        compare(findChild(page(), "deviceNameLabel").color, Style.text)
        desktopColorScheme.dark = false
        compare(win.Material.theme, Material.Light)
        compare(String(findChild(page(), "deviceNameLabel").color), "#666666")
    }

    function faultsOf(item, what) {
        return screenProbe.lowContrast(item).map(function (f) { return what + ": " + f })
    }

    function test_screens_data() {
        var pages = [
            { tag: "start page without a key", key: false, steps: [] },
            { tag: "key's page", steps: [], menus: true },
            { tag: "OTP", steps: ["otp"] },
            { tag: "FIDO2", steps: ["fido2"] },
            { tag: "FIDO2 PIN", steps: ["fido2", "changeFido2PinButton"] },
            { tag: "FIDO2 passkeys", steps: ["fido2", "passkeysLink"] },
            { tag: "PIV, a certificate near its end", steps: ["piv"], certificate: true, certificateDays: 20 },
            { tag: "PIV PINs", steps: ["piv", "configurePinButton"] },
            { tag: "PIV PIN", steps: ["piv", "configurePinButton", "changePinButton"] },
            { tag: "certificates", steps: ["piv", "configureCertificatesButton"], certificate: true, certificateDays: 20 },
            { tag: "certificate details", steps: ["piv", "configureCertificatesButton", "detailsButton"], certificate: true,
              certificateDays: 20 },
            { tag: "retired keys", steps: ["piv", "configureCertificatesButton", "retiredKeysButton"], certificate: true, certificateDays: 20 },
            { tag: "retired slot", steps: ["piv", "configureCertificatesButton", "retiredKeysButton", "addButton"], certificate: true, certificateDays: 20 },
            { tag: "key health", steps: ["health"] },
        ]
        var rows = []
        for (var dark = 0; dark < 2; ++dark)
            for (var i = 0; i < pages.length; ++i) {
                var row = Object.assign({}, pages[i])
                row.dark = dark === 1
                // The popups in dark; in light they are the style's own white, as always.
                row.popups = row.dark
                row.tag = (row.dark ? "dark: " : "light: ") + row.tag
                rows.push(row)
            }
        return rows
    }

    function test_screens(data) {
        // Popups and the coloured buttons draw their grounds with shaders, which the
        // software renderer leaves out; ctest runs this file again on an X server with OpenGL.
        if (GraphicsInfo.api === GraphicsInfo.Software)
            skip("the window's grounds are drawn only with OpenGL")
        desktopColorScheme.dark = data.dark
        var faults = lookAtScreen(data)
        compare(faults, [], faults.join("\n"))
    }
}
