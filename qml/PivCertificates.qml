import QtQuick 2.15
import QtQuick.Controls 2.15

// The certificates of the four slots, and the way to the retired ones. Leaving after a change to the key's certificates
// rebuilds the PIV page below, so that it counts them again.
PivCertificatesForm {
    id: pivCertificates
    objectName: "pivCertificates"

    property bool certCountChanged: false

    function markCertCountChanged() { certCountChanged = true }

    Component.onCompleted: {
        for (var i = 0; i < slotPages.count; ++i)
            slotPages.itemAt(i).certificateChangedOnKey.connect(markCertCountChanged)
        // A slot whose key pair making broke off is said once more when its key comes back.
        for (var j = 0; j < slotPages.count; ++j) {
            if (qmlCppBridge.takePivSlotInDoubt(slotPages.itemAt(j).keyId)) {
                tabBar.currentIndex = j
                Qt.callLater(slotPages.itemAt(j).tellKeyInDoubt)
                return
            }
        }
        var retired = qmlCppBridge.pivSlots.retired
        for (var k = 0; k < retired.count; ++k) {
            var keyRef = retired.keyRefAt(k)
            if (qmlCppBridge.takePivSlotInDoubt(keyRef)) {
                Qt.callLater(openRetiredSlot, keyRef, true)
                return
            }
        }
    }

    retiredKeysButton.onClicked: {
        console.debug("retiredKeysButton clicked")
        pivCertificates.StackView.view.push(Qt.resolvedUrl("PivRetiredKeys.qml"), { certificatesPage: pivCertificates })
    }

    // The tab of slot `keyRef`, or the retired slot's page.
    function showSlot(keyRef) {
        for (var i = 0; i < slotPages.count; ++i) {
            if (slotPages.itemAt(i).keyId === keyRef) {
                tabBar.currentIndex = i
                return
            }
        }
        if (qmlCppBridge.pivSlots.isRetired(keyRef))
            openRetiredSlot(keyRef, false)
    }

    // The retired slot's page, over the list of retired keys; `inDoubt`: its key pair making
    // broke off and is said again there.
    function openRetiredSlot(keyRef, inDoubt) {
        var view = pivCertificates.StackView.view
        var list = view.push(Qt.resolvedUrl("PivRetiredKeys.qml"), { certificatesPage: pivCertificates })
        list.openSlot(keyRef, inDoubt)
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

    // The tabs change with Ctrl+Tab and Ctrl+Shift+Tab anywhere on the page, and with the
    // arrow keys while a tab has the focus; the focus follows to the tab chosen.
    function showTab(step) {
        var index = (tabBar.currentIndex + step + tabBar.count) % tabBar.count
        tabBar.currentIndex = index
        if (tabFocused)
            tabBar.itemAt(index).forceActiveFocus(Qt.TabFocusReason)
    }
    readonly property bool tabFocused: {
        for (var i = 0; i < tabBar.count; ++i)
            if (tabBar.itemAt(i).activeFocus)
                return true
        return false
    }
    Shortcut { sequence: "Ctrl+Tab"; onActivated: pivCertificates.showTab(1) }
    Shortcut { sequences: ["Ctrl+Shift+Tab", "Ctrl+Backtab"]; onActivated: pivCertificates.showTab(-1) }
    Shortcut { sequence: "Right"; enabled: pivCertificates.tabFocused; onActivated: pivCertificates.showTab(1) }
    Shortcut { sequence: "Left"; enabled: pivCertificates.tabFocused; onActivated: pivCertificates.showTab(-1) }

    // A red mark on the tab of a slot whose certificate has expired or expires soon, or
    // whose key may not be its certificate's.
    Repeater {
        model: slotPages.count
        delegate: Rectangle {
            readonly property Item slotPage: slotPages.itemAt(index)
            objectName: slotPage ? "tabMark" + slotPage.tag : ""
            x: tabBar.x + (index + 1) * tabBar.width / 4 - 16
            y: tabBar.y + 8
            width: 10
            height: 10
            radius: 5
            color: Style.dangerText
            visible: slotPage !== null && (slotPage.expiryMark !== "" || slotPage.keyInDoubt)
        }
    }
}
