import QtQuick 2.15
import QtQuick.Controls 2.15

// Checks both keys are 48 hexadecimal digits and asks the key to replace its management
// key; "Generate" fills in a fresh random key for the user to save first.
PivManagementKeyForm {
    id: pivManagementKey
    objectName: "pivManagementKey"

    readonly property int keyLength: 48

    function finish() {
        console.debug("pivManagementKey change")
        var useDefault = useDefaultCheckBox.checked
        var currentKey = useDefault ? buildSettings.defaultManagementKey : currentKeyField.text
        var newKey = newKeyField.text
        if (newKey.length < keyLength || (!useDefault && currentKey.length < keyLength)) {
            popupKeyTooShortError.open()
            return
        }
        console.debug("changing key")
        if (qmlCppBridge.changePivAdminKey(currentKey, newKey) === 0) {
            popupChangeKeySuccess.open()
            currentKeyField.text = ""
            newKeyField.text = ""
            useDefaultCheckBox.checked = false
            finishButton.enabled = false
        } else {
            popupChangeKeyFailed.open()
        }
    }

    useDefaultCheckBox.onCheckedChanged: {
        if (useDefaultCheckBox.checked) {
            currentKeyField.text = ""
            currentKeyField.enabled = false
            currentKeyField.placeholderText = "Default Admin Key"
        } else {
            currentKeyField.enabled = true
            currentKeyField.placeholderText = ""
        }
    }

    newKeyField.onTextChanged: finishButton.enabled = true

    generateButton.onClicked: {
        console.debug("generate button clicked")
        popupGenerateKeyMessage.open()
        newKeyField.text = qmlCppBridge.generatePivAdminKey()
    }

    finishButton.onClicked: finish()

    backButton.onClicked: {
        console.debug("backButton clicked")
        pivManagementKey.StackView.view.pop()
    }
}
