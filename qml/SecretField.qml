import QtQuick 2.15
import QtQuick.Controls 2.15

// A field for a PIN, a PUK or a key: its characters are hidden, and a screen reader gets the
// name and description given here. Qt's own field, each time the accessibility tree is
// switched on or its echo mode changes, marks its accessible side as a password edit (which
// then hides the name, while the state a screen reader reads stays "password" from the echo
// mode) and puts the placeholder in place of the description; both are undone here.
TextField {
    property string accessibleName
    property string accessibleDescription

    echoMode: TextInput.Password
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
    Accessible.onPasswordEditChanged: if (Accessible.passwordEdit) Accessible.passwordEdit = false
    Accessible.onDescriptionChanged: if (Accessible.description !== accessibleDescription) Accessible.description = accessibleDescription
}
