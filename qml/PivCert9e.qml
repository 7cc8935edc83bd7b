import QtQuick 2.15

// Slot 9E (Card Authentication): the slot page's handlers on this slot's form.
PivCertSlotPage {
    id: pivCert9e
    objectName: "pivCert9e"
    keyId: 0x9E
    tag: "9e"
    slotName: qsTr("Card Authentication")
    form: pivCert9eForm

    PivCert9eForm {
        id: pivCert9eForm
        objectName: "pivCert9eForm"
    }

    Connections {
        target: qmlCppBridge
        function onCertChanged9e() { pivCert9e.showCertificate() }
    }
}
