import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

// The OTP page in the main window on one simulated key, reached by Applications > OTP.
TestCase {
    id: test
    name: "OtpScreen"
    when: windowShown

    property var win: null

    readonly property string evenText: "Secret Key input should have even\nnumber of characters"
    readonly property string lengthText: "Secret Key should be at least 16 bytes\n(32 characters)"
    readonly property string failedText: "Error updating key on token"
    readonly property string successText: "Key updated on token"
    readonly property string tooLongText: "Secret Key should be at most 32 bytes\n(64 characters)"
    readonly property var popups: ["popupInputError", "popupKeyLengthError", "popupTokenUpdateError",
                                   "popupUpdateSuccess", "popupKeyTooLongError"]

    // 64 hexadecimal digits in both cases; tests take prefixes of it.
    readonly property string hex64: "0123456789abcdefFEDCBA98765432100f1e2d3c4b5a69788796a5b4c3d2e1f0"

    function stack() { return findChild(win.contentItem, "stackView") }
    function page() { return stack().currentItem }
    function item(name) { return findChild(page(), name) }

    function openOtp() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        win = component.createObject(null)
        verify(win)
        win.requestActivate()
        waitForRendering(win.contentItem)
        tryCompare(stack(), "depth", 2)
        win.processOtp()
        tryCompare(stack(), "busy", false)
        compare(page().objectName, "otp")
    }

    function type(text) {
        item("secretKey").forceActiveFocus()
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function finish() {
        mouseClick(item("finishButton"))
    }

    // Puts `text` on the clipboard and pastes it into the secret field, as a user would.
    function paste(text) {
        var source = Qt.createQmlObject("import QtQuick 2.15; TextEdit {}", test)
        source.text = text
        source.selectAll()
        source.copy()
        source.destroy()
        item("secretKey").forceActiveFocus()
        item("secretKey").paste()
    }

    // The one popup `name` is open with `text`; it is closed again so the page takes clicks.
    function expectOnlyPopup(name, text) {
        var popup = item(name)
        tryCompare(popup, "opened", true)
        compare(findChild(popup.contentItem, name + "Text").text, text)
        for (var i = 0; i < popups.length; ++i)
            if (popups[i] !== name)
                compare(item(popups[i]).visible, false, popups[i])
        popup.close()
        tryCompare(popup, "visible", false)
    }

    function init() {
        simKeys.reset()
        simKeys.plugKey(0)
    }
    function cleanup() {
        if (win) win.destroy()
        win = null
    }

    // Nothing reaches the key when the text is refused; the odd-length test comes first.
    function test_refusedLengths_data() {
        return [
            { tag: "31 characters", length: 31, popup: "popupInputError", text: evenText },
            { tag: "30 characters", length: 30, popup: "popupKeyLengthError", text: lengthText },
            { tag: "1 character", length: 1, popup: "popupInputError", text: evenText },
            { tag: "empty after deleting", length: 0, popup: "popupKeyLengthError", text: lengthText },
            { tag: "66 characters", length: 66, popup: "popupKeyTooLongError", text: tooLongText },
            { tag: "65 characters", length: 65, popup: "popupKeyTooLongError", text: tooLongText },
        ]
    }

    function test_refusedLengths(data) {
        openOtp()
        compare(item("finishButton").enabled, false)
        if (data.length === 0) {
            type("ab")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            compare(item("secretKey").text, "")
        } else {
            type((hex64 + hex64).substr(0, data.length))
            compare(item("secretKey").text.length, data.length)
        }
        compare(item("finishButton").enabled, true)
        finish()
        expectOnlyPopup(data.popup, data.text)
        compare(simKeys.keyState(0, "otp.writes"), "0")
        compare(item("finishButton").enabled, true)
    }

    // The key holds the digits' bytes; the button stays disabled until the next edit.
    function test_written_data() {
        return [
            { tag: "32 characters, 16 bytes", length: 32 },
            { tag: "64 characters, 32 bytes", length: 64 },
        ]
    }

    function test_written(data) {
        openOtp()
        var secret = hex64.substr(0, data.length)
        type(secret)
        compare(item("secretKey").text, secret)
        finish()
        expectOnlyPopup("popupUpdateSuccess", successText)
        compare(simKeys.keyState(0, "otp.secret"), secret.toUpperCase())
        compare(simKeys.keyState(0, "otp.secret").length / 2, data.length / 2)
        compare(item("secretKey").text, "", "the secret leaves the field once written")
        compare(item("finishButton").enabled, false)
        compare(page().objectName, "otp")
        type("a")
        compare(item("finishButton").enabled, true)
    }

    // A refused write keeps the text and the button, so the user can try again.
    function test_keyRefusesTheSecret() {
        simKeys.forceOtpStatus(0, 0x10, 0x6A80)
        openOtp()
        var secret = hex64.substr(0, 32)
        type(secret)
        finish()
        expectOnlyPopup("popupTokenUpdateError", failedText)
        compare(simKeys.keyState(0, "otp.secret"), "")
        compare(item("secretKey").text, secret)
        compare(item("finishButton").enabled, true)
        finish()
        expectOnlyPopup("popupUpdateSuccess", successText)
        compare(simKeys.keyState(0, "otp.secret"), secret.toUpperCase())
    }

    function test_typing_data() {
        return [
            { tag: "65th character", typed: hex64 + "a", kept: hex64 + "a" },
            { tag: "not hexadecimal", typed: "0g1G2 3-4z5x:6", kept: "012 3456" },
        ]
    }

    function test_typing(data) {
        openOtp()
        type(data.typed)
        compare(item("secretKey").text, data.kept)
        compare(item("secretKey").echoMode, TextInput.Password)
    }

    function test_backEmptiesTheSerialNumber() {
        openOtp()
        compare(findChild(win, "serialNumberDisplay").text, "S/N: 01AB00FF")
        mouseClick(item("backButton"))
        tryCompare(stack(), "depth", 2)
        compare(findChild(win, "serialNumberDisplay").text, "")
    }

    // A pasted secret is taken with its white space, which is dropped before the checks;
    // either case is written as the same bytes.
    function test_pastedSecretNormalised_data() {
        var secret = hex64.substr(0, 32)
        return [
            { tag: "groups of four", pasted: "0123 4567 89ab cdef FEDC BA98 7654 3210", secret: secret },
            { tag: "line break at the end", pasted: secret + "\n", secret: secret },
            { tag: "spaces around, mixed case", pasted: "  " + hex64 + " ", secret: hex64 },
            { tag: "tabs", pasted: "0123456789abcdef\tFEDCBA9876543210", secret: secret },
        ]
    }

    function test_pastedSecretNormalised(data) {
        openOtp()
        paste(data.pasted)
        verify(item("secretKey").text.length >= data.secret.length, "the paste is taken")
        finish()
        expectOnlyPopup("popupUpdateSuccess", successText)
        compare(simKeys.keyState(0, "otp.secret"), data.secret.toUpperCase())
    }

    // What was typed can be checked before it is written, and masked again.
    function test_showSecret() {
        openOtp()
        type("0123abcd")
        var field = item("secretKey")
        compare(field.echoMode, TextInput.Password)
        mouseClick(item("showSecretCheckBox"))
        compare(field.echoMode, TextInput.Normal)
        compare(field.displayText, "0123abcd")
        mouseClick(item("showSecretCheckBox"))
        compare(field.echoMode, TextInput.Password)
        verify(field.displayText !== "0123abcd")
    }

    // The page opens with the focus in the secret field; Enter writes.
    function test_keyboard() {
        openOtp()
        verify(item("secretKey").activeFocus, "focus in the secret field")
        var secret = hex64.substr(0, 32)
        for (var i = 0; i < secret.length; ++i)
            keyClick(secret.charAt(i))
        keyClick(Qt.Key_Return)
        expectOnlyPopup("popupUpdateSuccess", successText)
        compare(simKeys.keyState(0, "otp.secret"), secret.toUpperCase())
    }
}
