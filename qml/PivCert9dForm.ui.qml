import QtQuick 2.15

// Slot 9D: Key Management.
PivCertSlotForm {
    slotTitle: qsTr("Key Management (Slot 9d)")
}
