import QtQuick 2.15
import QtQuick.Controls 2.15
import "TextFill.js" as TextFill
import "KeyboardFocus.js" as KeyboardFocus

// Passkeys page: on the device the FIDO2 page opened, asks for the FIDO2 PIN once, lists the
// passkeys and deletes one after a confirmation that names its site and user. The PIN field is
// emptied as soon as the PIN is handed over; the bridge forgets the PIN when the page goes.
Fido2PasskeysForm {
    id: fido2Passkeys
    objectName: "fido2Passkeys"

    // libfido2's answers that the page tells apart
    readonly property int invalidCommand: 0x01
    readonly property int pinInvalid: 0x31
    readonly property int pinBlocked: 0x32
    readonly property int pinAuthBlocked: 0x34
    readonly property int pinNotSet: 0x35
    readonly property int pinRequired: 0x36
    // qmlCppBridge.getFidoPinFit
    readonly property int pinTooShort: 1
    readonly property int pinTooLong: 2

    property var pendingDelete: null

    function askForPin(askText) {
        stateText.text = askText
        pinTitle.visible = true
        pinField.visible = true
        passkeyList.visible = false
        passkeyList.model = []
        pinField.forceActiveFocus()
    }

    // The page cannot go on: only the line says why.
    function stop(why) {
        stateText.text = why
        pinTitle.visible = false
        pinField.visible = false
        passkeyList.visible = false
        passkeyList.model = []
    }

    function showMessage(text) {
        passkeysMessage.text = text
        passkeysMessage.open()
    }

    function showPasskeys() {
        var passkeys = qmlCppBridge.getFidoPasskeys()
        var room = qmlCppBridge.getFidoPasskeyRoom()
        var count = passkeys.length
        if (count === 0)
            stateText.text = room >= 0 ? qsTr("No passkeys on this token, room for %1").arg(room)
                                       : qsTr("No passkeys on this token")
        else
            stateText.text = count === 1
                    ? (room >= 0 ? qsTr("1 passkey on this token, room for %1 more").arg(room)
                                 : qsTr("1 passkey on this token"))
                    : (room >= 0 ? qsTr("%n passkeys on this token, room for %1 more", "", count).arg(room)
                                 : qsTr("%n passkeys on this token", "", count))
        pinTitle.visible = false
        pinField.visible = false
        passkeyList.model = passkeys
        passkeyList.visible = true
    }

    // After a refused PIN: what the key said, and the PIN asked again where that helps.
    function explainRefusal(result, whatFailed) {
        if (result === pinInvalid || result === pinRequired) {
            var retries = qmlCppBridge.getFidoDevicePinRetryCount()
            askForPin(qsTr("Enter the FIDO2 PIN to show the passkeys on this token"))
            showMessage(result === pinInvalid && retries >= 0 ? qsTr("Wrong PIN, %n retries left", "", retries)
                                                               : qsTr("Enter the FIDO2 PIN again"))
        } else if (result === pinBlocked) {
            stop(qsTr("FIDO2 PIN is blocked. RESET token to recover"))
            showMessage(qsTr("PIN retries exhausted. RESET token to recover.\nRESET would erase all information on token"))
        } else if (result === pinAuthBlocked) {
            askForPin(qsTr("Remove and insert the token again, then enter the FIDO2 PIN"))
            showMessage(qsTr("Too many wrong PINs in a row.\nRemove and insert the token again"))
        } else if (result === pinNotSet) {
            stop(qsTr("No FIDO2 PIN is set. Set a PIN to manage passkeys"))
        } else if (result === invalidCommand) {
            stop(qsTr("This token cannot manage passkeys"))
        } else {
            showMessage(whatFailed)
        }
    }

    function unlock() {
        if (!unlockButton.enabled)
            return
        var pin = pinField.text
        pinField.text = ""
        // A PIN the authenticator cannot take is not sent: it would only cost a try.
        var fit = qmlCppBridge.getFidoPinFit(pin)
        if (fit === pinTooShort || fit === pinTooLong) {
            pin = ""
            showMessage(fit === pinTooShort ? qsTr("PIN is short\nFIDO2 PIN has at least 4 characters")
                                            : qsTr("PIN is long\nFIDO2 PIN has to be at most 63 bytes"))
            pinField.forceActiveFocus()
            return
        }
        var result = qmlCppBridge.unlockFidoPasskeys(pin)
        pin = ""
        if (result === 0)
            showPasskeys()
        else
            explainRefusal(result, qsTr("Passkeys could not be read"))
    }

    Component.onCompleted: {
        var info = qmlCppBridge.getFidoAuthenticatorInfo()
        if (info.result !== 0)
            stop(qsTr("FIDO2 interface not opened"))
        else if (!info.canManagePasskeys)
            stop(qsTr("This token cannot manage passkeys"))
        else if (!qmlCppBridge.getFidoClientPin())
            stop(qsTr("No FIDO2 PIN is set. Set a PIN to manage passkeys"))
        else if (qmlCppBridge.getFidoDevicePinRetryCount() === 0)
            stop(qsTr("FIDO2 PIN is blocked. RESET token to recover"))
        else
            askForPin(qsTr("Enter the FIDO2 PIN to show the passkeys on this token"))
    }

    Component.onDestruction: qmlCppBridge.closeFidoPasskeys()

    unlockButton.onClicked: unlock()
    pinField.onAccepted: unlock()

    onDeleteRequested: {
        pendingDelete = passkey
        var who = passkey.userName !== "" ? passkey.userName
                  : passkey.displayName !== "" ? passkey.displayName : qsTr("an unnamed user")
        deleteConfirmText.text = TextFill.fill(qsTr("Delete the passkey of %1\nfor %2?\nThis cannot be undone."), who, passkey.rpId)
        deleteConfirm.open()
    }

    deleteCancelButton.onClicked: {
        pendingDelete = null
        deleteConfirm.close()
    }

    // Cancel, the safe answer, has the keyboard focus (and the focus ring, marking what
    // Return presses) while the question is open.
    deleteConfirm.onOpened: KeyboardFocus.give(deleteCancelButton)
    deleteConfirmButton.onClicked: {
        deleteConfirm.close()
        if (pendingDelete === null)
            return
        var id = pendingDelete.credentialId
        pendingDelete = null
        var result = qmlCppBridge.deleteFidoPasskey(id)
        if (result === 0) {
            showPasskeys()
            showMessage(qsTr("Passkey deleted"))
        } else {
            explainRefusal(result, qsTr("Passkey could not be deleted"))
        }
    }

    backButton.onClicked: {
        console.debug("backButton clicked")
        qmlCppBridge.closeFidoPasskeys()
        fido2Passkeys.StackView.view.pop()
    }
}
