import QtQuick 2.15
import QtQuick.Controls 2.15

// Reads what needs attention when opened and whenever it comes back on top (after a fix).
KeyHealthForm {
    id: keyHealth
    objectName: "keyHealth"

    function check() {
        console.debug("checking key health")
        items = qmlCppBridge.getKeyHealth()
        notes = qmlCppBridge.getKeyHealthNotes()
    }

    StackView.onActivated: check()
    checkAgainButton.onClicked: check()

    // Opens the page that fixes `item`; certificates are reached through the PIV page, as
    // from the menu, and open on the item's slot.
    onFixRequested: {
        console.debug("fix " + item.kind)
        var view = keyHealth.StackView.view
        if (item.page === "PivCertificates") {
            view.push(Qt.resolvedUrl("Piv.qml"))
            var certificates = view.push(Qt.resolvedUrl("PivCertificates.qml"))
            // On the tab of the item's slot, or the retired slot's page.
            certificates.showSlot(item.keyId)
        } else {
            view.push(Qt.resolvedUrl(item.page + ".qml"))
        }
    }

    backButton.onClicked: {
        console.debug("backButton clicked")
        keyHealth.StackView.view.pop()
        qmlCppBridge.clearSerialNumberDisplay()
    }
}
