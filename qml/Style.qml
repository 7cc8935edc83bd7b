pragma Singleton
import QtQuick 2.15

// The window's colours by what they are for, and its text sizes, in one place. Each colour
// has a light value (the window as it has always looked) and a dark one, chosen while the
// desktop asks for dark windows. Every text colour meets 4.5:1 against each background it
// is shown on (3:1 for large text, the focus ring and other marks) in both; the screen
// tests compute it.
QtObject {
    // The desktop's choice, published by the program as "desktopColorScheme".
    readonly property bool dark: typeof desktopColorScheme !== "undefined" && desktopColorScheme !== null
                                 && desktopColorScheme.dark === true

    // Texts
    readonly property color text: dark ? "#e0e0e0" : "#666666"
    // Headings, links, the serial number and the rule under the menu bar.
    readonly property color accent: dark ? "#7fc8f0" : "#055b86"
    // The health line, error and warning texts, the expiry mark.
    readonly property color dangerText: dark ? "#ff9aa4" : "#da163b"
    // The hint in an empty field ("PIV PIN"): lighter than what is typed, still read as
    // a text.
    readonly property color placeholder: dark ? "#b0b0b0" : "#696969"
    // A button's text while the button cannot be used.
    readonly property color disabledText: dark ? "#b0b0b0" : "#5c5c5c"
    // Text on a red button.
    readonly property color textOnDanger: "#ffffff"

    // Surfaces
    readonly property color page: dark ? "#303030" : "#f1f2f2"
    // The style's own popups and menus (Material's dialog colour; the messages are on it).
    readonly property color popup: dark ? "#424242" : "#ffffff"
    // The panels of the key's home page.
    readonly property color panel: dark ? "#3a3a3a" : "#ffffff"
    // Behind the key's picture: the pictures are dark drawings on a transparent ground.
    readonly property color pictureBackdrop: dark ? "#e6e7e7" : "#ffffff"
    // Behind the logo: nothing in light.
    readonly property color logoBackdrop: dark ? pictureBackdrop : "transparent"
    // Red buttons: the operations that change the key.
    readonly property color danger: "#e2183d"
    // The plain buttons of the popups, at rest and pressed or under the pointer.
    readonly property color buttonFill: dark ? "#4a4a4a" : "#e4e5e5"
    readonly property color buttonPressed: dark ? "#5e5e5e" : "#c2c2c2"
    readonly property color separator: dark ? "#5a5a5a" : "#d8d8d8"
    // The 2 px ring around the control that has the keyboard focus.
    readonly property color focusRing: accent

    // Text sizes. One factor scales every text of the window.
    readonly property real textScale: 1.0
    readonly property real titlePointSize: 21 * textScale
    readonly property real headingPointSize: 16 * textScale
    readonly property real questionPointSize: 14 * textScale
    readonly property real messagePointSize: 12 * textScale
    readonly property real rowPointSize: 11 * textScale
    readonly property real bodyPointSize: 10 * textScale
    readonly property real controlPointSize: 9 * textScale
    readonly property real smallPointSize: 8 * textScale
    readonly property int sectionPixelSize: Math.round(15 * textScale)
    readonly property int notePixelSize: Math.round(11 * textScale)
    readonly property int statePixelSize: Math.round(10 * textScale)
}
