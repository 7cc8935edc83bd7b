.pragma library

// What the last-try confirmations say. `pukTries` is what is known of the PUK's tries
// (-1 unknown).
function pinText(pukTries) {
    var recovery = pukTries === 0
            ? "The PUK is blocked as well: nothing can unblock the PIN then"
            : "Only the PUK can unblock it then"
    return "Last PIN try\nA wrong current PIN now blocks the PIN.\n" + recovery
}

function pukText() {
    return "Last PUK try\nA wrong PUK now blocks the PUK for good.\nA blocked PIN can then no longer be unblocked"
}
