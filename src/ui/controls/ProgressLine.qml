import QtQuick
import QtQuick.Templates as T
import Vendora.Ui

// A progress bar whose `value` runs from 0 to 1.
T.ProgressBar {
    id: root

    implicitHeight: 6
    implicitWidth: 200

    background: Rectangle {
        color: Theme.divider
        radius: root.height / 2

        Rectangle {
            color: Theme.accent
            height: root.height
            radius: root.height / 2
            width: root.position * root.width
        }
    }
}
