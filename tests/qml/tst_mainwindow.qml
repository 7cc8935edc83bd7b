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
        item("homeMenu").open()
        compare(stack().depth, 2)
        compare(item("serialNumberDisplay").text, "")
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
