import QtQuick 2.15
import QtQuick.Controls 2.15

// Reads the PIN tries each time the page is shown (so also after every change attempt on
// the pages above it), and leads to the three change pages.
PivConfigurePinForm {
    id: pivConfigurePin
    objectName: "pivConfigurePin"

    function openPage(document) {
        pivConfigurePin.StackView.view.push(Qt.resolvedUrl(document))
    }

    // A count that could not be read is not shown as 0, which would read as a blocked PIN.
    function readPinState() {
        var status = qmlCppBridge.getPivPinStatus()
        if (status.state === "tries")
            retriesLeftString = qsTr("%n retries left", "", status.tries)
        else if (status.state === "blocked")
            retriesLeftString = qsTr("0 retries left")
        else
            retriesLeftString = qsTr("Retries could not be read")
        pinBlockedNotice.visible = status.state === "blocked"
    }

    StackView.onActivating: readPinState()

    unblockPinButton.onClicked: {
        console.debug("unblockPinButton clicked")
        openPage("PivPinUnblock.qml")
    }

    changePinButton.onClicked: {
        console.debug("changePinButton clicked")
        openPage("PivPinChange.qml")
    }

    changePukButton.onClicked: {
        console.debug("changePukButton clicked")
        openPage("PivPukChange.qml")
    }

    managementKeyButton.onClicked: {
        console.debug("managementKeyButton clicked")
        openPage("PivManagementKey.qml")
    }

    backButton.onClicked: {
        console.debug("backButton clicked")
        pivConfigurePin.StackView.view.pop()
    }
}
