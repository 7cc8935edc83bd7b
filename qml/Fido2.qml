import QtQuick 2.15
import QtQuick.Controls 2.15
import OmbrelKey 1.0

// FIDO2 page: opens the authenticator afresh each time the page is created, shows whether
// a PIN is set and how many tries remain, leads to the PIN page and resets the
// authenticator once the user has confirmed it.
Fido2Form {
    id: fido2
    objectName: "fido2"

    readonly property int accessDenied: -1
    readonly property int interfaceNotFound: -2

    function showNoPin() {
        fido2PinText.text = qsTr("No PIN is set")
        changeFido2PinButton.text = qsTr("Set PIN")
    }

    function showPinState() {
        if (!qmlCppBridge.getFidoClientPin()) {
            showNoPin()
            return
        }
        var retries = qmlCppBridge.getFidoDevicePinRetryCount()
        if (qmlCppBridge.fidoSettings.read().forcePinChange === true)
            fido2PinText.text = qsTr("PIN must be changed before use")
        else if (retries >= 0)
            fido2PinText.text = qsTr("PIN is set, %n retries left", "", retries)
        else
            fido2PinText.text = qsTr("PIN is set, retries unknown")
        changeFido2PinButton.text = qsTr("Change PIN")
    }

    // Opens the authenticator and shows its state; without it both buttons are disabled
    // and the state line says why.
    function openAuthenticator() {
        var status = qmlCppBridge.initializeFidoInterface()
        var usable = status >= 0
        changeFido2PinButton.enabled = usable
        resetFidoButton.enabled = usable
        if (usable) {
            showPinState()
        } else if (status === accessDenied) {
            fido2PinText.text = qsTr("No access to FIDO2 interface")
            accessDeniedError.open()
        } else if (status === interfaceNotFound) {
            fido2PinText.text = qsTr("FIDO2 interface not found")
        } else {
            fido2PinText.text = qsTr("FIDO2 interface not opened")
        }
    }

    // The reset runs off the window's thread once its popup is on the screen; the popup says
    // what the key waits for and its Cancel ends the wait. A key plugged in more than 10
    // seconds ago is asked to be plugged in again first, before anything is sent.
    readonly property var touchWork: qmlCppBridge.fidoTouchWork
    property bool reinsertFirst: false
    // What the popup asks for until the work tells its own stage.
    property int plannedStage: FidoTouchWork.Touch
    touchKeyText: (touchWork.busy ? touchWork.stage : plannedStage) === FidoTouchWork.Reinsert
                  ? qsTr("Remove your key and insert it again") : qsTr("Touch your key")

    // While the reset or its outcome is on the screen, the key's comings and goings are
    // the reset's own: the main window acts on them once these popups are closed.
    readonly property bool holdsKeyChanges: touchWork.busy || touchKeyPopup.visible || resetCancelled.visible
                                            || resetNoTouch.visible || resetKeyRemoved.visible || resetTooLate.visible
                                            || deviceResetSuccess.visible || deviceResetError.visible

    function startReset(reinsert) {
        if (touchWork.busy)
            return
        reinsertFirst = reinsert
        plannedStage = reinsert || touchWork.pluggedInTooLongForReset() ? FidoTouchWork.Reinsert : FidoTouchWork.Touch
        touchKeyPopup.open()
    }

    function reset() {
        if (!touchWork.reset(reinsertFirst)) {
            touchKeyPopup.close()
            deviceResetError.open()
        }
    }

    // The outcome opens before the waiting popup closes, so the reset's hold on the key's
    // comings and goings lasts until the person has read it.
    function resetFinished(result) {
        if (result === FidoTouchWork.ResetDone) {
            deviceResetSuccess.open()
            touchKeyPopup.close()
            showNoPin()
            return
        }
        if (result === FidoTouchWork.ResetCancelled)
            resetCancelled.open()
        else if (result === FidoTouchWork.ResetNoTouch)
            resetNoTouch.open()
        else if (result === FidoTouchWork.ResetKeyRemoved)
            resetKeyRemoved.open()
        else if (result === FidoTouchWork.ResetTooLate)
            resetTooLate.open()
        else
            deviceResetError.open()
        touchKeyPopup.close()
        // Nothing was reset: read the authenticator's state again (the key may be another now).
        openAuthenticator()
    }

    Connections {
        target: fido2.touchWork
        function onResetFinished(result) { fido2.resetFinished(result) }
    }

    // Work of a page that goes is cancelled: nothing is left waiting at the key.
    Component.onDestruction: touchWork.cancel()

    Component.onCompleted: openAuthenticator()

    // A setting changed on the settings page (a PIN change forced) shows here on the way back.
    Connections {
        target: qmlCppBridge.fidoSettings
        function onChanged() { showPinState() }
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
        resetConfirmDialog.open()
    }

    resetCancelButton.onClicked: resetConfirmDialog.close()
    resetConfirmButton.onClicked: {
        resetConfirmDialog.close()
        startReset(false)
    }
    touchKeyPopup.onOpened: {
        touchKeyCancelButton.forceActiveFocus(Qt.TabFocusReason)
        reset()
    }
    touchKeyCancelButton.onClicked: touchWork.cancel()
    resetTooLateCancelButton.onClicked: resetTooLate.close()
    resetTryAgainButton.onClicked: {
        resetTooLate.close()
        startReset(true)
    }
    resetTooLate.onOpened: resetTryAgainButton.forceActiveFocus(Qt.TabFocusReason)

    // Once the FIDO2 PIN was given on the passkeys page during this visit, the confirmation
    // names how many passkeys the reset erases.
    property var plainResetWarning: null
    resetConfirmDialog.onAboutToShow: {
        if (plainResetWarning === null)
            plainResetWarning = resetWarningLines
        var count = qmlCppBridge.getFidoPasskeyCount()
        if (count < 0)
            resetWarningLines = plainResetWarning
        else if (count === 0)
            resetWarningLines = qsTr("This erases every FIDO2 credential on the key (no passkeys\n"
                                     + "are on it) and its FIDO2 PIN. It cannot be undone.").split("\n")
        else
            resetWarningLines = (count === 1
                ? qsTr("This erases every FIDO2 credential on the key, among them\n"
                       + "1 passkey, and its FIDO2 PIN. It cannot be undone.")
                : qsTr("This erases every FIDO2 credential on the key, among them\n"
                       + "%n passkeys, and its FIDO2 PIN. It cannot be undone.", "", count)).split("\n")
    }

    backButton.onClicked: {
        console.debug("backButton clicked")
        fido2.StackView.view.pop()
        qmlCppBridge.clearSerialNumberDisplay()
    }

    // The authenticator's details and its passkeys, once the authenticator is open.
    Fido2Links {
        objectName: "fido2Links"
        x: 702 - width   // its links end where the page's buttons end
        y: 296
        stack: fido2.StackView.view
        enabled: resetFidoButton.enabled
    }
}
