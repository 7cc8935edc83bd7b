import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Window 2.15

Page {
    id: tokenHome
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: deviceNameLabel.text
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
        color: Style.panel

        Label {
            objectName: "serialNumberLabel"
            textFormat: Text.PlainText
            x: 17
            y: 14
            width: 317
            height: 18
            text: tokenSerialNumber
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
        Label {
            objectName: "versionLabel"
            textFormat: Text.PlainText
            x: 17
            y: 48
            width: 317
            height: 19
            text: tokenVersion
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Rectangle {
        objectName: "modelPanel"
        x: 200
        y: 125
        width: 350
        height: 225
        color: Style.panel

        Label {
            id: deviceNameLabel
            objectName: "deviceNameLabel"
            textFormat: Text.PlainText
            x: 34
            y: 16
            width: 285
            height: 19
            horizontalAlignment: Text.AlignHCenter
            text: tokenDeviceName
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
        Item {
            x: 125
            y: 20
            width: 100
            height: 185
            rotation: -75
            // The picture is a dark drawing on a transparent ground: a light ground behind it
            // keeps it visible in dark (in light it is the panel's own white).
            Rectangle {
                objectName: "deviceImageBackdrop"
                anchors.fill: parent
                anchors.margins: -6
                radius: 12
                color: Style.pictureBackdrop
            }
            Image {
                objectName: "deviceImage"
                Accessible.role: Accessible.Graphic
                Accessible.name: deviceNameLabel.text
                anchors.fill: parent
                source: deviceImageFileName
                fillMode: Image.Stretch
            }
        }
    }

    // What needs attention on the key, read without using up a try; leads to the health page.
    // Read once per key, once a frame has shown the key's page, so that the key appears on
    // screen as fast as without it. The read can disturb other programs using the key (the
    // factory-key question resets the card when that key is still set), so coming back on top
    // shows what is known: the last read, here or on the health page, less what was mended since.
    property var healthItems: []
    property bool healthRead: false
    property bool healthWanted: true      // until the first frame
    function readHealth() {
        if (StackView.status !== StackView.Active && StackView.status !== StackView.Activating)
            return
        healthItems = qmlCppBridge.getKeyHealth()
        healthRead = true
    }
    Connections {
        target: tokenHome.Window.window
        enabled: healthWanted
        function onFrameSwapped() {
            healthWanted = false
            Qt.callLater(readHealth)
        }
    }
    StackView.onDeactivated: healthWanted = false
    // Back on top: the key's one read when another page came before it, else what is known.
    StackView.onActivated: {
        if (healthRead)
            healthItems = qmlCppBridge.getKnownKeyHealth()
        else if (!healthWanted)
            Qt.callLater(readHealth)
    }

    Button {
        objectName: "healthLine"
        // Centred under the panels, wide enough for the longest item's line.
        x: 75
        y: 104
        width: 600
        height: 21
        topInset: 0
        bottomInset: 0
        padding: 0
        flat: true
        visible: healthItems.length > 0
        text: healthItems.length === 1 ? qsTr("Needs attention: %1").arg(healthItems[0].text)
                                       : qsTr("%n things need attention: see Key Health", "", healthItems.length)
        font.pointSize: Style.controlPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.dangerText
        onClicked: processHealth()
    }

    // The key's reader is there but its identity could not be read: it may be held by
    // another program.
    Button {
        objectName: "whyNotFoundButton"
        x: 535
        y: 45
        width: 210
        height: 36
        flat: true
        visible: tokenSerialNumber !== "" && tokenSerialNumber.trim() === qsTranslate("main", "Serial Number:")
        text: qsTr("Why is my key not found?")
        font.pointSize: Style.controlPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.accent
        onClicked: connectionDoctor.open()
    }

    ConnectionDoctorOpener {
        id: connectionDoctor
    }
}
