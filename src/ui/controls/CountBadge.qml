import QtQuick
import Vendora.Ui

// A number on an accent spot, such as the lines in the cart.
Rectangle {
    id: root

    property int count: 0

    border.color: Theme.surface
    color: Theme.accent
    implicitHeight: 18
    implicitWidth: Math.max(root.implicitHeight, Math.ceil(number.implicitWidth) + Theme.spaceSmall)
    radius: root.height / 2

    BodyText {
        id: number

        anchors.centerIn: parent
        color: Theme.textOnColor
        font.pixelSize: Theme.fontTiny
        font.weight: Font.Bold
        text: root.count
    }
}
