.pragma library

// Gives `control` the keyboard focus with its focus ring, as Tab does. A popup opened again
// hands the focus back to the control that had it inside, for no reason the ring shows,
// before it says it is open; taking the focus again then changes nothing, so the reason
// is set as well.
function give(control) {
    control.forceActiveFocus(Qt.TabFocusReason)
    control.focusReason = Qt.TabFocusReason
}
