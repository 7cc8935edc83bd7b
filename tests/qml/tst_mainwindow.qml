import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The main window against the real bridge on simulated keys. A poll is what the
// window's timer does: ask the bridge for the count, which signals a change.
TestCase {
    id: test
    name: "MainWindow"
    when: windowShown

    property var win: null

    function poll() { win.fidoTokenCount = qmlCppBridge.checkFidoTokenCount() }
    function item(name) { return findChild(win, name) }
    function stack() { return findChild(win.contentItem, "stackView") }

    function openWindow() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        waitForRendering(win.contentItem)
    }

    function init() { simKeys.reset() }
    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    function test_startWithNoKey() {
        openWindow()
        tryCompare(win, "fidoTokenCount", 0)
        compare(stack().depth, 1)
        compare(win.menuBar.enabled, false)
        verify(findChild(stack().currentItem, "insertLabel").visible)
        compare(findChild(stack().currentItem, "insertLabel").text, "Insert your Ombrel FIDO2 Token")
        compare(win.width, 750)
        compare(win.height, 500)
    }

    function test_oneKeyShowsItsHomePageOnTheFirstPoll() {
        simKeys.addOtherReader("Generic Reader 00 00")
        var reader = simKeys.plugKey(0, "01AB00FF", "5.7", 2)
        openWindow()  // the timer fires at once on start
        tryCompare(stack(), "depth", 2)
        compare(win.fidoTokenCount, 1)
        compare(win.tokenPcscDeviceName, reader)
        compare(win.tokenSerialNumber, "Serial Number:" + " ".repeat(37) + "01AB00FF")
        compare(win.tokenVersion, "Version:" + " ".repeat(52) + "5.7")
        compare(win.tokenDeviceName, "Ombrel FIDO2 Civic")
        compare(win.deviceImageFileName, "pics/civickeyTypeA.png")
        compare(win.menuBar.enabled, true)
        var page = stack().currentItem
        compare(findChild(page, "serialNumberLabel").text, win.tokenSerialNumber)
        compare(findChild(page, "deviceNameLabel").text, "Ombrel FIDO2 Civic")
        var image = findChild(page, "deviceImage")
        tryCompare(image, "status", Image.Ready)
        compare(image.source.toString(), "qrc:/pics/civickeyTypeA.png")
    }

    function test_secondKeyWarnsAndRemovingItShowsTheOther() {
        simKeys.plugKey(0, "0000000A")
        openWindow()
        tryCompare(stack(), "depth", 2)
        stack().push("qrc:/HomeForm.ui.qml")  // an application page above the key's home page
        simKeys.plugKey(1, "0000000B")
        poll()
        compare(stack().depth, 1)
        compare(win.menuBar.enabled, false)
        var warning = findChild(win, "popupWarning")
        tryCompare(warning, "opened", true)
        compare(item("warningText").text, "Manager supports only one Ombrel Token at a time\nUnplug all tokens and plug one")
        warning.close()
        compare(win.fidoTokenCount, 2)
        simKeys.unplugKey(0)
        poll()
        compare(stack().depth, 2)
        compare(win.tokenSerialNumber, "Serial Number:" + " ".repeat(37) + "0000000B")
        simKeys.unplugKey(1)
        poll()
        compare(stack().depth, 1)
        compare(win.menuBar.enabled, false)
    }

    function test_serviceStoppedReturnsToTheStartPage() {
        simKeys.plugKey(0)
        openWindow()
        tryCompare(stack(), "depth", 2)
        simKeys.stopService()
        poll()
        compare(stack().depth, 1)
        simKeys.startService()
        poll()
        compare(stack().depth, 2)
    }

    function test_homeMenuReturnsToTheKeyHomePage() {
        simKeys.plugKey(0)
        openWindow()
        tryCompare(stack(), "depth", 2)
        stack().push("qrc:/HomeForm.ui.qml")
        stack().push("qrc:/HomeForm.ui.qml")
        item("serialNumberDisplay").text = "S/N: 01AB00FF"
        mouseClick(item("homeMenuBarItem"))
        compare(stack().depth, 2)
        compare(item("serialNumberDisplay").text, "")
    }

    // While the Applications menu is open, the pointer passing over Home opens the Home
    // menu; that alone must not close the page and lose what was typed on it.
    function test_homeActsOnAClickOnly() {
        simKeys.plugKey(0)
        openWindow()
        tryCompare(stack(), "depth", 2)
        win.requestActivate()
        win.processOtp()
        tryCompare(stack(), "busy", false)
        var otpPage = stack().currentItem
        findChild(otpPage, "secretKey").text = "0123abcd"
        // Desktops follow the pointer over the menu bar (this test platform does not by itself).
        var home = item("homeMenuBarItem")
        var applications = item("applicationsMenuBarItem")
        home.hoverEnabled = true
        applications.hoverEnabled = true
        mouseClick(applications)
        tryCompare(item("applicationsMenu"), "opened", true)
        mouseMove(applications, applications.width / 2, applications.height / 2 + 1)
        mouseMove(home, home.width / 2, home.height / 2)
        tryCompare(item("homeMenu"), "opened", true)
        compare(stack().depth, 3)
        compare(stack().currentItem, otpPage)
        compare(findChild(otpPage, "secretKey").text, "0123abcd")
        compare(item("serialNumberDisplay").text, "S/N: 01AB00FF")
        item("homeMenu").close()
        tryCompare(item("homeMenu"), "visible", false)
        mouseClick(home)
        tryCompare(stack(), "depth", 2)
        compare(item("serialNumberDisplay").text, "")
    }

    // With several keys no application opens, even from a menu that was open when the
    // second key came; the warning goes once one key is left.
    function test_severalKeys() {
        simKeys.plugKey(0, "0000000A")
        openWindow()
        tryCompare(stack(), "depth", 2)
        var menu = item("applicationsMenu")
        menu.open()
        tryCompare(menu, "opened", true)
        simKeys.plugKey(1, "0000000B")
        poll()
        tryCompare(menu, "visible", false)
        var warning = item("popupWarning")
        tryCompare(warning, "opened", true)
        win.processPiv()  // what the menu's PIV entry does
        win.processOtp()
        compare(stack().depth, 1)
        compare(item("serialNumberDisplay").text, "")
        simKeys.unplugKey(0)
        poll()
        tryCompare(warning, "visible", false)
        compare(stack().depth, 2)
        compare(win.tokenSerialNumber, "Serial Number:" + " ".repeat(37) + "0000000B")
    }

    function test_warningClosesWhenNoKeyIsLeft() {
        simKeys.plugKey(0, "0000000A")
        simKeys.plugKey(1, "0000000B")
        openWindow()
        var warning = item("popupWarning")
        tryCompare(warning, "opened", true)
        simKeys.unplugKey(0)
        simKeys.unplugKey(1)
        poll()
        tryCompare(warning, "visible", false)
        compare(stack().depth, 1)
    }

    function test_removingTheKeyClosesTheApplicationsMenu() {
        simKeys.plugKey(0)
        openWindow()
        tryCompare(stack(), "depth", 2)
        var menu = item("applicationsMenu")
        menu.open()
        tryCompare(menu, "opened", true)
        simKeys.unplugKey(0)
        poll()
        tryCompare(menu, "visible", false)
        compare(win.menuBar.enabled, false)
    }

    function test_clearSerialNumberDisplayReachesTheWindow() {
        openWindow()
        item("serialNumberDisplay").text = "S/N: 01AB00FF"
        qmlCppBridge.clearSerialNumberDisplay()
        compare(item("serialNumberDisplay").text, "")
    }

    function test_aboutPopup() {
        openWindow()
        var about = item("popupAbout")
        compare(about.opened, false)
        mouseClick(item("aboutButton"))
        tryCompare(about, "opened", true)
        compare(item("aboutText").text, "Ombrel Key Manager\nVersion " + buildSettings.version)
        verify(/^\d+\.\d+\.\d+\.\d+$/.test(buildSettings.version), buildSettings.version)
        compare(item("popupWarning").opened, false)
        keyClick(Qt.Key_Escape)
        tryCompare(about, "opened", false)
    }
}
