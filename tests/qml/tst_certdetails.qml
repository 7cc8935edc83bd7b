import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The details view of a slot's certificate, and the marks of certificates that have
// expired or expire within 30 days: on the slot page, its tab and the PIV page.
TestCase {
    id: test
    name: "CertificateDetailsScreens"
    when: windowShown

    property var win: null

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function item(name) { return findChild(page(), name) }
    function settle() { tryCompare(stack(), "busy", false) }

    function click(name) {
        var control = item(name)
        verify(control, name)
        mouseClick(control)
        settle()
    }

    function openPiv() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryCompare(stack(), "depth", 2)
        win.processPiv()
        settle()
        compare(page().objectName, "piv")
    }

    function openCertificates() {
        openPiv()
        click("configureCertificatesButton")
        compare(page().objectName, "pivCertificates")
    }

    // Puts a certificate valid for `days` (negative: ended that many days ago) into the
    // key's slot object.
    function putOnKey(objectTag, commonName, days) {
        var url = simKeys.makeCertificateFile(commonName, "Test Issuer", days)
        verify(url !== "")
        verify(simKeys.putCertificateOnKey(0, objectTag, url))
    }

    function dateText(daysFromNow) {
        var d = new Date(Date.now() + daysFromNow * 86400000)
        return (d.getUTCMonth() + 1) + "-" + d.getUTCDate() + "-" + d.getUTCFullYear()
    }

    function init() {
        simKeys.reset()
        simKeys.plugKey(0)
    }
    property bool translated: false

    function cleanup() {
        if (win) win.destroy()
        win = null
        if (translated)
            translationSwitch.use("en")
        translated = false
    }

    function test_detailsOfTheSlotsCertificate() {
        putOnKey("5FC105", "Jane Doe", 400)
        openCertificates()
        var slot = findChild(page(), "pivCert9a")
        compare(findChild(slot, "detailsButton").enabled, true)
        compare(findChild(findChild(page(), "pivCert9c"), "detailsButton").enabled, false)
        mouseClick(findChild(slot, "detailsButton"))
        settle()
        compare(page().objectName, "pivCertDetails")
        compare(item("title").text, "Certificate Details")
        compare(item("breadcrumb").text, "Home/PIV/Certificates/Details")
        compare(item("slotTitle").text, "Authentication (Slot 9a)")
        compare(item("subjectValue").text, "CN=Jane Doe")
        compare(item("issuerValue").text, "CN=Test Issuer")
        verify(/^[0-9A-F]{2}(:[0-9A-F]{2})*$/.test(item("serialValue").text), item("serialValue").text)
        verify(/^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC$/.test(item("validFromValue").text))
        verify(/^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC$/.test(item("validToValue").text))
        compare(item("keyTypeValue").text, "ECC P-256 (made: unknown)")
        verify(/^([0-9A-F]{2}:){31}[0-9A-F]{2}$/.test(item("fingerprintValue").text.replace(/\n/g, "")))
        compare(item("keyUsageValue").text, "(not given)")
        click("backButton")
        compare(page().objectName, "pivCertificates")
    }

    // In each language the captions' column holds its longest caption, beside the values;
    // the fingerprint breaks only after a colon, never inside a byte.
    function test_rowsInEachLanguage_data() {
        return [{ tag: "English", language: "en" }, { tag: "German", language: "de" }, { tag: "French", language: "fr" }]
    }
    function test_rowsInEachLanguage(data) {
        translated = data.language !== "en"
        verify(translationSwitch.use(data.language), data.language)
        putOnKey("5FC105", "Jane Doe", 400)
        openCertificates()
        mouseClick(findChild(findChild(page(), "pivCert9a"), "detailsButton"))
        settle()
        compare(page().objectName, "pivCertDetails")
        for (var name of ["subject", "issuer", "serial", "validFrom", "validTo", "keyType", "fingerprint", "keyUsage"]) {
            var caption = item(name + "Caption")
            var value = item(name + "Value")
            verify(caption.implicitWidth <= caption.width + 0.5,
                   caption.text + ": " + caption.implicitWidth + " wide in a column of " + caption.width)
            var captionEnd = caption.mapToItem(page(), caption.width, 0).x
            var valueStart = value.mapToItem(page(), 0, 0).x
            verify(captionEnd + 8 <= valueStart, caption.text + " ends at " + captionEnd + ", its value starts at " + valueStart)
            verify(value.mapToItem(page(), value.width, 0).x <= page().width, name + " value within the page")
        }
        var fingerprint = item("fingerprintValue")
        var lines = fingerprint.text.split("\n")
        compare(fingerprint.lineCount, lines.length, "no line broken where the text has no break")
        for (var i = 0; i < lines.length; ++i)
            verify((i + 1 < lines.length ? /^([0-9A-F]{2}:)+$/ : /^([0-9A-F]{2}:)*[0-9A-F]{2}$/).test(lines[i]), lines[i])
        verify(/^([0-9A-F]{2}:){31}[0-9A-F]{2}$/.test(lines.join("")), lines.join(""))
    }

    function test_marks_data() {
        return [
            { tag: "far from its end", days: 400, mark: "" },
            { tag: "12 days", days: 12, mark: "expires in 12 days" },
            { tag: "ended", days: -3, mark: "expired on " + dateText(-3) },
        ]
    }
    function test_marks(data) {
        putOnKey("5FC10A", "Signer", data.days)   // slot 9C
        putOnKey("5FC105", "Fine", 400)
        openCertificates()
        var slot = findChild(page(), "pivCert9c")
        compare(findChild(slot, "expiryMarkText").text, data.mark)
        compare(item("tabMark9c").visible, data.mark !== "")
        compare(item("tabMark9a").visible, false)
        click("backButton")
        compare(item("certificateExpiryText").text, data.mark === "" ? "" : "Digital Signature: " + data.mark)
        if (data.mark !== "") {
            click("configureCertificatesButton")
            click("digitalSignatureTab")
            mouseClick(findChild(findChild(page(), "pivCert9c"), "detailsButton"))
            settle()
            compare(item("validToValue").text.indexOf("(" + data.mark + ")") > 0, true)
        }
    }

    // Deleting the certificate takes its mark and its details away.
    function test_markGoesWithTheCertificate() {
        putOnKey("5FC101", "Card", 5)   // slot 9E
        openCertificates()
        var slot = findChild(page(), "pivCert9e")
        compare(findChild(slot, "expiryMarkText").text, "expires in 5 days")
        compare(item("tabMark9e").visible, true)
        verify(qmlCppBridge.deletePivCert(buildSettings.defaultManagementKey, 0x9E) === 0)
        compare(findChild(slot, "expiryMarkText").text, "")
        compare(findChild(slot, "detailsButton").enabled, false)
        compare(item("tabMark9e").visible, false)
    }
}
