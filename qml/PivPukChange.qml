import QtQuick 2.15
import QtQuick.Controls 2.15
import "LastTryTexts.js" as LastTry

// Checks the new PUK (at least 6 digits, confirmed) and asks the key to change it. The
// key itself checks the current PUK.
PivPukChangeForm {
    id: pivPukChange
    objectName: "pivPukChange"

    readonly property int maximumLength: 8

    function finish() {
        if (!finishButton.enabled)
            return
        console.debug("pivPukChangeForm finish")
        var currentPuk = useDefaultCheckBox.checked ? buildSettings.defaultPivPuk : currentPukField.text
        var newPuk = newPukField.text
        if (currentPuk.length > maximumLength || newPuk.length > maximumLength
                || confirmNewPukField.text.length > maximumLength) {
            popupPukTooLongError.open()
            return
        }
        if (newPuk.length < 6) {
            popupPukTooShortError.open()
            return
        }
        if (newPuk !== confirmNewPukField.text) {
            popupPukMatchError.open()
            return
        }
        // One PUK try known to be left: a wrong current PUK would block it for good; ask first.
        if (qmlCppBridge.getPivPukRetriesKnown() === 1) {
            lastTryConfirm.text = LastTry.pukText()
            lastTryConfirm.open()
            return
        }
        changePuk()
    }

    function changePuk() {
        var currentPuk = useDefaultCheckBox.checked ? buildSettings.defaultPivPuk : currentPukField.text
        var newPuk = newPukField.text
        console.debug("changing PUK")
        if (qmlCppBridge.changePivPuk(currentPuk, newPuk) === 0) {
            popupChangePukSuccess.open()
            currentPukField.text = ""
            newPukField.text = ""
            confirmNewPukField.text = ""
            useDefaultCheckBox.checked = false
            finishButton.enabled = false
        } else {
            popupChangePukFailed.open()
        }
    }

    useDefaultCheckBox.onCheckedChanged: {
        if (useDefaultCheckBox.checked) {
            currentPukField.text = ""
            currentPukField.enabled = false
            currentPukField.placeholderText = qsTr("Default PUK")
        } else {
            currentPukField.enabled = true
            currentPukField.placeholderText = ""
        }
    }

    StackView.onActivated: currentPukField.forceActiveFocus()
    Keys.onReturnPressed: finish()
    Keys.onEnterPressed: finish()

    newPukField.onTextChanged: finishButton.enabled = true
    confirmNewPukField.onTextChanged: finishButton.enabled = true
    finishButton.onClicked: finish()

    backButton.onClicked: {
        console.debug("backButton clicked")
        pivPukChange.StackView.view.pop()
    }

    LastTryConfirm {
        id: lastTryConfirm
        objectName: "lastTryConfirm"
        onConfirmed: pivPukChange.changePuk()
    }
}
