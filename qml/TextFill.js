.pragma library

// Puts values into a translated text's %1, %2, ... in one pass. Chained .arg() calls would
// look for the next marker inside a value put in before: a name chosen by a website or a
// file name holding "%2" would take the next value. Here every value stays as it is.
function fill(text) {
    var values = Array.prototype.slice.call(arguments, 1)
    return text.replace(/%([1-9])/g, function (marker, digit) {
        var index = Number(digit) - 1
        return index < values.length ? String(values[index]) : marker
    })
}
