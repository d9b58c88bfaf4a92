import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// An article's thumbnail in a thin frame, with its promotion badge.
Item {
    id: root

    required property CatalogueScreen screen
    required property articleRow article
    property alias source: photo.source
    // Whether a tap on the picture is its own, rather than its row's.
    property bool tappable: true

    Picture {
        id: photo

        anchors.fill: parent
        // A frame a little wider than tall is filled rather than banded; a much wider one would
        // cut too much away.
        fillMode: root.width > 1.05 * root.height && root.width < 1.25 * root.height ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        objectName: "thumbnail"
    }
    // Rounds the picture's corners without a shader.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -border.width
        border.color: Theme.surface
        border.width: Theme.spaceTiny
        color: "transparent"
        radius: Theme.radius + border.width
    }
    Card {
        anchors.fill: parent
        color: "transparent"
    }
    TapArea {
        anchors.fill: parent
        radius: Theme.radius
        text: root.article.description
        visible: root.tappable

        onClicked: root.screen.tapPicture(root.article.code)
    }
    // Made only for an article in a promotion, which few are.
    Loader {
        id: badge

        readonly property int size: Math.max(36, Math.min(64, 0.38 * root.height))

        active: root.article.promoted && !photo.broken
        x: (badge.size - badge.width) / 2
        y: badge.x

        // In a reused row, this Qt cannot load a bound component, so this one reaches the ids of
        // its file as they are.
        // qmllint disable unqualified
        sourceComponent: PromoBadge {
            size: badge.size
            text: root.article.promotion

            onClicked: root.screen.onClickPromoButton(root.article.code, badge.mapToItem(null, 0, badge.height))
        }
        // qmllint enable unqualified
    }
}
