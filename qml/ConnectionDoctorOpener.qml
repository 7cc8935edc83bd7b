import QtQuick 2.15

// Stands in a page for the connection doctor, which is made the first time it is opened:
// most visits never ask for it. The doctor is placed as if it were the page's own child.
Item {
    id: opener

    property var doctor: null

    function open() {
        if (!doctor)
            doctor = doctorComponent.createObject(opener)
        doctor.open()
    }

    Component {
        id: doctorComponent
        ConnectionDoctor {}
    }
}
