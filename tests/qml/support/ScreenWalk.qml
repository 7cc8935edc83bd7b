import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// What the walks over every screen share: the window opened on a simulated key, the way
// to each page, and a look at the page and then at each of its popups. A walk says what it
// looks for in faultsOf(item, what); each screen is a row such as
//   { tag: "PIV PINs", steps: ["piv", "configurePinButton"] }
// with, where the screen needs them: key: false (no key plugged in), fidoPin, longPasskeys
// (two passkeys, one with long names), certificate (one in slot 9A; certificateDays: how
// long it is still valid, a year unless given), menus (the Applications menu and About
// looked at too) and popups: false (the page alone).
TestCase {
    when: windowShown

    property var win: null
    // A walk that judges only how settled pages look turns the transitions off: pages and
    // popups then stand at once where they end, and one frame drawn before each look lays
    // them out. The functional tests keep them: typing while a dialog fades in is a fault
    // they are there to find.
    property bool transitions: true
    // As long as a common name may be (64 characters).
    readonly property string longSubject: "Ombrel Example Corporation Authentication for Alexandra Smithson"

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function settle() { tryCompare(stack(), "busy", false) }
    function root() { return win.contentItem.parent }
    // One frame drawn now: a frame is asked for, so the wait ends as soon as it is drawn.
    function drawn() {
        win.update()
        waitForRendering(win.contentItem)
    }

    // The faults found in `item` (the window's or a popup's), each line led by `what`.
    function faultsOf(item, what) { return [] }

    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    function openWindow(depth) {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        if (!transitions) {
            var names = ["pushEnter", "pushExit", "popEnter", "popExit", "replaceEnter", "replaceExit"]
            for (var i = 0; i < names.length; ++i)
                stack()[names[i]] = null
        }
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

    // The key as the row wants it, a fresh window, and the row's steps to its page.
    function reach(data) {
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
            var url = simKeys.makeCertificateFile(longSubject, "Test Issuer", data.certificateDays || 365)
            verify(url !== "")
            verify(simKeys.putCertificateOnKey(0, "5FC105", url))
        }
        openWindow(data.key === false ? 1 : 2)
        walk(data.steps)
    }

    // One popup opened over the page; none when it is a notice shown only while its card
    // work runs (it closes again at once).
    function lookAtPopup(popup) {
        if (!transitions) {
            popup.enter = null
            popup.exit = null
        }
        popup.open()
        for (var waited = 0; waited < 1000 && !popup.opened; waited += 50)
            wait(50)
        if (!popup.opened) {
            popup.close()
            return []
        }
        if (!transitions)
            drawn()
        var faults = faultsOf(popup.contentItem ? popup.contentItem.parent : null, popup.objectName || "popup")
        popup.close()
        tryCompare(popup, "visible", false)
        return faults
    }

    // The row's page as shown, then each of its popups opened over it in turn. A popup
    // whose closing leaves the page (a success that rebuilds the pages) is followed by a
    // fresh walk to the page.
    function lookAtScreen(data) {
        reach(data)
        if (!transitions)
            drawn()
        var faults = faultsOf(root(), "page")
        var count = data.popups === false ? 0 : screenProbe.popups(page()).length
        for (var i = 0; i < count; ++i) {
            var shown = page()
            faults = faults.concat(lookAtPopup(screenProbe.popups(shown)[i]))
            if (page() !== shown && i + 1 < count)
                reach(data)
        }
        if (data.menus) {
            var menus = [findChild(win, "applicationsMenu"), findChild(win, "popupAbout")]
            for (var m = 0; m < menus.length; ++m)
                faults = faults.concat(lookAtPopup(menus[m]))
        }
        return faults
    }
}
