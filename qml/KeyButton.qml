import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// A button of the style whose text stays readable while it is disabled: the style's own
// disabled text is too faint on its disabled background.
Button {
    id: keyButton

    contentItem: Text {
        objectName: keyButton.objectName + "Text"
        text: keyButton.text
        font: keyButton.font
        color: !keyButton.enabled ? Style.disabledText
             : keyButton.flat && keyButton.highlighted ? keyButton.Material.accentColor
             : keyButton.highlighted ? keyButton.Material.primaryHighlightedTextColor
             : keyButton.Material.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
