import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// A category or brand as its picture, or else as its name; or the way back or on among the tiles.
TapArea {
    id: root

    required property int kind
    required property string label
    required property url picture
    readonly property bool filters: root.kind === SearchEntryModel.FilterTile
    readonly property bool navigates: root.filters || root.kind === SearchEntryModel.BackTile
    readonly property bool pictured: String(root.picture) !== "" && !photo.broken
    readonly property color ink: root.filters ? Theme.accent : root.navigates ? Theme.primary : Theme.textOnColor

    opacity: root.down ? 0.7 : 1
    text: root.label

    Rectangle {
        id: face

        anchors.fill: parent
        anchors.margins: 2
        color: root.pictured ? Theme.fill : root.navigates ? Theme.wash(root.ink) : Theme.primary

        Picture {
            id: photo

            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            source: root.picture
        }
        Column {
            anchors.centerIn: parent
            spacing: 2
            visible: !root.pictured

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                color: root.ink
                name: root.filters ? "images/Circled Chevron Right-64.png" : "images/Circled Chevron Left-64.png"
                visible: root.navigates
            }
            CaptionText {
                color: root.ink
                font.pixelSize: face.width > 3 * Theme.touchSize ? Theme.fontSubtitle : Theme.fontCaption
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 3
                text: root.label
                width: face.width - Theme.spaceSmall
                wrapMode: Text.Wrap
            }
        }
    }
}
