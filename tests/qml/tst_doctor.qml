import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// "Why is my key not found?": offered while no key is shown, it says what holds and how
// to fix it, for each condition made on the simulated service and HID side.
TestCase {
    id: test
    name: "ConnectionDoctorScreens"
    when: windowShown

    property var win: null

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function item(name) { return findChild(page(), name) }

    function openWindow(depth) {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        win.requestActivate()
        waitForRendering(win.contentItem)
        wait(50)
        tryCompare(stack(), "depth", depth)
        tryCompare(stack(), "busy", false)
    }

    // Opens the doctor from the page shown and gives the findings' kinds and all its text.
    function askDoctor() {
        var button = item("whyNotFoundButton")
        verify(button && button.visible, "the doctor is offered")
        mouseClick(button)
        var doctor = item("connectionDoctor")
        tryCompare(doctor, "opened", true)
        compare(findChild(doctor, "doctorTitle").text, "Why is my key not found?")
        var kinds = [], text = ""
        compare(doctor.findingsRepeater.count, doctor.findings.length)
        for (var i = 0; i < doctor.findings.length; ++i) {
            kinds.push(doctor.findings[i].kind)
            var shown = doctor.findingsRepeater.itemAt(i)
            compare(shown.objectName, "finding_" + doctor.findings[i].kind)
            text += shown.children[0].text + "\n" + shown.children[1].text + "\n"
        }
        return { kinds: kinds, text: text, doctor: doctor }
    }

    function init() { simKeys.reset() }
    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    function test_startPageConditions_data() {
        return [
            { tag: "no reader", setup: function() {}, kinds: ["noReader"], says: "Plug the key in" },
            { tag: "reader of another make", setup: function() { simKeys.addOtherReader("Acme CardMan 3121 00 00") },
              kinds: ["otherReaders"], says: "Acme CardMan 3121 00 00" },
            { tag: "service stopped", setup: function() { simKeys.stopService() },
              kinds: ["serviceNotRunning"], says: "sudo systemctl start pcscd.socket" },
            { tag: "service stopped, FIDO2 refused",
              setup: function() { simKeys.stopService(); simKeys.fidoInterface("denied") },
              kinds: ["serviceNotRunning", "fidoAccessDenied"], says: "/etc/udev/rules.d/70-ombrel-key.rules" },
        ]
    }
    function test_startPageConditions(data) {
        data.setup()
        openWindow(1)
        compare(item("insertLabel").text, "Insert your Ombrel FIDO2 Token")
        var seen = askDoctor()
        compare(seen.kinds, data.kinds)
        verify(seen.text.indexOf(data.says) >= 0, seen.text)
    }

    // The condition goes away while the doctor is open: "Look again" says so.
    function test_lookAgain() {
        simKeys.stopService()
        openWindow(1)
        var seen = askDoctor()
        compare(seen.kinds, ["serviceNotRunning"])
        simKeys.startService()
        simKeys.addOtherReader("Acme CardMan 3121 00 00")
        mouseClick(findChild(seen.doctor, "doctorLookAgainButton"))
        compare(seen.doctor.findings[0].kind, "otherReaders")
        mouseClick(findChild(seen.doctor, "doctorCloseButton"))
        tryCompare(seen.doctor, "visible", false)
    }

    // The key's reader is held by another program: its identity cannot be read, and the
    // home page offers the doctor, which names the cause.
    function test_keyHeldByAnotherProgram() {
        simKeys.plugKey(0)
        simKeys.holdExclusively(0, true)
        openWindow(2)
        var seen = askDoctor()
        compare(seen.kinds, ["readerHeldExclusively"])
        verify(seen.text.indexOf("Another program holds the key for itself") >= 0)
    }

    function test_notOfferedForAKeyThatAnswers() {
        simKeys.plugKey(0)
        openWindow(2)
        compare(item("whyNotFoundButton").visible, false)
    }
}
