import QtQuick
import Vendora.Ui

// The box behind a text field, outlined while the field is being edited.
Rectangle {
    id: root

    property bool active: false

    border.color: root.active ? Theme.primary : Theme.fill
    color: root.active ? Theme.surface : Theme.fill
    radius: Theme.radius
}
