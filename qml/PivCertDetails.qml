import QtQuick 2.15
import QtQuick.Controls 2.15

// Details of the certificate the slot page `keyId` holds.
PivCertDetailsForm {
    id: pivCertDetails
    objectName: "pivCertDetails"

    property int keyId

    Component.onCompleted: {
        details = qmlCppBridge.getCertDetails(keyId)
        expiryMark = qmlCppBridge.getCertExpiryMark(keyId)
    }

    backButton.onClicked: {
        console.debug("backButton clicked")
        pivCertDetails.StackView.view.pop()
    }
}
