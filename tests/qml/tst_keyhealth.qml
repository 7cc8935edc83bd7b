import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The key health page and the home page's line: what needs attention, read without
// using up a try, each item leading to the page that fixes it.
TestCase {
    id: test
    name: "KeyHealthScreens"
    when: windowShown

    property var win: null
    readonly property string otherKey: "00112233445566778899AABBCCDDEEFF0011223344556677"

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function item(name) { return findChild(page(), name) }
    function settle() { tryCompare(stack(), "busy", false) }

    function openWindowOnKey() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryCompare(stack(), "depth", 2)
        settle()
    }

    function openHealth() {
        openWindowOnKey()
        win.processHealth()
        settle()
        compare(page().objectName, "keyHealth")
    }

    function kinds() {
        var out = []
        for (var i = 0; i < page().items.length; ++i)
            out.push(page().items[i].kind)
        return out
    }

    function fix(objectName) {
        var row = item(objectName)
        verify(row, objectName)
        mouseClick(findChild(row, "healthItemFix"))
        settle()
    }

    function putOnKey(objectTag, days) {
        verify(simKeys.putCertificateOnKey(0, objectTag, simKeys.makeCertificateFile("Near", "CA", days)))
    }

    function init() {
        simKeys.reset()
        simKeys.plugKey(0)
    }
    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    // The home page reads what needs attention on its own once it shows the key.
    function homeLine() {
        tryCompare(page(), "healthRead", true)
        return item("healthLine")
    }

    // A key fresh from the factory: its management key is the default and no FIDO2 PIN is set.
    function test_freshKeyOnTheHomePage() {
        openWindowOnKey()
        var line = homeLine()
        compare(line.visible, true)
        compare(line.text, "2 things need attention: see Key Health")
        compare(simKeys.fidoRetries(), 8)   // no try used
        mouseClick(line)
        settle()
        compare(page().objectName, "keyHealth")
        compare(stack().depth, 3)
        compare(item("title").text, "Key Health")
        compare(item("breadcrumb").text, "Home/Key Health")
        compare(kinds(), ["factoryManagementKey", "noFidoPin"])
        compare(findChild(item("healthItem_factoryManagementKey"), "healthItemText").text,
                "The PIV management key is still the factory default")
        compare(findChild(item("healthItem_noFidoPin"), "healthItemText").text, "No FIDO2 PIN is set")
        compare(simKeys.keyState(0, "piv.pinTries"), "3")
    }

    function test_nothingNeedsAttention() {
        simKeys.fidoSetPin("2468")
        simKeys.setKeyState(0, "piv.mgmtKey", otherKey)
        openWindowOnKey()
        compare(homeLine().visible, false)
        win.processHealth()
        settle()
        compare(kinds(), [])
        compare(item("nothingText").visible, true)
        compare(item("nothingText").text, "Nothing needs attention")
    }

    // A retired key's certificate past its end is kept to decrypt older messages: the page
    // says so apart, and nothing counts it.
    function test_expiredRetiredCertificateIsANote() {
        simKeys.fidoSetPin("2468")
        simKeys.setKeyState(0, "piv.mgmtKey", otherKey)
        putOnKey("5FC10D", -400)                                           // slot 82
        simKeys.setKeyState(0, "piv.object.5FC10C", "5308C10101C20100FE00")  // Key History: one on the key
        openWindowOnKey()
        compare(homeLine().visible, false)
        win.processHealth()
        settle()
        compare(kinds(), [])
        compare(item("nothingText").visible, true)
        var note = item("healthNote_82")
        verify(note, "note of slot 82")
        verify(note.text.indexOf("Retired Key Management 1") >= 0, note.text)
        verify(note.text.indexOf("kept to decrypt older messages") > 0, note.text)
    }

    // One item is named on the line; reading it used up no try.
    function test_oneItemOnTheHomePage() {
        simKeys.fidoSetPin("2468")
        simKeys.setKeyState(0, "piv.mgmtKey", otherKey)
        simKeys.setKeyState(0, "piv.pinTries", "1")
        var pukTries = simKeys.keyState(0, "piv.pukTries")
        openWindowOnKey()
        var line = homeLine()
        compare(line.visible, true)
        compare(line.text, "Needs attention: Only 1 PIV PIN try left")
        compare(simKeys.keyState(0, "piv.pinTries"), "1")
        compare(simKeys.keyState(0, "piv.pukTries"), pukTries)
        compare(simKeys.fidoRetries(), 8)
    }

    function test_items_data() {
        return [
            { tag: "PIN blocked", setup: function() { simKeys.setKeyState(0, "piv.pinTries", "0") },
              row: "healthItem_pinBlocked", text: "PIV PIN blocked: unblock it with the PUK", page: "pivPinUnblock" },
            { tag: "one PIN try", setup: function() { simKeys.setKeyState(0, "piv.pinTries", "1") },
              row: "healthItem_fewPinTries", text: "Only 1 PIV PIN try left", page: "pivPinChange" },
            { tag: "two PIN tries", setup: function() { simKeys.setKeyState(0, "piv.pinTries", "2") },
              row: "healthItem_fewPinTries", text: "Only 2 PIV PIN tries left", page: "pivPinChange" },
            { tag: "certificate expiring", setup: function() { putOnKey("5FC10A", 12) },
              row: "healthItem_certificateExpiringSoon_9c", text: "Digital Signature certificate expires in 12 days",
              page: "pivCertificates", tab: 1 },
            // The certificate's P-256 key is not in the slot either.
            { tag: "certificate expired", setup: function() { putOnKey("5FC101", -400) },
              row: "healthItem_certificateExpired_9e", text: "Card Authentication certificate expired on ",
              page: "pivCertificates", tab: 3, count: 2 },
            { tag: "certificate without its key",
              setup: function() {
                  verify(simKeys.putCertificateOnKey(0, "5FC101",
                                                     simKeys.makeCertificateFile("Door", "CA", 300, "pem", "rsa")))
              },
              row: "healthItem_certificateWithoutKey_9e", text: "Card Authentication certificate has no matching private key (RSA 2048 key)",
              page: "pivCertificates", tab: 3 },
        ]
    }
    function test_items(data) {
        simKeys.fidoSetPin("2468")
        simKeys.setKeyState(0, "piv.mgmtKey", otherKey)
        data.setup()
        var triesBefore = simKeys.keyState(0, "piv.pinTries")
        openHealth()
        compare(kinds().length, data.count || 1)
        verify(findChild(item(data.row), "healthItemText").text.indexOf(data.text) === 0)
        compare(simKeys.keyState(0, "piv.pinTries"), triesBefore)   // no try used
        fix(data.row)
        compare(page().objectName, data.page)
        if (data.tab !== undefined)
            compare(page().tabBar.currentIndex, data.tab)   // on the item's slot
    }

    // A fix made on the linked page shows when the health page, and then the home page,
    // come back on top.
    function test_fixedItemGoes() {
        simKeys.fidoSetPin("2468")
        openWindowOnKey()
        compare(homeLine().text, "Needs attention: The PIV management key is still the factory default")
        win.processHealth()
        settle()
        compare(kinds(), ["factoryManagementKey"])
        fix("healthItem_factoryManagementKey")
        compare(page().objectName, "pivManagementKey")
        compare(qmlCppBridge.changePivAdminKey(buildSettings.defaultManagementKey, otherKey), 0)
        mouseClick(item("backButton"))
        settle()
        compare(page().objectName, "keyHealth")
        compare(kinds(), [])
        // Back home, the line shows the health page's read: gone with the fix.
        win.goHome()
        settle()
        tryCompare(item("healthLine"), "visible", false)
    }

    // The health read asks whether the management key is the factory one, which resets the
    // card under other programs when it is: it runs once when the key arrives and when the
    // person asks, never because the home page came back on top.
    function test_readOncePerArrival() {
        simKeys.fidoSetPin("2468")
        openWindowOnKey()
        var factoryLine = "Needs attention: The PIV management key is still the factory default"
        compare(homeLine().text, factoryLine)
        var asked = simKeys.receivedCount(0, "0087039B")   // the management-key question
        verify(asked > 0)

        win.processPiv()
        settle()
        var before = simKeys.receivedCount(0)
        win.goHome()
        settle()
        // One frame drawn with the home page back on top (a frame is asked for, so the wait
        // ends when it is drawn rather than after its timeout).
        win.update()
        waitForRendering(win.contentItem)
        wait(0)
        compare(item("healthLine").text, factoryLine)
        compare(simKeys.receivedCount(0), before)   // nothing sent

        win.processHealth()
        settle()
        compare(simKeys.receivedCount(0, "0087039B"), 2 * asked)
        mouseClick(item("checkAgainButton"))
        compare(simKeys.receivedCount(0, "0087039B"), 3 * asked)

        simKeys.unplugKey(0)
        tryCompare(stack(), "depth", 1, 5000)
        simKeys.plugKey(0)
        tryCompare(stack(), "depth", 2, 5000)
        settle()
        compare(homeLine().text, factoryLine)
        compare(simKeys.receivedCount(0, "0087039B"), asked)   // the new key asked once
    }

    // A fix made on its own page, away from the health page, takes its item off the home
    // line without a new read.
    function test_fixElsewhereMendsTheLine() {
        simKeys.fidoSetPin("2468")
        simKeys.setKeyState(0, "piv.pinTries", "1")
        openWindowOnKey()
        compare(homeLine().text, "2 things need attention: see Key Health")
        win.processPiv()
        settle()
        compare(qmlCppBridge.changePivAdminKey(buildSettings.defaultManagementKey, otherKey), 0)
        var before = simKeys.receivedCount(0)
        win.goHome()
        settle()
        tryCompare(item("healthLine"), "text", "Needs attention: Only 1 PIV PIN try left")
        compare(simKeys.receivedCount(0), before)
    }

    function test_menuEntry() {
        openWindowOnKey()
        var entry = findChild(win.contentItem.parent, "healthMenuItem") || findChild(win.menuBar, "healthMenuItem")
        verify(entry, "Applications > Key Health")
        compare(entry.text, "Key Health")
        entry.triggered()
        settle()
        compare(page().objectName, "keyHealth")
        compare(findChild(win, "serialNumberDisplay").text, "S/N: 01AB00FF")
    }
}
