import QtQuick 2.15
import QtQuick.Controls 2.15

// Checks both keys are 48 hexadecimal digits and asks the key to replace its management
// key; "Generate" fills in a fresh random key for the user to save first. After a change
// the new key stays shown, with a note to store it, until it is edited or the page is left.
PivManagementKeyForm {
    id: pivManagementKey
    objectName: "pivManagementKey"

    readonly property int keyLength: 48

    function finish() {
        if (!finishButton.enabled)
            return
        console.debug("pivManagementKey change")
        var useDefault = useDefaultCheckBox.checked
        var currentKey = useDefault ? buildSettings.defaultManagementKey : currentKeyField.text
        var newKey = newKeyField.text
        if (newKey.length > keyLength || currentKey.length > keyLength) {
            popupKeyTooLongError.open()
            return
        }
        if (newKey.length < keyLength || (!useDefault && currentKey.length < keyLength)) {
            popupKeyTooShortError.open()
            return
        }
        console.debug("changing key")
        if (qmlCppBridge.changePivAdminKey(currentKey, newKey) === 0) {
            popupChangeKeySuccess.open()
            currentKeyField.text = ""
            useDefaultCheckBox.checked = false
            finishButton.enabled = false
            storeKeyText.visible = true
        } else {
            popupChangeKeyFailed.open()
        }
    }

    function copyNewKey() {
        newKeyField.selectAll()
        newKeyField.copy()
        newKeyField.deselect()
    }

    function forgetKeys() {
        currentKeyField.text = ""
        newKeyField.text = ""
    }

    useDefaultCheckBox.onCheckedChanged: {
        if (useDefaultCheckBox.checked) {
            currentKeyField.text = ""
            currentKeyField.enabled = false
            currentKeyField.placeholderText = qsTr("Default Admin Key")
        } else {
            currentKeyField.enabled = true
            currentKeyField.placeholderText = ""
        }
    }

    newKeyField.onTextChanged: {
        finishButton.enabled = true
        storeKeyText.visible = false
    }

    generateButton.onClicked: {
        console.debug("generate button clicked")
        popupGenerateKeyMessage.open()
        newKeyField.text = qmlCppBridge.generatePivAdminKey()
    }

    copyButton.onClicked: copyNewKey()
    finishButton.onClicked: finish()

    StackView.onActivated: currentKeyField.forceActiveFocus()
    StackView.onRemoved: forgetKeys()
    Keys.onReturnPressed: finish()
    Keys.onEnterPressed: finish()

    backButton.onClicked: {
        console.debug("backButton clicked")
        pivManagementKey.StackView.view.pop()
    }
}
