import QtQuick 2.15
import QtQuick.Controls 2.15

// FIDO2 settings page: on the device the FIDO2 page opened, shows the settings the key offers
// (read from its own description each time the page is created or a change was made) and
// changes one after a question that says what it does and takes the FIDO2 PIN. The PIN field
// is emptied as soon as the PIN is handed over.
Fido2SettingsForm {
    id: fido2Settings
    objectName: "fido2Settings"

    // The key's answers that the page tells apart
    readonly property int pinInvalid: 0x31
    readonly property int pinBlocked: 0x32
    readonly property int pinAuthBlocked: 0x34
    readonly property int pinNotSet: 0x35
    readonly property int pinRequired: 0x36
    readonly property int pinPolicyViolation: 0x37
    // qmlCppBridge.getFidoPinFit
    readonly property int pinTooShort: 1
    readonly property int pinTooLong: 2

    property var values: ({})
    // The change the question asks about: "minPinLength", "forcePinChange" or "alwaysUv".
    property string pendingChange: ""
    property int pendingLength: 0

    function load() {
        values = qmlCppBridge.fidoSettings.read()
        var usable = values.result === 0
        minPinBlock.visible = usable && values.canSetMinPinLength
        forceChangeBlock.visible = usable && values.canForcePinChange
        alwaysUvBlock.visible = usable && values.canSetAlwaysUv
        if (!usable) {
            stateText.text = qsTr("FIDO2 interface not opened")
            return
        }
        if (!values.canSetMinPinLength && !values.canForcePinChange && !values.canSetAlwaysUv)
            stateText.text = qsTr("This token offers no FIDO2 settings")
        else if (values.forcePinChange)
            stateText.text = qsTr("PIN must be changed before use")
        else if (values.pinSet)
            stateText.text = qsTr("Each change asks for the FIDO2 PIN")
        else if (values.alwaysUv)
            stateText.text = qsTr("No FIDO2 PIN is set: set one first, this token asks for it for every change")
        else
            stateText.text = qsTr("No FIDO2 PIN is set: changes are made without one")

        minPinHeading.text = qsTr("Minimum PIN length: %n characters", "", values.minPinLength)
        minPinField.from = values.minPinLength
        minPinField.to = values.maxMinPinLength
        minPinField.value = values.minPinLength
        forceChangeHeading.text = values.forcePinChange ? qsTr("PIN change: required before use") : qsTr("PIN change")
        forceChangeButton.enabled = values.pinSet && !values.forcePinChange
        alwaysUvHeading.text = values.alwaysUv ? qsTr("Always require PIN: On") : qsTr("Always require PIN: Off")
        alwaysUvButton.text = values.alwaysUv ? qsTr("Turn off") : qsTr("Turn on")
    }

    function ask(change, heading, lines, confirmText) {
        pendingChange = change
        questionHeading.text = heading
        questionText.text = lines.join(" ")
        questionConfirmButton.text = confirmText
        questionPinField.text = ""
        questionPinField.visible = values.pinSet === true
        settingsQuestion.open()
        if (questionPinField.visible)
            questionPinField.forceActiveFocus()
    }

    function showMessage(text) {
        settingsMessage.text = text
        settingsMessage.open()
    }

    // What the key answered to a change that was not made.
    function explainRefusal(result) {
        if (result === pinInvalid) {
            var retries = qmlCppBridge.getFidoDevicePinRetryCount()
            showMessage(retries >= 0 ? qsTr("Wrong PIN, %n retries left", "", retries) : qsTr("Wrong PIN"))
        } else if (result === pinBlocked) {
            showMessage(qsTr("PIN retries exhausted. RESET token to recover.\nRESET would erase all information on token"))
        } else if (result === pinAuthBlocked) {
            showMessage(qsTr("Too many wrong PINs in a row.\nRemove and insert the token again"))
        } else if (result === pinPolicyViolation && values.forcePinChange) {
            showMessage(qsTr("PIN must be changed before use\nChange it on the FIDO2 page first"))
        } else if (result === pinPolicyViolation) {
            showMessage(qsTr("The token refused: its minimum PIN length\ncan only be raised"))
        } else if (result === pinRequired || result === pinNotSet) {
            showMessage(qsTr("The token asks for a FIDO2 PIN\nSet a PIN first"))
        } else {
            showMessage(qsTr("The token did not change the setting"))
        }
    }

    function confirmChange() {
        if (!settingsQuestion.opened)
            return
        var pin = questionPinField.visible ? questionPinField.text : ""
        questionPinField.text = ""
        // A PIN the authenticator cannot take is not sent: it would only cost a try.
        var fit = pin === "" ? (questionPinField.visible ? pinTooShort : 0) : qmlCppBridge.getFidoPinFit(pin)
        if (fit === pinTooShort || fit === pinTooLong) {
            pin = ""
            settingsQuestion.close()
            showMessage(fit === pinTooShort ? qsTr("PIN is short\nFIDO2 PIN has at least 4 characters")
                                            : qsTr("PIN is long\nFIDO2 PIN has to be at most 63 bytes"))
            return
        }
        settingsQuestion.close()
        var settings = qmlCppBridge.fidoSettings
        var result
        if (pendingChange === "minPinLength")
            result = settings.raiseMinPinLength(pendingLength, pin)
        else if (pendingChange === "forcePinChange")
            result = settings.forcePinChange(pin)
        else
            result = settings.setAlwaysUv(!values.alwaysUv, pin)
        pin = ""
        var change = pendingChange
        pendingChange = ""
        if (result !== 0) {
            explainRefusal(result)
            return
        }
        load()
        if (change === "minPinLength")
            showMessage(values.forcePinChange
                        ? qsTr("Minimum PIN length set to %1\nThe PIN must be changed before use").arg(values.minPinLength)
                        : qsTr("Minimum PIN length set to %1").arg(values.minPinLength))
        else if (change === "forcePinChange")
            showMessage(qsTr("PIN change forced\nThe token asks for a new PIN before its next use"))
        else
            showMessage(values.alwaysUv ? qsTr("Always require PIN is on") : qsTr("Always require PIN is off"))
    }

    Component.onCompleted: load()

    raiseMinPinButton.enabled: minPinField.value > minPinField.from
    raiseMinPinButton.onClicked: {
        pendingLength = minPinField.value
        ask("minPinLength", qsTr("Raise the minimum PIN length to %1?").arg(pendingLength),
            [qsTr("The token never lowers it again. If the current PIN is shorter than %n characters, "
                  + "it must be changed before use.", "", pendingLength)], qsTr("Raise"))
    }

    forceChangeButton.onClicked: ask("forcePinChange", qsTr("Force a PIN change?"),
                                     [qsTr("The holder of the token will see \"PIN must be changed before use\" "
                                           + "and must set a new PIN before the token signs in anywhere again.")],
                                     qsTr("Force change"))

    alwaysUvButton.onClicked: {
        if (values.alwaysUv)
            ask("alwaysUv", qsTr("Stop always requiring the PIN?"),
                [qsTr("Sites decide again whether a sign-in needs the PIN.")], qsTr("Turn off"))
        else
            ask("alwaysUv", qsTr("Always require the PIN?"),
                [qsTr("Every sign-in will need the FIDO2 PIN. Some older services that do not ask "
                      + "for a PIN stop working with it.")], qsTr("Turn on"))
    }

    questionCancelButton.onClicked: {
        questionPinField.text = ""
        pendingChange = ""
        settingsQuestion.close()
    }
    questionConfirmButton.onClicked: confirmChange()
    questionPinField.onAccepted: confirmChange()
    settingsQuestion.onClosed: questionPinField.text = ""

    backButton.onClicked: {
        console.debug("backButton clicked")
        fido2Settings.StackView.view.pop()
    }
}
