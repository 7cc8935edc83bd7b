import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// Texts fit their boxes at their own font size, and the texts of disabled buttons stay
// readable, on the screens a user meets them on.
TestCase {
    id: test
    name: "Layout"
    when: windowShown

    property var win: null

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

    function init() {
        simKeys.reset()
        simKeys.plugKey(0, "01ABCDEF")
    }
    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    // The label's text lies within `width` (its box, or its popup's content area).
    function fits(label, width, what) {
        verify(label, what)
        verify(label.contentWidth <= width + 0.5, what + ": " + label.contentWidth + " > " + width)
    }

    function popupTextFits(popup, label, what) {
        popup.open()
        tryCompare(popup, "opened", true)
        fits(label, popup.availableWidth, what)
        verify(label.contentHeight <= popup.availableHeight + 0.5, what + " height")
        popup.close()
        tryCompare(popup, "visible", false)
    }

    function test_identityLines() {
        openWindow()
        var home = page()
        fits(findChild(home, "serialNumberLabel"), findChild(home, "serialNumberLabel").width, "serial line")
        fits(findChild(home, "versionLabel"), findChild(home, "versionLabel").width, "version line")
        win.processOtp()
        settle()
        var display = findChild(win, "serialNumberDisplay")
        compare(display.text, "S/N: 01ABCDEF")
        fits(display, display.width, "serial-number display")
    }

    function test_severalKeysWarning() {
        openWindow()
        simKeys.plugKey(1, "0000000B")
        win.fidoTokenCount = qmlCppBridge.checkFidoTokenCount()
        var warning = findChild(win, "popupWarning")
        tryCompare(warning, "opened", true)
        fits(findChild(win, "warningText"), warning.availableWidth, "several-keys warning")
        verify(warning.x >= 0 && warning.x + warning.width <= win.width, "the warning lies within the window")
    }

    function test_managementKeyMessages() {
        openWindow()
        win.processPiv()
        settle()
        mouseClick(item("configurePinButton"))
        settle()
        mouseClick(item("managementKeyButton"))
        settle()
        var names = ["popupKeyTooShortError", "popupKeyTooLongError", "popupChangeKeySuccess",
                     "popupChangeKeyFailed", "popupGenerateKeyMessage"]
        for (var i = 0; i < names.length; ++i)
            popupTextFits(item(names[i]), item(names[i] + "Text"), names[i])
    }

    function test_certificateMessages() {
        openWindow()
        win.processPiv()
        settle()
        mouseClick(item("configureCertificatesButton"))
        settle()
        var slot = findChild(page(), "slotDialogs")
        var names = ["popupMgmtKeyError", "certificateFileReadError", "certificateFileWriteError",
                     "certificateImportError", "certificateDeleteError", "certificateGenerateError",
                     "certificateKeyMismatchError"]
        for (var i = 0; i < names.length; ++i) {
            var popup = findChild(slot, names[i])
            popupTextFits(popup, findChild(popup, "popupText"), names[i])
            verify(popup.x >= -slot.x && popup.x + popup.width <= 750, names[i] + " lies within the page")
        }
    }

    // The authenticator's rows stay above "< Back" and within the window: when they do not
    // fit, they scroll, and the last one comes into view.
    function test_authenticatorDetails() {
        openWindow()
        win.processFido2()
        settle()
        mouseClick(item("detailsLink"))
        settle()
        compare(page().objectName, "fido2Info")
        var last = item("remainingValue")
        verify(last, "the last row")
        // What shows the rows: the nearest box around them that clips, or the rows themselves.
        var view = item("infoRows")
        for (var p = view; p && p !== page(); p = p.parent)
            if (p.clip) {
                view = p
                break
            }
        var back = item("backButton")
        var viewBottom = view.mapToItem(page(), 0, view.height).y
        verify(viewBottom <= back.y + 0.5, "rows end at " + viewBottom + ", below the top of < Back at " + back.y)
        verify(view.mapToItem(win.contentItem, 0, view.height).y <= win.contentItem.height + 0.5, "rows within the window")
        if (view.contentHeight !== undefined && view.contentHeight > view.height)
            view.contentY = view.contentHeight - view.height
        var shown = last.mapToItem(view, 0, 0).y
        verify(shown >= 0 && shown + last.height <= view.height + 0.5, "the last row in view at " + shown)
    }

    // --- disabled buttons ------------------------------------------------------------

    function channel(c) { return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4) }
    function luminance(c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b) }
    // `top` drawn over the opaque colour `under`.
    function over(top, under) {
        return { r: top.r * top.a + under.r * (1 - top.a), g: top.g * top.a + under.g * (1 - top.a),
                 b: top.b * top.a + under.b * (1 - top.a) }
    }
    function contrast(a, b) {
        var la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // The text of a disabled button stands out from its background as body text must
    // (a contrast of at least 4.5 to 1).
    function readableWhenDisabled(button, what) {
        verify(button, what)
        compare(button.enabled, false, what + " disabled")
        var page = { r: 0xfa / 255, g: 0xfa / 255, b: 0xfa / 255, a: 1 }
        var background = button.background && button.background.color !== undefined
                ? over(button.background.color, page) : page
        var text = over(button.contentItem.color, background)
        var ratio = contrast(text, background)
        verify(ratio >= 4.5, what + ": contrast " + ratio.toFixed(2))
    }

    function test_disabledButtons_data() {
        return [
            { tag: "OTP Finish", open: "otp", buttons: ["finishButton"] },
            { tag: "PIV PIN Change PIN", open: "pin", buttons: ["finishButton"] },
            { tag: "FIDO2 page without its interface", open: "fido2", buttons: ["changeFido2PinButton", "resetFidoButton"] },
            { tag: "certificate slot without a certificate", open: "certs", buttons: ["deleteButton", "exportButton"] },
        ]
    }

    function test_disabledButtons(data) {
        if (data.open === "fido2")
            simKeys.fidoInterface("absent")
        openWindow()
        var where = null
        if (data.open === "otp") {
            win.processOtp()
            settle()
        } else if (data.open === "fido2") {
            win.processFido2()
            settle()
        } else {
            win.processPiv()
            settle()
            mouseClick(item(data.open === "pin" ? "configurePinButton" : "configureCertificatesButton"))
            settle()
            if (data.open === "pin") {
                mouseClick(item("changePinButton"))
                settle()
            } else {
                where = findChild(page(), "pivCert9a")
            }
        }
        for (var i = 0; i < data.buttons.length; ++i)
            readableWhenDisabled(findChild(where || page(), data.buttons[i]), data.buttons[i])
    }
}
