import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// One cell of the image grid.
Item {
    id: root

    required property int index
    required property articleRow article
    required property url picture
    required property CatalogueScreen screen
    required property int pictureHeight
    readonly property bool showsCode: root.width > 200 * Theme.unit

    ArticlePicture {
        id: frame

        article: root.article
        height: root.pictureHeight
        screen: root.screen
        source: root.picture
        width: root.width - Theme.spaceSmall
        x: Theme.spaceTiny
        y: Theme.spaceSmall
    }
    Tag {
        anchors.bottom: frame.bottom
        anchors.left: frame.left
        anchors.margins: 6
        filled: true
        text: root.article.discount
        tone: Theme.discount
        visible: root.article.discount !== ""
    }
    BagButton {
        anchors.bottom: frame.bottom
        anchors.margins: Theme.phone ? -2 : Theme.spaceTiny
        anchors.right: frame.right
        inCart: root.article.inCart
        visible: root.article.sellable

        onClicked: root.screen.addToCart(root.article.code)
    }
    Column {
        anchors.left: frame.left
        anchors.margins: Theme.spaceTiny
        anchors.right: frame.right
        anchors.rightMargin: 0
        anchors.top: frame.bottom
        spacing: Theme.hairline

        // First, so that the prices of a row stand in one line whatever the length of its names.
        PriceText {
            font.pixelSize: Theme.phone ? Theme.fontBody : Theme.fontSubtitle
            fontSizeMode: Text.HorizontalFit
            height: font.pixelSize + Theme.spaceTiny
            minimumPixelSize: Theme.fontTiny
            text: root.article.price + (root.showsCode ? " (" + root.article.shownCode + ")" : "")
            verticalAlignment: Text.AlignVCenter
            visible: root.article.price !== ""
            width: parent.width
        }
        ArticleName {
            article: root.article
            font.pixelSize: Theme.phone ? Theme.fontCaption : Theme.fontBody
            width: parent.width
        }
        CaptionText {
            font.pixelSize: Theme.phone ? Theme.fontTiny : Theme.fontCaption
            maximumLineCount: 2
            text: root.article.detail
            visible: root.article.detail !== ""
            width: parent.width
            wrapMode: Text.Wrap
        }
        StockTag {
            availability: root.article.availability
            text: root.article.stock
        }
    }
}
