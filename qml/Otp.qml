import QtQuick 2.15
import QtQuick.Controls 2.15

// Writes a new OTP secret: an even number of hexadecimal digits, 32 to 64 of them, white
// space dropped. The secret never goes to the log and leaves the field once written.
OtpForm {
    id: otp
    objectName: "otp"

    readonly property int minimumLength: 32
    readonly property int maximumLength: 64

    function finish() {
        if (!finishButton.enabled)
            return
        var key = secretKey.text.replace(/\s/g, "")
        if (key.length > maximumLength) {
            popupKeyTooLongError.open()
            return
        }
        if (key.length % 2 !== 0) {
            popupInputError.open()
            return
        }
        if (key.length < minimumLength) {
            popupKeyLengthError.open()
            return
        }
        if (qmlCppBridge.writeOtpKey(key) === 0) {
            popupUpdateSuccess.open()
            secretKey.text = ""
            finishButton.enabled = false
        } else {
            popupTokenUpdateError.open()
        }
    }

    StackView.onActivated: secretKey.forceActiveFocus()
    Keys.onReturnPressed: finish()
    Keys.onEnterPressed: finish()

    secretKey.onTextChanged: finishButton.enabled = true
    finishButton.onClicked: finish()

    backButton.onClicked: {
        console.debug("backButton clicked")
        otp.StackView.view.pop()
        qmlCppBridge.clearSerialNumberDisplay()
    }
}
