import QtQuick 2.15
import QtQuick.Controls 2.15

// FIDO2 PIN page: sets a first PIN or changes the PIN. Whatever the authenticator answers,
// the FIDO2 pages are rebuilt two seconds later so they show its state afresh.
// No PIN text is ever written to the log.
Fido2PinChangeForm {
    id: fido2PinChange
    objectName: "fido2PinChange"

    readonly property int minimumPinLength: 4

    function finish() {
        // A hidden current-PIN field means no PIN is set: an empty old PIN asks the
        // authenticator for a first PIN.
        var currentPin = currentPinField.visible ? currentPinField.text : ""
        var newPin = newPinField.text
        if (newPin.length < minimumPinLength) {
            popupPinTooShortError.open()
            return
        }
        if (newPin !== confirmNewPinField.text) {
            popupPinMatchError.open()
            return
        }
        console.debug("changing FIDO2 PIN")
        if (qmlCppBridge.setFidoDevicePin(currentPin, newPin) === 0)
            popupPinChangeSuccess.open()
        else
            popupPinChangeError.open()
        rebuildTimer.start()
    }

    Timer {
        id: rebuildTimer
        objectName: "rebuildTimer"
        interval: 2000
        repeat: false
        onTriggered: {
            // Removes this page and the FIDO2 page under it; the new FIDO2 page opens the
            // authenticator again.
            var view = fido2PinChange.StackView.view
            view.pop()
            view.pop()
            view.push(Qt.resolvedUrl("Fido2.qml"))
        }
    }

    Component.onCompleted: {
        var pinSet = qmlCppBridge.getFidoClientPin()
        currentPinField.enabled = pinSet
        currentPinField.visible = pinSet
        currentPinTitle.visible = pinSet
    }

    newPinField.onTextChanged: finishButton.enabled = true
    confirmNewPinField.onTextChanged: finishButton.enabled = true

    finishButton.onClicked: {
        console.debug("pivPinChangeForm finish")
        finish()
    }

    backButton.onClicked: {
        console.debug("backButton clicked")
        fido2PinChange.StackView.view.pop()
    }
}
