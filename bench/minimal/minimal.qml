import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    width: 750
    height: 500
    visible: true
    title: "Minimal Qt Quick"

    Text {
        anchors.centerIn: parent
        text: "Hello"
    }
}
