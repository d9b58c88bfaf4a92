pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// The article's pictures, videos and documents as a row of tiles.
ListView {
    id: root

    required property ProductScreen screen
    // A touch that ends this far to either side of its start is no tap.
    readonly property int tapTolerance: 13

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    height: Theme.phone ? 96 : 128
    leftMargin: Theme.margin
    model: root.screen.media
    orientation: ListView.Horizontal
    rightMargin: Theme.margin
    spacing: Theme.spaceSmall
    visible: root.count > 0

    delegate: TapArea {
        id: tile

        required property string name
        required property url picture
        required property string caption
        property real startX: 0

        height: root.height
        opacity: tile.down ? 0.6 : 1
        text: tile.name
        width: root.height

        background: Card {
        }

        onClicked: {
            if (Math.abs(tile.pressX - tile.startX) < root.tapTolerance) {
                root.screen.openMedia(tile.name);
            }
        }
        onPressed: tile.startX = tile.pressX

        Picture {
            anchors.fill: parent
            anchors.margins: Theme.spaceTiny
            source: tile.picture
        }
        CaptionText {
            anchors.bottom: parent.bottom
            color: Theme.textOnColor
            horizontalAlignment: Text.AlignHCenter
            padding: Theme.spaceSmall
            text: tile.caption
            width: tile.width
        }
    }
}
