import QtQuick 2.15
import QtQuick.Controls 2.15
import "LastTryTexts.js" as LastTry

// Checks the new PIN (at least 6 digits, confirmed) and asks the key to change it. The
// key itself checks the current PIN.
PivPinChangeForm {
    id: pivPinChange
    objectName: "pivPinChange"

    readonly property int maximumLength: 8

    function finish() {
        if (!finishButton.enabled)
            return
        console.debug("pivPinChangeForm finish")
        var currentPin = useDefaultCheckBox.checked ? buildSettings.defaultPivPin : currentPinField.text
        var newPin = newPinField.text
        if (currentPin.length > maximumLength || newPin.length > maximumLength
                || confirmNewPinField.text.length > maximumLength) {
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
        // One try left: a wrong current PIN would block the PIN; ask first.
        var status = qmlCppBridge.getPivPinStatus()
        if (status.state === "tries" && status.tries === 1) {
            lastTryConfirm.text = LastTry.pinText(qmlCppBridge.getPivPukRetriesKnown())
            lastTryConfirm.open()
            return
        }
        changePin()
    }

    function changePin() {
        var currentPin = useDefaultCheckBox.checked ? buildSettings.defaultPivPin : currentPinField.text
        var newPin = newPinField.text
        console.debug("changing PIN")
        if (qmlCppBridge.changePivPin(currentPin, newPin) === 0) {
            popupChangePinSuccess.open()
            currentPinField.text = ""
            newPinField.text = ""
            confirmNewPinField.text = ""
            useDefaultCheckBox.checked = false
            finishButton.enabled = false
        } else {
            popupChangePinFailed.open()
        }
        pinBlockedNotice.visible = qmlCppBridge.getPivPinStatus().state === "blocked"
    }

    Component.onCompleted: pinBlockedNotice.visible = qmlCppBridge.getPivPinStatus().state === "blocked"
    lastTryConfirm.onConfirmed: changePin()

    unblockPinButton.onClicked: {
        console.debug("unblockPinButton clicked")
        pivPinChange.StackView.view.push(Qt.resolvedUrl("PivPinUnblock.qml"))
    }

    useDefaultCheckBox.onCheckedChanged: {
        if (useDefaultCheckBox.checked) {
            currentPinField.text = ""
            currentPinField.enabled = false
            currentPinField.placeholderText = qsTr("Default PIN")
        } else {
            currentPinField.enabled = true
            currentPinField.placeholderText = ""
        }
    }

    StackView.onActivated: currentPinField.forceActiveFocus()
    Keys.onReturnPressed: finish()
    Keys.onEnterPressed: finish()

    newPinField.onTextChanged: finishButton.enabled = true
    confirmNewPinField.onTextChanged: finishButton.enabled = true
    finishButton.onClicked: finish()

    backButton.onClicked: {
        console.debug("backButton clicked")
        pivPinChange.StackView.view.pop()
    }
}
