import QtQuick 2.15
import QtQuick.Controls 2.15

// A field for a PIN, a PUK or a key: its characters are hidden. Assistive technology reads
// it through the accessible side the program installs for it (app/SecretFieldAccessible):
// a password field named and described by `accessibleName` and `accessibleDescription`,
// whose text is one bullet per typed character, never the characters themselves.
// What is typed is emptied whenever the field stops being shown: its dialog closed (OK,
// Cancel, Escape, a press outside) or its page left, whatever brought that about. A field
// of the same look whose text is no secret says `secret: false`.
TextField {
    property string accessibleName
    property string accessibleDescription
    property bool secret: true

    echoMode: TextInput.Password
    placeholderTextColor: Style.placeholder
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription

    // (a new text, not clear(): clear() keeps the characters for undo)
    onVisibleChanged: if (!visible && secret && text !== "") text = ""
}
