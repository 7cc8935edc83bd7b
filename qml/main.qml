import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
// import QmlCppBridge 1.0

ApplicationWindow {
    id: window
    width: 750
    height: 500
    minimumWidth: 750
    maximumWidth: 750
    minimumHeight: 500
    maximumHeight: 500
    visible: true
    title: qsTr("Ombrel Key Manager")
    color: Style.page
    // Light or dark as the desktop asks, also when it changes its mind while the window is open.
    Material.theme: Style.dark ? Material.Dark : Material.Light

    property int fidoTokenCount: 0
    property string tokenSerialNumber
    property string tokenVersion
    property string tokenDeviceName
    property string tokenPcscDeviceName
    property string deviceImageFileName

    function popTo(depth) {
        while (stackView.depth > depth)
            stackView.pop()
    }

    // The one key connected: its home page, as when it arrives.
    function showKey() {
        window.readKey()
        stackView.push("TokenHomeForm.ui.qml")
        menuBar.enabled = true
        pivMenuItem.enabled = qmlCppBridge.isNfcPlus()
        window.deviceImageFileName = qmlCppBridge.fetchTokenImageName()
    }

    // A change was refused: the key in the reader is not the one whose pages showed (another
    // was put into its port). Those pages go; the key there now is shown as a key arriving is.
    function otherKeyAnswered() {
        window.closeMenus()
        window.popTo(1)
        serialNumberDisplay.text = ""
        if (window.fidoTokenCount === 1)
            window.showKey()
        popupOtherKey.open()
    }

    function goHome() {
        window.popTo(2)
        serialNumberDisplay.text = ""
    }

    function closeMenus() {
        homeMenu.close()
        applicationsMenu.close()
    }

    function openApplication(logLine, page) {
        console.debug(logLine)
        // Only with exactly one key is its home page on the stack to open from.
        if (stackView.depth < 2)
            return
        popTo(2)
        serialNumberDisplay.text = qsTr("S/N: %1").arg(qmlCppBridge.fetchTokenSerialNumberString())
        stackView.push(page)
    }

    function processOtp() { openApplication("processOTP", "Otp.qml") }
    function processFido2() { openApplication("processFido2", "Fido2.qml") }
    function processPiv() { openApplication("processPiv", "Piv.qml") }
    function processHealth() { openApplication("processHealth", "KeyHealth.qml") }

    menuBar: MenuBar {
        id: menuBar
        objectName: "menuBar"
        x: 218
        topPadding: 50
        enabled: false
        background: Rectangle { color: Style.page }

        // Home acts when its title is clicked, not when the menu opens because the pointer
        // passed over it while another menu was open.
        delegate: MenuBarItem {
            objectName: menu ? menu.objectName + "BarItem" : ""
            // A screen reader reads it through app/MenuEntryAccessible (name, role, Press).
            onTriggered: if (menu === homeMenu) window.goHome()
        }

        Menu {
            id: homeMenu
            objectName: "homeMenu"
            title: qsTr("Home")
        }
        Menu {
            id: applicationsMenu
            objectName: "applicationsMenu"
            title: qsTr("Applications")
            MenuItem { objectName: "otpMenuItem"; text: "OTP"; onTriggered: window.processOtp() }
            MenuItem { objectName: "fido2MenuItem"; text: "FIDO2"; onTriggered: window.processFido2() }
            MenuItem { id: pivMenuItem; objectName: "pivMenuItem"; text: "PIV"; onTriggered: window.processPiv() }
            MenuItem { objectName: "healthMenuItem"; text: qsTr("Key Health"); onTriggered: window.processHealth() }
        }
    }

    // The logo is drawn dark on a transparent ground: in dark it keeps a light ground.
    Rectangle {
        objectName: "logoBackdrop"
        x: logo.x
        y: logo.y
        z: 2
        width: logo.width
        height: logo.height
        radius: 6
        color: Style.logoBackdrop
    }

    Image {
        id: logo
        x: 10
        y: -60
        z: 2
        width: 196
        height: 81
        source: "pics/halvorn-km-logo.png"
        // The window's title names the program: the logo is decoration.
        Accessible.ignored: true
        fillMode: Image.Stretch
    }

    Rectangle {
        id: rule
        x: 0
        y: 20
        width: 750
        height: 5
        color: Style.accent
    }

    Label {
        id: serialNumberDisplay
        objectName: "serialNumberDisplay"
        textFormat: Text.PlainText
        // Wide enough for "S/N: " and an eight-digit serial number, left of Help.
        x: 470
        y: -73
        z: 2
        width: 125
        height: 50
        color: Style.accent
        verticalAlignment: Text.AlignVCenter
        text: ""
    }

    Button {
        id: helpButton
        objectName: "helpButton"
        x: 600
        y: -90
        z: 2
        width: 70
        height: 50
        text: qsTr("Help")
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        background: Rectangle { color: helpButton.down || helpButton.hovered ? Style.buttonPressed : Style.page }
        onClicked: Qt.openUrlExternally(buildSettings.manualUrl)
    }

    Button {
        id: aboutButton
        objectName: "aboutButton"
        x: 670
        y: -90
        z: 2
        width: 75
        height: 50
        text: qsTr("About")
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        background: Rectangle { color: aboutButton.down || aboutButton.hovered ? Style.buttonPressed : Style.page }
        onClicked: popupAbout.open()
    }

    StackView {
        id: stackView
        objectName: "stackView"
        y: 30
        width: 750
        height: 400
        initialItem: "HomeForm.ui.qml"
    }

    MessagePopup {
        id: popupAbout
        objectName: "popupAbout"
        textName: "aboutText"
        text: qsTr("Ombrel Key Manager\nVersion %1").arg(buildSettings.version)
    }

    // Widened, centred, so that its first line fits at its size.
    MessagePopup {
        id: popupWarning
        objectName: "popupWarning"
        textName: "warningText"
        text: qsTr("Manager supports only one Ombrel Token at a time\nUnplug all tokens and plug one")
    }

    MessagePopup {
        id: popupOtherKey
        objectName: "popupOtherKey"
        text: qsTr("This is not the key you chose: nothing was changed")
    }

    // Said over any page; the key's own page may be gone with the key.
    MessagePopup {
        id: popupGenerationBroken
        objectName: "popupGenerationBroken"
    }

    // Escape goes back one page, as the page's "< Back" does (a popup open over the page
    // takes Escape first and closes).
    Shortcut {
        objectName: "backShortcut"
        sequence: "Escape"
        enabled: stackView.depth > 2
        onActivated: {
            var back = stackView.currentItem ? stackView.currentItem.backButton : null
            if (back && back.visible && back.enabled)
                back.clicked()
        }
    }

    // Alt+H does what the Home title does; Alt+A opens the Applications menu with its first
    // entry highlighted, as desktop menus opened from the keyboard are, and the arrow keys
    // then move through its entries.
    Shortcut {
        objectName: "homeShortcut"
        sequence: "Alt+H"
        enabled: menuBar.enabled
        onActivated: {
            window.closeMenus()
            window.goHome()
        }
    }
    Shortcut {
        objectName: "applicationsShortcut"
        sequence: "Alt+A"
        enabled: menuBar.enabled
        onActivated: {
            window.closeMenus()
            // as a click on its title does: the bar places and opens the menu
            menuBar.itemAt(1).triggered()
            applicationsMenu.currentIndex = 0
        }
    }

    // Where the keyboard focus is: a 2 px ring in the heading colour (at least 3:1 against
    // the page, the panels and the popups, light and dark) just outside the focused
    // control, shown when the focus came by the keyboard.
    Rectangle {
        id: focusRing
        objectName: "focusRing"
        parent: window.contentItem.parent
        z: 2000000
        property Item target: window.activeFocusItem
        readonly property bool shown: target !== null && target.visible && target.activeFocusOnTab
                                      && (target.visualFocus === undefined || target.visualFocus)
        visible: shown
        color: "transparent"
        border.width: 2
        border.color: Style.focusRing
        radius: 3

        function follow() {
            if (!shown)
                return
            var place = target.mapToItem(parent, 0, 0)
            x = place.x - 3
            y = place.y - 3
            width = target.width + 6
            height = target.height + 6
        }
        onTargetChanged: follow()
        onShownChanged: follow()
        Connections {
            target: window
            function onFrameSwapped() { focusRing.follow() }
        }
    }

    Timer {
        id: tokenCheckTimer
        objectName: "tokenCheckTimer"
        interval: 2000
        running: true
        repeat: true
        triggeredOnStart: true
        onTriggered: window.fidoTokenCount = qmlCppBridge.checkFidoTokenCount()
    }

    // The key's identity and its card connection, for the key now plugged in.
    function readKey() {
        tokenCheckTimer.stop()
        window.tokenPcscDeviceName = qmlCppBridge.getFidoTokenDeviceName()
        tokenCheckTimer.start()
        qmlCppBridge.initializeDevice(window.tokenPcscDeviceName)
        window.tokenSerialNumber = qsTr("Serial Number:") + " ".repeat(37) + qmlCppBridge.fetchTokenSerialNumberString()
        window.tokenVersion = qsTr("Version:") + " ".repeat(52) + qmlCppBridge.fetchTokenVersionString()
        window.tokenDeviceName = qmlCppBridge.fetchTokenDeviceName()
    }

    function keyCountChanged(count) {
        if (count === 0) {
            window.popTo(1)
            menuBar.enabled = false
            window.closeMenus()
            popupWarning.close()
            serialNumberDisplay.text = ""
        } else if (count === 1) {
            popupWarning.close()
            window.showKey()
        } else {
            window.closeMenus()
            popupWarning.open()
            window.popTo(1)
            menuBar.enabled = false
            serialNumberDisplay.text = ""
        }
    }

    // A page whose work needs the key pulled out and plugged in again (the FIDO2 reset)
    // holds the key's comings and goings (its `holdsKeyChanges`) while that work and its
    // outcome are on the screen; they are acted on once it lets go: a key plugged in again
    // is read anew under the same pages, anything else as it comes.
    property bool keyChangeHeld: false
    function pageHoldsKeyChanges() {
        var shown = stackView.currentItem
        return shown !== null && shown.holdsKeyChanges === true
    }
    function releaseKeyChanges() {
        if (!window.keyChangeHeld || window.pageHoldsKeyChanges())
            return
        window.keyChangeHeld = false
        var count = qmlCppBridge.getFidoTokenCount()
        if (count !== 1 || stackView.depth < 2) {
            window.keyCountChanged(count)
            return
        }
        window.readKey()
        pivMenuItem.enabled = qmlCppBridge.isNfcPlus()
        window.deviceImageFileName = qmlCppBridge.fetchTokenImageName()
        if (serialNumberDisplay.text !== "")
            serialNumberDisplay.text = qsTr("S/N: %1").arg(qmlCppBridge.fetchTokenSerialNumberString())
    }
    Connections {
        target: stackView.currentItem
        ignoreUnknownSignals: true
        function onHoldsKeyChangesChanged() { window.releaseKeyChanges() }
    }
    Connections {
        target: stackView
        function onCurrentItemChanged() { window.releaseKeyChanges() }
    }

    Connections {
        target: qmlCppBridge

        function onFidoTokenCountChanged(count) {
            console.debug("fidoTokenCount %1".arg(count))
            if (window.pageHoldsKeyChanges()) {
                window.keyChangeHeld = true
                return
            }
            window.keyCountChanged(count)
        }

        function onClearSerialNumberDisplay() {
            serialNumberDisplay.text = ""
        }
    }

    Connections {
        target: qmlCppBridge.cardWork

        // After the page's own handling of the refusal, which this takes away.
        function onKeyNotChosen() { Qt.callLater(window.otherKeyAnswered) }

        // The key stopped answering while a key pair was being made: its pages may go with
        // it, so it is said here, over whatever page shows.
        function onPivKeyGenerated(keyId, result, details) {
            if (result !== 6 || !details.keyStopped)
                return
            popupGenerationBroken.text = details.notice
            popupGenerationBroken.open()
        }
    }
}
