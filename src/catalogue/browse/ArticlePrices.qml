import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// An article's price, after its discount and its former price when it has them.
Flow {
    id: root

    required property articleRow article
    property int priceSize: Theme.fontSubtitle
    // All of it on one line.
    readonly property real naturalWidth: (discount.visible ? discount.implicitWidth : 0) + (gross.visible ? gross.implicitWidth : 0) + Math.ceil(price.implicitWidth)

    spacing: 0

    CaptionText {
        id: discount

        color: Theme.discount
        font.weight: Font.DemiBold
        height: price.height
        rightPadding: Theme.spaceTiny
        text: root.article.discount
        verticalAlignment: Text.AlignVCenter
        visible: root.article.discount !== ""
    }
    PriceText {
        id: gross

        height: price.height
        rightPadding: Theme.spaceSmall
        struck: true
        text: root.article.gross
        verticalAlignment: Text.AlignVCenter
        visible: root.article.gross !== ""
    }
    PriceText {
        id: price

        font.pixelSize: root.priceSize
        text: root.article.price
        width: Math.min(Math.ceil(price.implicitWidth), root.width)
    }
}
