import QtQuick
import Vendora.Ui

// One cell of the variants table. Its text, the pair of variants, is not drawn.
TapArea {
    id: root

    property string quantity
    property bool edited: false

    color: root.quantity === "" ? Theme.fill : Theme.accentSoft
    horizontalPadding: Theme.spaceTiny
    implicitHeight: Theme.rowHeight
    radius: Theme.radius

    contentItem: TitleText {
        color: Theme.accent
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: Theme.fontTiny
        text: root.quantity
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        anchors.fill: parent
        border.color: Theme.accent
        border.width: 2 * Theme.hairline
        color: "transparent"
        radius: root.radius
        visible: root.edited
    }
}
