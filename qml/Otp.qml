import QtQuick 2.15
import QtQuick.Controls 2.15

// Writes a new OTP secret: an even number of hexadecimal digits, 32 to 64 of them.
// The secret never goes to the log.
OtpForm {
    id: otp
    objectName: "otp"

    readonly property int minimumLength: 32

    function finish() {
        var key = secretKey.text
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
            finishButton.enabled = false
        } else {
            popupTokenUpdateError.open()
        }
    }

    secretKey.onTextChanged: finishButton.enabled = true
    finishButton.onClicked: finish()

    backButton.onClicked: {
        console.debug("backButton clicked")
        otp.StackView.view.pop()
        qmlCppBridge.clearSerialNumberDisplay()
    }
}
