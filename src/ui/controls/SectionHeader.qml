import QtQuick
import Vendora.Ui

// The heading of a group of rows, with its children as actions on the right.
Rectangle {
    id: root

    default property alias actions: actionRow.data
    property string text

    color: Theme.background
    implicitHeight: Math.max(36, actionRow.height)

    data: [
        BodyText {
            Accessible.name: root.text
            Accessible.role: Accessible.Heading
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.right: actionRow.left
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.primary
            font.weight: Font.DemiBold
            text: root.text
        },
        Row {
            id: actionRow

            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceTiny
            anchors.verticalCenter: parent.verticalCenter
        }
    ]
}
