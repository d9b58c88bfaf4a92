import QtQuick
import Vendora.Ui

// A highlight or a tile: its picture with rounded corners, and its caption along the foot.
TapArea {
    id: root

    required property url picture
    required property string caption
    readonly property bool narrow: root.width < Theme.dialogWidth / 2

    clip: true
    color: Theme.fill
    radius: root.narrow ? Theme.radius : Theme.radiusLarge
    text: root.caption

    Picture {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: root.picture
    }
    Rectangle {
        anchors.bottom: parent.bottom
        color: Qt.alpha(Theme.primary, 0.92)
        height: label.height
        visible: root.caption !== ""
        width: root.width

        BodyText {
            id: label

            color: Theme.textOnColor
            font.pixelSize: root.narrow ? Theme.fontTiny : Theme.fontBody
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            padding: root.narrow ? Theme.spaceTiny : Theme.spaceSmall
            text: root.caption
            width: root.width
            wrapMode: Text.Wrap
        }
    }
    // Clipping is square, so a frame in the colour of the page covers the corners.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -root.radius
        border.color: Theme.surface
        border.width: root.radius
        color: root.down ? Theme.pressed : "transparent"
        radius: 2 * root.radius
    }
}
