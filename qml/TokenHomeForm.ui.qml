import QtQuick 2.15
import QtQuick.Controls 2.15

Page {
    width: 750
    height: 400
    font.family: "Open Sans"
    background: Item {}

    // As wide as the model panel, so that the serial-number line fits at its size.
    Rectangle {
        objectName: "identityPanel"
        x: 200
        y: 29
        width: 350
        height: 75
        color: "#ffffff"

        Label {
            objectName: "serialNumberLabel"
            x: 17
            y: 14
            width: 317
            height: 18
            text: tokenSerialNumber
            font.pointSize: 10
            color: "#666666"
        }
        Label {
            objectName: "versionLabel"
            x: 17
            y: 48
            width: 317
            height: 19
            text: tokenVersion
            font.pointSize: 10
            color: "#666666"
        }
    }

    Rectangle {
        objectName: "modelPanel"
        x: 200
        y: 125
        width: 350
        height: 225
        color: "#ffffff"

        Label {
            objectName: "deviceNameLabel"
            x: 34
            y: 16
            width: 285
            height: 19
            horizontalAlignment: Text.AlignHCenter
            text: tokenDeviceName
            font.pointSize: 10
            color: "#666666"
        }
        Item {
            x: 125
            y: 20
            width: 100
            height: 185
            rotation: -75
            Image {
                objectName: "deviceImage"
                anchors.fill: parent
                source: deviceImageFileName
                fillMode: Image.Stretch
            }
        }
    }
}
