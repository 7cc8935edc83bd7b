import QtQuick 2.15
import QtQuick.Controls 2.15

// A field for a PIN, a PUK or a key: its characters are hidden. Assistive technology reads
// it through the accessible side the program installs for it (app/SecretFieldAccessible):
// a password field named and described by `accessibleName` and `accessibleDescription`,
// whose text is one bullet per typed character, never the characters themselves.
TextField {
    property string accessibleName
    property string accessibleDescription

    echoMode: TextInput.Password
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
}
