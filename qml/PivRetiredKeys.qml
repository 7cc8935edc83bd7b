import QtQuick 2.15
import QtQuick.Controls 2.15
import "TextFill.js" as TextFill

// The retired slots of the key that hold a certificate, read from its Key History each
// time the page is shown; a line opens the slot's page, as a tab does for the four.
PivRetiredKeysForm {
    id: pivRetiredKeys
    objectName: "pivRetiredKeys"

    // The certificates page below: its slot dialogs serve the retired slots too, and it
    // counts the key's certificates again after a change.
    property Item certificatesPage
    // The retired slot "Add a retired key" uses; 0 when all twenty hold a key.
    property int nextFree: 0

    function readSlots() {
        var retired = qmlCppBridge.pivSlots.readRetired()
        var rows = []
        for (var i = 0; i < retired.withCertificate.length; ++i) {
            var keyRef = retired.withCertificate[i]
            rows.push({ keyRef: keyRef, title: qmlCppBridge.pivSlots.title(keyRef),
                        subject: qmlCppBridge.getCertSubjectName(keyRef),
                        expiry: qmlCppBridge.getCertExpiryDate(keyRef) })
        }
        slotList.model = rows
        nextFree = retired.read ? retired.nextFree : 0
    }

    function openSlot(keyRef, inDoubt) {
        console.debug("retired slot opened: " + keyRef.toString(16))
        var page = pivRetiredKeys.StackView.view.push(Qt.resolvedUrl("PivRetiredSlot.qml"),
                                                      { keyId: keyRef, certificatesPage: certificatesPage })
        if (inDoubt)
            Qt.callLater(page.slotPage.tellKeyInDoubt)
    }

    addButton.enabled: nextFree !== 0
    addButton.onClicked: openSlot(nextFree, false)

    backButton.onClicked: {
        console.debug("backButton clicked")
        pivRetiredKeys.StackView.view.pop()
    }

    slotList.delegate: ItemDelegate {
        objectName: "retiredSlot" + modelData.keyRef.toString(16)
        width: ListView.view.width
        height: rowText.implicitHeight + 16
        Accessible.name: modelData.title
        Accessible.description: rowDetail.text
        onClicked: pivRetiredKeys.openSlot(modelData.keyRef, false)

        contentItem: Column {
            id: rowText
            spacing: 2
            Label {
                text: modelData.title
                font.bold: true
                color: Style.accent
                width: parent.width
                elide: Text.ElideRight
            }
            Label {
                id: rowDetail
                textFormat: Text.PlainText
                text: TextFill.fill(qsTr("%1, expires %2"), modelData.subject, modelData.expiry)
                color: Style.text
                width: parent.width
                wrapMode: Text.Wrap
            }
        }
    }

    // The certificates listed are in the bridge's cache as read for the list.
    // Read again whenever the page comes back from a slot's page, which may have changed it.
    StackView.onActivated: readSlots()
    Component.onCompleted: readSlots()
}
