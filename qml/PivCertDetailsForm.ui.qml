import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// The whole of one slot's certificate: names in full, serial number, validity with its
// time zone, key, SHA-256 fingerprint and key usage.
Page {
    id: pivCertDetailsForm
    // What a screen reader calls the page when the focus enters it.
    Accessible.name: title.text
    y: 30
    width: 750
    height: 400
    font.family: "Open Sans"
    font.pointSize: Style.bodyPointSize
    font.preferShaping: true

    property string slotTitle
    property var details: ({})
    property string expiryMark
    // The rows' captions by field, one binding that a change of language renews.
    readonly property var captions: ({
        subject: qsTr("Subject"),
        issuer: qsTr("Issuer"),
        serial: qsTr("Serial number"),
        validFrom: qsTr("Valid from"),
        validTo: qsTr("Valid to"),
        keyType: qsTr("Key"),
        fingerprint: qsTr("SHA-256"),
        keyUsage: qsTr("Key usage"),
    })

    property alias backButton: backButton

    // The captions' column is as wide as the widest caption of the language shown (at
    // least as wide as it has always been).
    readonly property real captionWidth: {
        var widest = 120
        for (var i = 0; i < detailsRows.children.length; ++i) {
            var caption = detailsRows.children[i].caption
            if (caption)
                widest = Math.max(widest, caption.implicitWidth)
        }
        return Math.ceil(widest)
    }

    // The values' font, to measure the fingerprint's lines with.
    FontMetrics {
        id: valueMetrics
        font.family: "Open Sans"
        font.pointSize: Style.controlPointSize
    }

    // "2C:D1:…" broken into lines only after a colon, each line as long as fits `width`.
    function linesAtColons(value, width) {
        var bytes = value.split(":")
        var lines = []
        var line = ""
        for (var i = 0; i < bytes.length; ++i) {
            var longer = line === "" ? bytes[i] : line + ":" + bytes[i]
            var shown = i + 1 < bytes.length ? longer + ":" : longer
            if (line !== "" && valueMetrics.advanceWidth(shown) > width - 1) {
                lines.push(line + ":")
                line = bytes[i]
            } else {
                line = longer
            }
        }
        lines.push(line)
        return lines.join("\n")
    }

    Label {
        id: title
        objectName: "title"
        x: 26
        y: 22
        width: 136
        height: 42
        text: qsTr("Certificate Details")
        font.pointSize: Style.titlePointSize
        color: Style.accent

        Label {
            id: breadcrumb
            objectName: "breadcrumb"
            x: 2
            y: 45
            width: 68
            height: 26
            text: qsTr("Home/PIV/Certificates/Details")
            font.pointSize: Style.bodyPointSize
            color: Style.text
        }
    }

    Label {
        objectName: "slotTitle"
        x: 37
        y: 100
        text: pivCertDetailsForm.slotTitle
        font.pixelSize: Style.sectionPixelSize
        color: Style.accent
    }

    // One row per field: its caption, and its value beside it, wrapping where long (the
    // fingerprint only after a colon) and selectable so that it can be copied.
    Column {
        id: detailsRows
        objectName: "detailsRows"
        x: 37
        y: 126
        spacing: 4
        Repeater {
            model: [
                { name: "subject" },
                { name: "issuer" },
                { name: "serial" },
                { name: "validFrom" },
                { name: "validTo" },
                { name: "keyType" },
                { name: "fingerprint" },
                { name: "keyUsage" },
            ]
            delegate: Row {
                readonly property Item caption: captionLabel
                spacing: 14
                Label {
                    id: captionLabel
                    objectName: modelData.name + "Caption"
                    width: pivCertDetailsForm.captionWidth
                    text: pivCertDetailsForm.captions[modelData.name]
                    font.pointSize: Style.controlPointSize
                    color: Style.accent
                }
                TextEdit {
                    objectName: modelData.name + "Value"
                    textFormat: TextEdit.PlainText
                    // ends where it did when the captions took 120
                    width: 670 - pivCertDetailsForm.captionWidth
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    text: {
                        var value = pivCertDetailsForm.details[modelData.name] || ""
                        // "ECC P-256 (made here on the card)" for the kinds of key a slot holds
                        if (modelData.name === "keyType" && pivCertDetailsForm.details.keyKind) {
                            var origin = pivCertDetailsForm.details.keyOrigin
                            value = pivCertDetailsForm.details.keyKind
                                    + " (" + (pivCertDetailsForm.details.keyOriginKnown ? origin : qsTr("made: unknown")) + ")"
                        }
                        if (modelData.name === "keyUsage" && value === "")
                            return qsTr("(not given)")
                        if (modelData.name === "validTo" && pivCertDetailsForm.expiryMark !== "")
                            return value + "  (" + pivCertDetailsForm.expiryMark + ")"
                        if (modelData.name === "fingerprint")
                            return pivCertDetailsForm.linesAtColons(value, width)
                        return value
                    }
                    font.family: "Open Sans"
                    font.pointSize: Style.controlPointSize
                    color: modelData.name === "validTo" && pivCertDetailsForm.expiryMark !== "" ? Style.dangerText : Style.text
                }
            }
        }
    }

    Button {
        id: backButton
        objectName: "backButton"
        x: 31
        // below the rows, which grow where a value wraps (the fingerprint does)
        y: Math.max(296, detailsRows.y + detailsRows.height + 8)
        width: Math.max(55, implicitWidth)
        height: 31
        flat: true
        text: qsTr("< Back")
        font.pointSize: Style.smallPointSize
        font.capitalization: Font.MixedCase
        Material.foreground: Style.text
    }
}
