import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// One article of the replenishment layout, whose stepper writes to the cart at once.
Item {
    id: root

    required property int index
    required property articleRow article
    required property url picture
    required property CatalogueScreen screen
    // With room, the stepper and the amount stand side by side; without, one above the other.
    required property bool wide
    // Fixed, so that a growing amount never moves the stepper from under the finger.
    readonly property int amountWidth: root.wide ? 104 : 68

    ArticlePicture {
        id: frame

        anchors.verticalCenter: parent.verticalCenter
        article: root.article
        height: Theme.phone ? 72 : 88
        screen: root.screen
        source: root.picture
        width: frame.height
        x: Theme.space
    }
    ArticleName {
        id: name

        article: root.article
        width: (root.wide ? stepper.x : amount.x) - name.x - Theme.spaceTiny
        x: frame.x + frame.width + Theme.space
        y: Math.round((root.height - name.height - details.height - (root.wide ? prices.height : stepper.height)) / 2) + (root.wide ? 0 : Theme.spaceTiny)
    }
    Row {
        id: details

        anchors.left: name.left
        anchors.top: name.bottom
        spacing: Theme.spaceSmall

        CaptionText {
            id: code

            text: root.article.detail
            width: Math.min(Math.ceil(code.implicitWidth), root.width / 3)
        }
        StockTag {
            availability: root.article.availability
            text: root.article.stock
        }
    }
    ArticlePrices {
        id: prices

        anchors.left: name.left
        anchors.right: stepper.left
        article: root.article
        priceSize: Theme.fontBody
        y: details.y + details.height + (root.wide ? Theme.hairline : Math.round((stepper.height - prices.height) / 2))
    }
    QuantityStepper {
        id: stepper

        text: root.article.quantity
        textColor: root.article.inCart ? Theme.accent : Theme.textSecondary
        visible: root.article.stepper
        x: (root.wide ? root.width - root.amountWidth - Theme.space : root.width) - Theme.spaceSmall - stepper.width
        y: root.wide ? (root.height - stepper.height) / 2 : details.y + details.height

        onDecrease: root.screen.decrease(root.article.code)
        onIncrease: root.screen.increase(root.article.code)
    }
    PriceText {
        id: amount

        color: root.article.inCart ? Theme.price : Theme.textDisabled
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignRight
        minimumPixelSize: Theme.fontTiny
        text: root.article.amount
        width: root.amountWidth
        x: root.width - amount.width - Theme.space
        y: root.wide ? (root.height - amount.height) / 2 : name.y
    }
    Divider {
        anchors.bottom: parent.bottom
        width: root.width
    }
}
