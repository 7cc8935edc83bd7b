import QtQuick 2.15

// Slot 9E: Card Authentication.
PivCertSlotForm {
    slotTitle: qsTr("Card Authentication (Slot 9e)")
}
