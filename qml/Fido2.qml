import QtQuick 2.15
import QtQuick.Controls 2.15

// FIDO2 page: opens the authenticator afresh each time the page is created, shows whether
// a PIN is set and how many tries remain, leads to the PIN page and resets the authenticator.
Fido2Form {
    id: fido2
    objectName: "fido2"

    readonly property int accessDenied: -1

    function showNoPin() {
        fido2PinText.text = "No PIN is set"
        changeFido2PinButton.text = "Set PIN"
    }

    function showPinState() {
        if (!qmlCppBridge.getFidoClientPin()) {
            showNoPin()
            return
        }
        var retries = qmlCppBridge.getFidoDevicePinRetryCount()
        if (retries >= 0)
            fido2PinText.text = "PIN is set, " + retries + " retries left"
        else
            fido2PinText.text = "No retries left"
        changeFido2PinButton.text = "Change PIN"
    }

    Component.onCompleted: {
        var status = qmlCppBridge.initializeFidoInterface()
        if (status < 0) {
            if (status === accessDenied)
                accessDeniedError.open()
            changeFido2PinButton.enabled = false
            resetFidoButton.enabled = false
            return
        }
        showPinState()
    }

    changeFido2PinButton.onClicked: {
        console.debug("changeFido2Pin clicked")
        // With no tries left only a reset brings the authenticator back; a failed count
        // (-1) still lets the user try.
        if (qmlCppBridge.getFidoDevicePinRetryCount() === 0) {
            noPinRetryError.open()
            return
        }
        fido2.StackView.view.push(Qt.resolvedUrl("Fido2PinChange.qml"))
    }

    resetFidoButton.onClicked: {
        console.debug("resetFido clicked")
        if (qmlCppBridge.resetFidoDevice() === 0) {
            deviceResetSuccess.open()
            showNoPin()
        } else {
            deviceResetError.open()
        }
    }

    backButton.onClicked: {
        console.debug("backButton clicked")
        fido2.StackView.view.pop()
        qmlCppBridge.clearSerialNumberDisplay()
    }

    // The authenticator's details and its passkeys, once the authenticator is open.
    Fido2Links {
        objectName: "fido2Links"
        x: 532
        y: 296
        stack: fido2.StackView.view
        enabled: resetFidoButton.enabled
    }
}
