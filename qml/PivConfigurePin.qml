import QtQuick 2.15
import QtQuick.Controls 2.15

// Reads the PIN tries once, when the page is opened, and leads to the three change pages.
PivConfigurePinForm {
    id: pivConfigurePin
    objectName: "pivConfigurePin"

    function openPage(document) {
        pivConfigurePin.StackView.view.push(Qt.resolvedUrl(document))
    }

    Component.onCompleted: {
        retriesLeftString = qmlCppBridge.getPivPinRetriesLeft() + " retries left"
        pinBlockedNotice.visible = qmlCppBridge.getPivPinStatus().state === "blocked"
    }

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
