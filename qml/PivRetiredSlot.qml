import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// One retired slot's page: the same slot page as the four slots' tabs, with the
// certificates page's dialogs.
Page {
    id: pivRetiredSlot
    objectName: "pivRetiredSlot"
    Accessible.name: slotPage.title
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.rowPointSize
    font.preferShaping: true

    property int keyId
    property Item certificatesPage
    property alias slotPage: slotPage

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        height: 42
        text: qsTr("Retired keys")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            objectName: "breadcrumb"
            x: 2
            y: 45
            height: 26
            text: qsTr("Home/PIV/Certificates/Retired keys")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    // The slot's name stands above its lines here: a retired slot's is longer than the
    // four slots' and would run into the buttons beside it.
    Label {
        id: slotTitle
        objectName: "slotTitle"
        x: 37
        y: 112
        width: 680
        text: slotPage.title
        elide: Text.ElideRight
        font.family: "Open Sans"
        font.pixelSize: Style.sectionPixelSize
        color: Style.accent
    }

    PivCertSlotPage {
        id: slotPage
        y: 140
        keyId: pivRetiredSlot.keyId
        tag: keyId.toString(16)
        slotName: qmlCppBridge.pivSlots.name(keyId)
        title: qmlCppBridge.pivSlots.title(keyId)
        dialogs: certificatesPage.slotDialogs
        onCertificateChangedOnKey: certificatesPage.markCertCountChanged()
        Component.onCompleted: form.slotTitleText.visible = false
    }

    Button {
        id: backButton
        objectName: "backButton"
        x: 31
        y: Math.max(296, 140 + slotPage.form.contentBottom + 8)
        width: Math.max(55, implicitWidth)
        height: 31
        flat: true
        text: qsTr("< Back")
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.text
        onClicked: {
            console.debug("backButton clicked")
            pivRetiredSlot.StackView.view.pop()
        }
    }
}
