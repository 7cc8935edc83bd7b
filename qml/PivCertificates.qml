import QtQuick 2.15
import QtQuick.Controls 2.15

// The certificates of the four slots. Leaving after a change to the key's certificates
// rebuilds the PIV page below, so that it counts them again.
PivCertificatesForm {
    id: pivCertificates
    objectName: "pivCertificates"

    property bool certCountChanged: false

    function markCertCountChanged() { certCountChanged = true }

    Component.onCompleted: {
        var slotPages = [pivCert9a, pivCert9c, pivCert9d, pivCert9e]
        for (var i = 0; i < slotPages.length; ++i)
            slotPages[i].certificateChangedOnKey.connect(markCertCountChanged)
    }

    backButton.onClicked: {
        console.debug("backButton clicked")
        var view = pivCertificates.StackView.view
        var rebuildPiv = certCountChanged
        view.pop()
        if (rebuildPiv) {
            view.pop()
            view.push(Qt.resolvedUrl("Piv.qml"))
        }
    }
}
