import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The FIDO2 reset as a real key makes it: the key waits for the touch while the window goes
// on drawing, Cancel ends the wait at the key, a key plugged in more than 10 seconds ago is
// asked to be plugged in again before anything is sent, and each way a reset can fail to
// happen is told. One simulated key whose FIDO2 side is a software authenticator.
TestCase {
    id: test
    name: "Fido2TouchScreens"
    when: windowShown

    property var win: null
    property int frames: 0

    readonly property int ctapReset: 0x07

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function item(name) { return findChild(page(), name) }
    function settle() { tryCompare(stack(), "busy", false) }
    function work() { return qmlCppBridge.fidoTouchWork }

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
        mouseClick(control)
        settle()
    }

    // Reset pressed and confirmed: the popup that waits is open (unless `quick`: the key
    // may answer at once).
    function confirmReset(quick) {
        click("resetFidoButton")
        tryCompare(item("resetConfirmDialog"), "opened", true)
        mouseClick(item("resetConfirmButton"))
        if (!quick)
            tryCompare(item("touchKeyPopup"), "opened", true)
    }

    // The popup `name` tells its text; its OK closes it.
    function expectMessage(name, text) {
        var popup = item(name)
        verify(popup, name)
        tryCompare(popup, "opened", true)
        compare(item(name + "Text").text, text)
        tryCompare(item("touchKeyPopup"), "visible", false)
        mouseClick(item(name + "OkButton"))
        tryCompare(popup, "visible", false)
    }

    // The key check of the main window, at once rather than at its next 2-second turn.
    function checkKeys() { findChild(win, "tokenCheckTimer").triggered() }

    function countFrame() { test.frames += 1 }

    function init() {
        simKeys.reset()
        simKeys.plugKey(0)
        simKeys.fidoSetPin("2468", 8)
        frames = 0
    }
    function cleanup() {
        if (win) {
            win.frameSwapped.disconnect(countFrame)
            win.destroy()
        }
        win = null
    }

    // Touch "never": the popup has Cancel, with the focus; the window draws frame after frame
    // while the key waits; Cancel ends the wait at the key and nothing was reset: the PIN
    // and the passkeys are still there, and the passkeys page lists them.
    function test_cancelWhileTheKeyWaits() {
        verify(simKeys.fidoMakePasskey("example.com", "alice", "Alice", "2468"))
        verify(simKeys.fidoMakePasskey("example.org", "bob", "Bob", "2468"))
        verify(simKeys.fidoTouch("never"))
        openFido2()
        confirmReset()
        compare(item("touchKeyPopupText").text, "Touch your key")
        var cancel = item("touchKeyCancelButton")
        verify(cancel.visible)
        compare(cancel.text, "Cancel")
        compare(cancel.Accessible.name, "Cancel")
        verify(cancel.activeFocus)
        verify(findChild(win, "focusRing").visible)

        verify(simKeys.fidoAwaitTouchRequest())
        win.frameSwapped.connect(countFrame)
        tryVerify(function() { return test.frames >= 10 }, 10000, "frames keep coming while the key waits")
        verify(work().busy, "the key still waits")
        compare(work().stage, 2 /* Touch */)

        mouseClick(cancel)
        expectMessage("resetCancelled", "Nothing was reset")
        compare(page().objectName, "fido2")
        verify(!work().busy)
        verify(simKeys.fidoPinIs("2468"))
        compare(simKeys.fidoPasskeyCount(), 2)
        compare(item("fido2PinText").text, "PIN is set, 8 retries left")

        click("passkeysLink")
        compare(page().objectName, "fido2Passkeys")
        item("pinField").forceActiveFocus()
        keyClick("2"); keyClick("4"); keyClick("6"); keyClick("8")
        click("unlockButton")
        tryCompare(item("passkeyList"), "count", 2)
    }

    // A second reset on the same visit draws as the first does: its busy indicator turns
    // again, so frames keep coming.
    function test_secondWaitKeepsDrawing() {
        verify(simKeys.fidoTouch("never"))
        openFido2()
        confirmReset()
        verify(simKeys.fidoAwaitTouchRequest())
        mouseClick(item("touchKeyCancelButton"))
        expectMessage("resetCancelled", "Nothing was reset")
        confirmReset()
        verify(simKeys.fidoAwaitTouchRequest())
        win.frameSwapped.connect(countFrame)
        tryVerify(function() { return test.frames >= 10 }, 10000, "frames keep coming while the key waits again")
        mouseClick(item("touchKeyCancelButton"))
        expectMessage("resetCancelled", "Nothing was reset")
    }

    // Escape while the key waits cancels the wait; the page stays.
    function test_escapeCancels() {
        verify(simKeys.fidoTouch("never"))
        openFido2()
        confirmReset()
        verify(simKeys.fidoAwaitTouchRequest())
        keyClick(Qt.Key_Escape)
        expectMessage("resetCancelled", "Nothing was reset")
        compare(page().objectName, "fido2")
        compare(stack().depth, 3)
        verify(simKeys.fidoHasPin())
    }

    // Plugged in more than 10 seconds ago: the popup asks for the key to be plugged in again
    // before anything is sent, and stays while the key is out (the pages stay too); once the
    // key is back, the reset goes to it and the touch is asked. Afterwards the key is read
    // anew under the same page.
    function test_reinsertion() {
        openFido2()
        simKeys.fidoPluggedInSecondsAgo(11)
        verify(simKeys.fidoTouch("never"))
        var before = simKeys.fidoRequestCount()
        confirmReset()
        compare(item("touchKeyPopupText").text, "Remove your key and insert it again")
        verify(item("touchKeyCancelButton").activeFocus)

        simKeys.fidoPlugged(false)
        simKeys.unplugKey(0)
        checkKeys()
        compare(page().objectName, "fido2", "the pages stay while the key is out")
        verify(item("touchKeyPopup").visible)
        compare(simKeys.fidoRequestCount(), before, "nothing sent to the key plugged in too long ago")

        simKeys.plugKey(0)
        simKeys.fidoPlugged(true)
        checkKeys()
        verify(simKeys.fidoAwaitTouchRequest())
        tryCompare(item("touchKeyPopupText"), "text", "Touch your key")
        compare(simKeys.fidoLastCommand(), ctapReset)
        simKeys.fidoTouch("now")
        expectMessage("deviceResetSuccess", "FIDO token has been reset successfully")
        verify(!simKeys.fidoHasPin())
        compare(page().objectName, "fido2")
        compare(stack().depth, 3)
        compare(item("fido2PinText").text, "No PIN is set")
        // The key plugged in again is the window's key: its card side answers.
        compare(qmlCppBridge.fetchTokenSerialNumberString(), "01AB00FF")
        item("backButton").clicked()
        settle()
        verify(item("identityPanel"), "the key's home page")
    }

    // Cancel while the key is out: nothing was sent; once the message is read, the window
    // follows the key's going and shows the start page.
    function test_cancelWhileTheKeyIsOut() {
        openFido2()
        simKeys.fidoPluggedInSecondsAgo(11)
        var before = simKeys.fidoRequestCount()
        confirmReset()
        simKeys.fidoPlugged(false)
        simKeys.unplugKey(0)
        checkKeys()
        mouseClick(item("touchKeyCancelButton"))
        expectMessage("resetCancelled", "Nothing was reset")
        compare(simKeys.fidoRequestCount(), before)
        tryCompare(stack(), "depth", 1)
    }

    // The other ends, each told; after a refusal Try again asks for the key plugged in again.
    function test_outcomes_data() {
        return [
            { tag: "no touch in time", how: "timeout", popup: "resetNoTouch",
              text: "No touch within 30 seconds: nothing was reset" },
            { tag: "key pulled while waiting", how: "pulled", popup: "resetKeyRemoved",
              text: "The key was removed: nothing was reset" },
        ]
    }

    function test_outcomes(data) {
        verify(simKeys.fidoTouch("never"))
        if (data.how === "timeout")
            simKeys.fidoUserActionTimeout(300)
        openFido2()
        confirmReset()
        verify(simKeys.fidoAwaitTouchRequest())
        if (data.how === "pulled")
            simKeys.fidoPlugged(false)
        expectMessage(data.popup, data.text)
        if (data.how === "pulled")
            compare(item("fido2PinText").text, "FIDO2 interface not found")
        else
            compare(item("fido2PinText").text, "PIN is set, 8 retries left")
        simKeys.fidoPlugged(true)
        verify(simKeys.fidoPinIs("2468"))
    }

    function test_tryAgainAfterRefusal() {
        simKeys.fidoRefuseReset(true)
        openFido2()
        confirmReset(true)
        var refused = item("resetTooLate")
        tryCompare(refused, "opened", true)
        verify(item("resetTryAgainButton").activeFocus)
        compare(item("resetTryAgainButton").Accessible.name, "Try again")
        verify(simKeys.fidoHasPin())
        simKeys.fidoRefuseReset(false)
        mouseClick(item("resetTryAgainButton"))
        tryCompare(item("touchKeyPopup"), "opened", true)
        compare(item("touchKeyPopupText").text, "Remove your key and insert it again")
        simKeys.fidoPlugged(false)
        simKeys.fidoPlugged(true)
        expectMessage("deviceResetSuccess", "FIDO token has been reset successfully")
        verify(!simKeys.fidoHasPin())
    }
}
