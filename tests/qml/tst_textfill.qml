import QtQuick 2.15
import QtTest 1.15
import "qrc:/TextFill.js" as TextFill

// Values put into a translated text: each lands in its own place, whatever it holds.
TestCase {
    name: "TextFill"

    function test_fill_data() {
        return [
            { tag: "in order", text: "Delete the passkey of %1\nfor %2?", values: ["alex", "example.com"],
              filled: "Delete the passkey of alex\nfor example.com?" },
            { tag: "a translation turning them round", text: "%2: Passkey von %1", values: ["alex", "example.com"],
              filled: "example.com: Passkey von alex" },
            { tag: "a site's name holding a marker", text: "Delete the passkey of %1\nfor %2?",
              values: ["%2 admin", "evil.example"], filled: "Delete the passkey of %2 admin\nfor evil.example?" },
            { tag: "a file name holding a marker", text: "Export %1?\nThis replaces the file %2.",
              values: ["slot 9A", "/tmp/%1.crt"], filled: "Export slot 9A?\nThis replaces the file /tmp/%1.crt." },
            { tag: "a marker without a value stays", text: "%1 and %3", values: ["a"], filled: "a and %3" },
        ]
    }

    function test_fill(data) {
        compare(TextFill.fill.apply(null, [data.text].concat(data.values)), data.filled)
    }
}
