import QtQuick
import QtQuick.Layouts
import Vendora.Ui

// The white bar at the foot of a screen; its children are laid out in a RowLayout.
Rectangle {
    id: root

    default property alias content: row.data

    color: Theme.surface
    implicitHeight: row.implicitHeight + 2 * Theme.spaceSmall

    data: [
        TouchShield {
        },
        Divider {
            width: root.width
        },
        RowLayout {
            id: row

            anchors.left: parent.left
            anchors.margins: Theme.margin
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.space
        }
    ]
}
