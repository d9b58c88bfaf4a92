pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vendora.Catalogue
import Vendora.Ui

// The scrolling articles in any of the three layouts, with the button for the next page after them.
GridView {
    id: root

    required property CatalogueScreen screen
    required property real pageHeight
    readonly property CatalogueModel rows: root.screen.rows
    readonly property bool tiled: root.rows.style === CatalogueModel.ImageGrid
    readonly property bool wide: root.width >= Theme.formWidth
    // On its side, a phone still shows a whole tile and more; a tablet's picture is at most a
    // little wider than tall, so that it fills its frame with little cut away.
    readonly property int tilePictureHeight: Math.min(root.cellWidth - Theme.spaceSmall, Math.max(0.36 * root.pageHeight, Theme.phone ? 0 : 0.9 * (root.cellWidth - Theme.spaceSmall)))
    readonly property int tileTextHeight: (Theme.phone ? 88 : 100) + (root.screen.showsStock ? 20 : 0)
    readonly property int listRowHeight: Theme.phone ? 84 : 96
    readonly property int replenishmentRowHeight: root.wide ? root.listRowHeight + Theme.spaceSmall : 104
    readonly property real offset: root.contentY - root.originY
    // The list row that is slid open; the list stands still meanwhile.
    property SwipeRow openRow: null
    // How many rows lie above the top edge; it outlasts a change of their size.
    property real rowsAbove: 0
    property bool resizing: false

    function closeOpenRow() {
        if (root.openRow) {
            root.openRow.close();
        }
    }
    function later(action: var) {
        Qt.callLater(action); // qmllint disable type
    }
    function followSwipe(row: SwipeRow) {
        if (!row.opened) {
            if (root.openRow === row) {
                root.openRow = null;
            }
        } else if (root.openRow) {
            root.closeOpenRow();
            root.later(row.close);
        } else {
            root.openRow = row;
        }
    }
    function scrollTo(distance: real) {
        root.forceLayout();
        const end = root.contentHeight + root.bottomMargin - root.height;
        root.contentY = root.originY + Math.max(0, Math.min(distance, end));
    }
    function keepTopRow() {
        if (root.count > 0) {
            root.closeOpenRow();
            root.resizing = true;
            root.later(root.restoreTopRow);
        }
    }
    function restoreTopRow() {
        const above = root.tiled ? Math.round(root.rowsAbove) : root.rowsAbove;
        root.positionViewAtBeginning();
        root.resizing = false;
        root.scrollTo(above * root.cellHeight);
        root.screen.rememberPosition(root.offset);
    }

    bottomMargin: more.visible ? more.height + 2 * Theme.space : 0
    boundsBehavior: Flickable.DragOverBounds
    cacheBuffer: root.cellHeight
    cellHeight: root.tiled ? root.tilePictureHeight + root.tileTextHeight : root.rows.style === CatalogueModel.List ? root.listRowHeight : root.replenishmentRowHeight
    cellWidth: Math.max(1, Math.floor((root.width - root.leftMargin - root.rightMargin) / root.rows.columns))
    clip: true
    currentIndex: -1
    delegate: root.tiled ? tile : root.rows.style === CatalogueModel.List ? listRow : replenishmentRow
    interactive: root.openRow === null
    leftMargin: root.tiled ? Theme.spaceTiny : 0
    maximumFlickVelocity: 6000
    model: root.rows
    pixelAligned: true
    reuseItems: true
    rightMargin: root.leftMargin

    T.ScrollIndicator.vertical: ScrollMark {
    }

    onOffsetChanged: {
        if (!root.resizing) {
            root.rowsAbove = root.offset / root.cellHeight;
        }
    }
    onPageHeightChanged: root.keepTopRow()
    onWidthChanged: root.keepTopRow()

    Connections {
        function onModelReset() {
            root.cancelFlick();
            root.rowsAbove = 0;
        }
        function onRedrawn() {
            root.closeOpenRow();
        }
        function onScrollRequested(distance: real) {
            root.scrollTo(distance);
        }

        target: root.rows
    }
    SecondaryButton {
        id: more

        parent: root.contentItem
        text: "Cargar más productos"
        visible: root.rows.hasMore
        width: Math.min(root.width - 2 * Theme.margin, Theme.formWidth)
        x: (root.width - more.width) / 2 - root.leftMargin
        y: root.originY + root.contentHeight + Theme.space

        onClicked: root.rows.RecargaList()
    }
    Component {
        id: tile

        ArticleTile {
            height: root.cellHeight
            pictureHeight: root.tilePictureHeight
            screen: root.screen
            width: root.cellWidth
        }
    }
    Component {
        id: listRow

        ArticleListRow {
            id: row

            height: root.cellHeight
            screen: root.screen
            tapCloses: root.openRow !== null
            width: root.cellWidth

            onCloseWanted: root.closeOpenRow()
            onOpenedChanged: root.followSwipe(row)
        }
    }
    Component {
        id: replenishmentRow

        ReplenishmentRow {
            height: root.cellHeight
            screen: root.screen
            wide: root.wide
            width: root.cellWidth
        }
    }
}
