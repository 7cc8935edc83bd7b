import QtQuick 2.15

// Slot 9D (Key Management): the slot page's handlers on this slot's form.
PivCertSlotPage {
    id: pivCert9d
    objectName: "pivCert9d"
    keyId: 0x9D
    tag: "9d"
    slotName: qsTr("Key Management")
    form: pivCert9dForm

    PivCert9dForm {
        id: pivCert9dForm
        objectName: "pivCert9dForm"
    }

    Connections {
        target: qmlCppBridge
        function onCertChanged9d() { pivCert9d.showCertificate() }
    }
}
