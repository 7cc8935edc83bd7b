import QtQuick 2.15
import QtQuick.Controls 2.15

// FIDO2 PIN page: sets a first PIN or changes the PIN. Finish is held while the
// authenticator works and its answer is shown until the user closes it. After a success
// the FIDO2 pages are rebuilt so they show the authenticator's state afresh; after a
// failure the page stays as typed. No PIN text is ever written to the log.
Fido2PinChangeForm {
    id: fido2PinChange
    objectName: "fido2PinChange"

    // qmlCppBridge.getFidoPinFit: PINs are counted as the authenticator counts them, by the
    // same conversion that sends them.
    readonly property int pinTooShort: 1
    readonly property int pinTooLong: 2

    function finish() {
        if (!finishButton.enabled)
            return
        console.debug("pivPinChangeForm finish")
        // A hidden current-PIN field means no PIN is set: an empty old PIN asks the
        // authenticator for a first PIN.
        var currentPin = currentPinField.visible ? currentPinField.text : ""
        var newPin = newPinField.text
        var confirmPin = confirmNewPinField.text
        var currentFit = currentPin === "" ? 0 : qmlCppBridge.getFidoPinFit(currentPin)
        var newFit = qmlCppBridge.getFidoPinFit(newPin)
        if (currentFit === pinTooLong || newFit === pinTooLong || qmlCppBridge.getFidoPinFit(confirmPin) === pinTooLong) {
            popupPinTooLongError.open()
            return
        }
        if (newFit === pinTooShort
                || (minPinLength > 4 && qmlCppBridge.fidoSettings.pinCharacters(newPin) < minPinLength)) {
            popupPinTooShortError.open()
            return
        }
        if (newPin !== confirmPin) {
            popupPinMatchError.open()
            return
        }
        // A current PIN that short cannot be right: trying it would only cost a try.
        if (currentFit === pinTooShort) {
            popupCurrentPinTooShortError.open()
            return
        }
        console.debug("changing FIDO2 PIN")
        // Clicks that queued up while the authenticator worked find Finish disabled.
        finishButton.enabled = false
        if (qmlCppBridge.setFidoDevicePin(currentPin, newPin) === 0) {
            popupPinChangeSuccess.open()
        } else {
            popupPinChangeError.open()
        }
    }

    // Removes this page and the FIDO2 page under it; the new FIDO2 page opens the
    // authenticator again.
    function rebuild() {
        var view = fido2PinChange.StackView.view
        if (!view || fido2PinChange.StackView.status !== StackView.Active)
            return
        view.pop()
        view.pop()
        view.push(Qt.resolvedUrl("Fido2.qml"))
    }

    Component.onCompleted: {
        var pinSet = qmlCppBridge.getFidoClientPin()
        currentPinField.enabled = pinSet
        currentPinField.visible = pinSet
        currentPinTitle.visible = pinSet
        var settings = qmlCppBridge.fidoSettings.read()
        if (settings.result === 0) {
            minPinLength = settings.minPinLength
            forcedChangeText.visible = pinSet && settings.forcePinChange === true
            minPinLengthText.visible = !forcedChangeText.visible && minPinLength > 4
        }
    }

    // The key takes nothing with its PIN until a new one is set.
    Label {
        id: forcedChangeText
        objectName: "forcedChangeText"
        x: 173
        y: 92
        visible: false
        text: qsTr("PIN must be changed before use: choose a new PIN of at least %n characters", "", fido2PinChange.minPinLength)
        font.pointSize: Style.controlPointSize
        color: Style.dangerText
    }

    // The key's raised minimum, when no change is due.
    Label {
        id: minPinLengthText
        objectName: "minPinLengthText"
        x: 173
        y: 92
        visible: false
        text: qsTr("This key asks for a PIN of at least %n characters", "", fido2PinChange.minPinLength)
        font.pointSize: Style.controlPointSize
        color: Style.text
    }

    StackView.onActivated: (currentPinField.visible ? currentPinField : newPinField).forceActiveFocus()
    Keys.onReturnPressed: finish()
    Keys.onEnterPressed: finish()

    popupPinChangeSuccess.onClosed: rebuild()
    popupPinChangeError.onClosed: finishButton.enabled = true

    newPinField.onTextChanged: finishButton.enabled = true
    confirmNewPinField.onTextChanged: finishButton.enabled = true

    finishButton.onClicked: finish()

    backButton.onClicked: {
        console.debug("backButton clicked")
        fido2PinChange.StackView.view.pop()
    }
}
