import QtQuick
import Vendora.Ui

// A quantity between a minus and a plus key. It only shows `text`: the screen does the counting.
Item {
    id: root

    property string text
    property color textColor: Theme.text
    // Whether the quantity itself is a button, emitting `quantityClicked`.
    property bool editable: false

    signal decrease
    signal increase
    signal quantityClicked

    implicitHeight: Theme.touchSize
    implicitWidth: 3 * Theme.touchSize

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.spaceTiny
        color: Theme.fill
        radius: root.height / 2
    }
    IconButton {
        id: minus

        anchors.verticalCenter: parent.verticalCenter
        iconColor: Theme.primary
        iconName: "images/Minus-96.png"
        iconSize: Theme.iconSmall
        objectName: "decrease"
        text: "Menos"

        onClicked: root.decrease()
    }
    TapArea {
        anchors.left: minus.right
        anchors.right: plus.left
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.editable
        horizontalPadding: -Theme.spaceSmall
        objectName: "quantity"
        radius: Theme.radius
        text: root.text

        contentItem: BodyText {
            color: root.textColor
            font.pixelSize: Theme.fontSubtitle
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: Theme.fontTiny
            text: root.text
            verticalAlignment: Text.AlignVCenter
        }

        onClicked: root.quantityClicked()
    }
    IconButton {
        id: plus

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconColor: Theme.primary
        iconName: "images/Plus-96.png"
        iconSize: Theme.iconSmall
        objectName: "increase"
        text: "Más"

        onClicked: root.increase()
    }
}
