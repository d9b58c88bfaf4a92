pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Shell
import Vendora.Ui

ScreenView {
    id: root

    required property HomeScreen screen
    readonly property real gap: Theme.phone ? Theme.spaceSmall : Theme.spaceLarge

    ScrollPane {
        id: pane

        anchors.bottom: parent.bottom
        anchors.top: toolbar.bottom
        contentHeight: shopWindow.height
        width: root.width

        Column {
            id: shopWindow

            bottomPadding: Theme.margin
            spacing: Theme.space
            topPadding: Theme.margin

            HighlightCarousel {
                carousel: root.screen.carousel
                gap: root.gap
                // On its side, the screen still shows where the tiles begin.
                maximumPageHeight: root.width > root.height ? pane.height * (Theme.phone ? 0.6 : 0.42) : pane.height
                visible: root.screen.carousel.pages.count > 0
                width: pane.width

                onOpened: page => root.screen.openHighlight(page)
            }
            Grid {
                id: grid

                readonly property int side: (pane.width - 2 * Theme.margin + root.gap) / grid.columns - root.gap

                columns: root.screen.columns
                objectName: "tiles"
                spacing: root.gap
                x: Theme.margin

                Repeater {
                    model: root.screen.tiles

                    FeatureCard {
                        id: tile

                        required property int index

                        height: grid.side
                        objectName: "tile"
                        width: grid.side

                        onClicked: root.screen.openTile(tile.index)
                    }
                }
            }
        }
    }
    EmptyState {
        anchors.centerIn: pane
        detail: "Use el buscador para ver nuestros productos."
        iconName: "images/shop.png"
        text: root.screen.company
        visible: root.screen.carousel.pages.count === 0 && root.screen.tiles.count === 0
    }
    HomeToolbar {
        id: toolbar

        screen: root.screen
        width: root.width
    }
    HelpTour {
        anchors.fill: pane
        firstRun: root.screen.firstRun
        target: root.screen.firstRun.step > 0 ? toolbar.tourStops[root.screen.firstRun.step - 1] : null
        visible: root.screen.firstRun.touring
    }
}
