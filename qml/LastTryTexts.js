.pragma library

// What the last-try confirmations say. `pukTries` is what is known of the PUK's tries
// (-1 unknown).
function pinText(pukTries) {
    return pukTries === 0
            ? qsTr("Last PIN try\nA wrong current PIN now blocks the PIN.\n"
                   + "The PUK is blocked as well: nothing can unblock the PIN then")
            : qsTr("Last PIN try\nA wrong current PIN now blocks the PIN.\n"
                   + "Only the PUK can unblock it then")
}

function pukText() {
    return qsTr("Last PUK try\nA wrong PUK now blocks the PUK for good.\nA blocked PIN can then no longer be unblocked")
}
