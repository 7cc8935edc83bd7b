import QtQuick 2.15
import QtQuick.Controls 2.15
import "LastTryTexts.js" as LastTry

// Unblocks the PIN with the PUK and sets a new one (at least 6 digits, confirmed). When
// the PUK is known to have one try left, the user confirms first.
PivPinUnblockForm {
    id: pivPinUnblock
    objectName: "pivPinUnblock"

    function refreshNotice() {
        pinBlockedNotice.visible = qmlCppBridge.getPivPinStatus().state === "blocked"
    }

    Component.onCompleted: refreshNotice()

    readonly property int maximumLength: 8

    function finish() {
        if (!finishButton.enabled)
            return
        console.debug("pivPinUnblockForm finish")
        var newPin = newPinField.text
        if (pukField.text.length > maximumLength) {
            popupPukTooLongError.open()
            return
        }
        if (newPin.length > maximumLength || confirmNewPinField.text.length > maximumLength) {
            popupPinTooLongError.open()
            return
        }
        if (newPin.length < 6) {
            popupPinTooShortError.open()
            return
        }
        if (newPin !== confirmNewPinField.text) {
            popupPinMatchError.open()
            return
        }
        if (qmlCppBridge.getPivPukRetriesKnown() === 1) {
            lastTryConfirm.text = LastTry.pukText()
            lastTryConfirm.open()
            return
        }
        unblock()
    }

    function unblock() {
        console.debug("unblocking PIN")
        var puk = useDefaultCheckBox.checked ? buildSettings.defaultPivPuk : pukField.text
        var result = qmlCppBridge.unblockPivPin(puk, newPinField.text)
        if (result === 0) {
            popupUnblockSuccess.open()
            pukField.text = ""
            newPinField.text = ""
            confirmNewPinField.text = ""
            useDefaultCheckBox.checked = false
            finishButton.enabled = false
        } else if (result === 1) {
            var tries = qmlCppBridge.getPivPukRetriesKnown()
            popupWrongPuk.text = tries === 1 ? qsTr("Wrong PUK\n1 PUK try left") : qsTr("Wrong PUK\n%n PUK tries left", "", tries)
            popupWrongPuk.open()
        } else if (result === 2) {
            popupPukBlocked.open()
        } else {
            popupUnblockFailed.open()
        }
        refreshNotice()
    }

    lastTryConfirm.onConfirmed: unblock()

    useDefaultCheckBox.onCheckedChanged: {
        if (useDefaultCheckBox.checked) {
            pukField.text = ""
            pukField.enabled = false
            pukField.placeholderText = qsTr("Default PUK")
        } else {
            pukField.enabled = true
            pukField.placeholderText = ""
        }
    }

    StackView.onActivated: pukField.forceActiveFocus()
    Keys.onReturnPressed: finish()
    Keys.onEnterPressed: finish()

    newPinField.onTextChanged: finishButton.enabled = true
    confirmNewPinField.onTextChanged: finishButton.enabled = true
    finishButton.onClicked: finish()

    backButton.onClicked: {
        console.debug("backButton clicked")
        pivPinUnblock.StackView.view.pop()
    }
}
