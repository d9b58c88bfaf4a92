import QtQuick
import QtQuick.Templates as T
import Vendora.Ui

// The thin scroll indicator that shows while a view moves.
T.ScrollIndicator {
    id: root

    implicitHeight: 7
    implicitWidth: 7
    minimumSize: 0.06
    padding: 2

    contentItem: Rectangle {
        color: Theme.textDisabled
        opacity: root.active && root.size < 1 ? 1 : 0
        radius: 1.5

        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.durationLong
            }
        }
    }
}
