import QtQuick 2.15

// Slot 9C: Digital Signature.
PivCertSlotForm {
    slotTitle: qsTr("Digital Signature (Slot 9c)")
}
