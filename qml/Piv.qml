import QtQuick 2.15
import QtQuick.Controls 2.15

// PIV start page: counts the certificates on the key once, and leads on to the PIN
// settings and the certificates.
PivForm {
    id: piv
    objectName: "piv"

    // The certificates page is pushed once it is part of the resource bundle; until
    // then the button leads nowhere.
    function openCertificates() {
        var page = Qt.createComponent("PivCertificates.qml")
        if (page.status === Component.Ready)
            piv.StackView.view.push(page)
    }

    Component.onCompleted: {
        var count = qmlCppBridge.getNumPivCertsOnToken()
        if (count !== 0)
            certificateText.text = qsTr("%n certificate(s) loaded", "", count)
        if (count !== 0)
            certificateExpiryText.text = qmlCppBridge.getPivCertExpiryNotes().join("\n")
    }

    configurePinButton.onClicked: {
        console.debug("configurePin clicked")
        piv.StackView.view.push(Qt.resolvedUrl("PivConfigurePin.qml"))
    }

    configureCertificatesButton.onClicked: {
        console.debug("configureCertificates clicked")
        openCertificates()
    }

    backButton.onClicked: {
        console.debug("backButton clicked")
        piv.StackView.view.pop()
        qmlCppBridge.clearSerialNumberDisplay()
    }
}
