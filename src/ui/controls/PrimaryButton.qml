import QtQuick
import Vendora.Ui

// The main action of a screen, filled with its colour.
TextButton {
    id: root

    color: Theme.primary
    horizontalPadding: Theme.spaceLarge
    textColor: Theme.textOnColor

    background: Rectangle {
        color: root.down ? Qt.darker(root.color, 1.3) : root.color
        radius: root.radius
    }
}
