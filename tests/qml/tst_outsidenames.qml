import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// Names that others choose (a website's passkey names, a certificate file's subject and
// issuer, a reader's or another program's name, what the key says of itself) are shown as
// they are: markup in them is shown as text, and an image in them is not fetched. Each
// name carries an image on the test's own web server on 127.0.0.1 and a bold word; every
// text item of the window that shows the name must show it as plain text, and the server
// must not have been asked for anything but the test's own control image.
TestCase {
    id: test
    name: "NamesFromOutsideScreens"
    when: windowShown

    property var win: null
    property int fetchedBefore: 0
    property int controlImages: 0
    property int heldProcess: -1

    readonly property string bold: "<b>Mallory</b>"
    // Found in every form a name is shown in (a certificate's details escape "<" and ">").
    readonly property string word: "Mallory"

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function item(name) { return findChild(page(), name) }
    function settle() { tryCompare(stack(), "busy", false) }

    // A name holding an image to fetch from the test's server (at `where`) and bold text.
    function markup(where) {
        return "<img src='http://127.0.0.1:" + outside.webPort() + "/" + where + "'>" + bold
    }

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

    function click(control) {
        verify(control)
        verify(control.enabled)
        mouseClick(control)
        settle()
    }

    function openPasskeys() {
        openWindow(2)
        win.processFido2()
        settle()
        click(item("passkeysLink"))
        compare(page().objectName, "fido2Passkeys")
        var field = item("pinField")
        field.forceActiveFocus()
        field.text = "2468"
        click(item("unlockButton"))
        tryCompare(item("passkeyList"), "count", 1)
    }

    function openCertificates() {
        openWindow(2)
        win.processPiv()
        settle()
        click(item("configureCertificatesButton"))
        compare(page().objectName, "pivCertificates")
    }

    function slot(tag) { return findChild(page(), "pivCert" + tag) }

    function askDoctor() {
        var button = item("whyNotFoundButton")
        verify(button && button.visible, "the doctor is offered")
        mouseClick(button)
        tryCompare(item("connectionDoctor"), "opened", true)
    }

    // Every item of the window that shows text, popups' items among them.
    function textItems(parent, out) {
        for (var i = 0; i < parent.children.length; ++i) {
            var child = parent.children[i]
            if (typeof child.textFormat === "number" && typeof child.text === "string")
                out.push(child)
            textItems(child, out)
        }
        return out
    }

    function expectShownAsText(marker) {
        var root = win.contentItem
        while (root.parent)
            root = root.parent
        var showing = textItems(root, []).filter(function (t) { return t.text.indexOf(marker) >= 0 })
        verify(showing.some(function (t) { return t.visible }), "the name is on the screen")
        for (var i = 0; i < showing.length; ++i)
            compare(showing[i].textFormat, Text.PlainText, (showing[i].objectName || "a text") + ": " + showing[i].text)
    }

    // A rich text of the test's own is shown after the names, and its image arrives: an image
    // in a name, asked for earlier, would have arrived by then too.
    function expectNothingFetched() {
        var path = "/control" + (++controlImages)
        var control = Qt.createQmlObject("import QtQuick 2.15; Text { textFormat: Text.StyledText }", win.contentItem)
        control.text = "<img src='http://127.0.0.1:" + outside.webPort() + path + "'>"
        tryVerify(function () { return outside.fetched().indexOf(path) >= 0 }, 5000, "the control image was asked for")
        wait(100)
        control.destroy()
        var asked = outside.fetched().slice(fetchedBefore).filter(function (p) { return p.indexOf("/control") !== 0 })
        compare(asked, [], "fetched for a name")
    }

    function putOnKey(objectTag, subject, issuer) {
        var url = simKeys.makeCertificateFile(subject, issuer, 400)
        verify(url !== "", "certificate made")
        verify(simKeys.putCertificateOnKey(0, objectTag, url))
    }

    function arrangePasskey() {
        simKeys.plugKey(0)
        simKeys.fidoSetPin("2468", 8)
        verify(simKeys.fidoMakePasskey(markup("site") + ".example", markup("user"), markup("displayName"), "2468"))
    }

    function arrangeCertificates() {
        simKeys.plugKey(0)
        var objects = { "9a": "5FC105", "9c": "5FC10A", "9d": "5FC10B", "9e": "5FC101" }
        for (var tag in objects)
            putOnKey(objects[tag], markup("subject" + tag), markup("issuer" + tag))
    }

    function init() {
        verify(outside.webPort() > 0, "the test's web server listens")
        simKeys.reset()
        fetchedBefore = outside.fetched().length
    }
    function cleanup() {
        if (win) win.destroy()
        win = null
        if (heldProcess > 0)
            outside.stopProcess(heldProcess)
        heldProcess = -1
    }

    function test_namesShownAsText_data() {
        return [
            { tag: "passkeys list", arrange: arrangePasskey, show: openPasskeys },
            { tag: "passkey delete question", arrange: arrangePasskey, show: function () {
                openPasskeys()
                mouseClick(findChild(findChild(item("passkeyList"), "passkey0"), "deleteButton"))
                tryCompare(item("deleteConfirm"), "opened", true)
            } },
            { tag: "certificate slot pages", arrange: arrangeCertificates, show: openCertificates },
            { tag: "certificate delete question", arrange: arrangeCertificates, show: function () {
                openCertificates()
                click(findChild(slot("9a"), "deleteButton"))
                tryCompare(findChild(slot("9a").dialogs, "mgmtKeyDialog"), "opened", true)
            } },
            { tag: "certificate import question", arrange: arrangeCertificates, show: function () {
                openCertificates()
                slot("9c").importFromFile(simKeys.makeCertificateFile(markup("importedSubject"), "Issuer", 400))
                // The file's key is not the slot's: imported anyway.
                var question = findChild(slot("9c").dialogs, "keyMismatchQuestion")
                tryCompare(question, "opened", true)
                click(findChild(slot("9c").dialogs, "keyMismatchQuestionConfirm"))
                tryCompare(findChild(slot("9c").dialogs, "mgmtKeyDialog"), "opened", true)
            } },
            { tag: "certificate details", arrange: arrangeCertificates, show: function () {
                openCertificates()
                click(findChild(slot("9a"), "detailsButton"))
                compare(page().objectName, "pivCertDetails")
            } },
            { tag: "doctor, reader name", arrange: function () { simKeys.addOtherReader(markup("reader")) },
              show: function () {
                openWindow(1)
                askDoctor()
            } },
            { tag: "doctor, process name", arrange: function () {
                simKeys.plugKey(0)
                simKeys.holdExclusively(0, true)
                heldProcess = outside.startProcessNamed(bold)
                verify(heldProcess > 0, "a process named with markup")
            }, show: function () {
                openWindow(2)
                askDoctor()
                var finding = item("connectionDoctor").findingsRepeater.itemAt(0)
                compare(finding.objectName, "finding_readerHeldExclusively")
                var fix = findChild(finding, "findingFix").text
                verify(fix.indexOf("(process " + heldProcess + ")") >= 0, "the doctor names the program: " + fix)
            } },
            { tag: "home page, version from the key", marker: "<b>7",
              arrange: function () { simKeys.plugKey(0, "01AB00FF", "<b>7") },
              show: function () { openWindow(2) } },
        ]
    }

    function test_namesShownAsText(data) {
        data.arrange()
        data.show()
        expectNothingFetched()
        expectShownAsText(data.marker || word)
    }
}
