import QtQuick 2.15

// Slot 9A (PIV Authentication): the slot page's handlers on this slot's form.
PivCertSlotPage {
    id: pivCert9a
    objectName: "pivCert9a"
    keyId: 0x9A
    tag: "9a"
    slotName: qsTr("Authentication")
    form: pivCert9aForm

    PivCert9aForm {
        id: pivCert9aForm
        objectName: "pivCert9aForm"
    }

    Connections {
        target: qmlCppBridge
        function onCertChanged9a() { pivCert9a.showCertificate() }
    }
}
