import QtQuick 2.15

// Slot 9C (Digital Signature): the slot page's handlers on this slot's form.
PivCertSlotPage {
    id: pivCert9c
    objectName: "pivCert9c"
    keyId: 0x9C
    tag: "9c"
    slotName: qsTr("Digital Signature")
    form: pivCert9cForm

    PivCert9cForm {
        id: pivCert9cForm
        objectName: "pivCert9cForm"
    }

    Connections {
        target: qmlCppBridge
        function onCertChanged9c() { pivCert9c.showCertificate() }
    }
}
