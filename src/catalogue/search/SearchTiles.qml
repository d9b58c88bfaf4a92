pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vendora.Catalogue
import Vendora.Ui

// The search panel's entries as tiles, three to a row.
Item {
    id: root

    required property SearchOverlay screen

    signal movementStarted

    GridView {
        id: grid

        anchors.fill: parent
        anchors.margins: Theme.spaceTiny
        cellHeight: Math.round(0.6 * grid.cellWidth)
        cellWidth: Math.floor(grid.width / 3)
        clip: true
        currentIndex: -1
        model: root.screen.tiled ? root.screen.entries : null

        T.ScrollIndicator.vertical: ScrollMark {
        }
        delegate: SearchTile {
            id: tile

            required property int index

            height: grid.cellHeight
            width: grid.cellWidth

            onClicked: root.screen.activate(tile.index)
        }

        onMovementStarted: root.movementStarted()
    }
    Connections {
        function onFilled() {
            grid.positionViewAtBeginning();
        }

        target: root.screen // qmllint disable type
    }
}
