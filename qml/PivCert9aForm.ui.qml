import QtQuick 2.15

// Slot 9A: PIV Authentication.
PivCertSlotForm {
    slotTitle: qsTr("Authentication (Slot 9a)")
}
