import QtQuick
import Vendora.Ui

// An outlined white box that groups content within a screen or a list.
Rectangle {
    border.color: Theme.divider
    color: Theme.surface
    radius: Theme.radius
}
