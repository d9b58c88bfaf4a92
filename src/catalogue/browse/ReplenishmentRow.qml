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
    // With room, the stepper and the amount stand beside the texts; without, beneath the name.
    required property bool wide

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
    Column {
        id: texts

        readonly property real besideStepper: stepper.x - texts.x

        anchors.left: frame.right
        anchors.leftMargin: Theme.space
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.hairline

        ArticleName {
            article: root.article
            width: root.wide ? texts.besideStepper : root.width - texts.x - Theme.space
        }
        Flow {
            spacing: Theme.spaceTiny
            width: texts.besideStepper

            CaptionText {
                id: code

                text: root.article.detail
                width: Math.min(Math.ceil(code.implicitWidth), texts.besideStepper)
            }
            StockTag {
                availability: root.article.availability
                text: root.article.stock
            }
        }
        ArticlePrices {
            article: root.article
            priceSize: root.wide ? Theme.fontBody : Theme.fontCaption
            visible: root.article.price !== ""
            width: texts.besideStepper
        }
    }
    QuantityStepper {
        id: stepper

        text: root.article.quantity
        textColor: root.article.inCart ? Theme.accent : Theme.textSecondary
        visible: root.article.stepper
        x: (root.wide ? amount.x : root.width - Theme.spaceSmall) - stepper.width
        y: root.wide ? (root.height - stepper.height) / 2 : amount.y - stepper.height

        onDecrease: root.screen.decrease(root.article.code)
        onIncrease: root.screen.increase(root.article.code)
    }
    PriceText {
        id: amount

        color: root.article.inCart ? Theme.price : Theme.textDisabled
        fontSizeMode: Text.HorizontalFit
        height: Theme.fontSubtitle + Theme.spaceTiny
        horizontalAlignment: root.wide ? Text.AlignRight : Text.AlignHCenter
        minimumPixelSize: Theme.fontTiny
        text: root.article.amount
        width: root.wide ? 2.5 * Theme.touchSize : stepper.width
        x: root.width - amount.width - (root.wide ? Theme.margin : Theme.spaceSmall)
        y: root.wide ? (root.height - amount.height) / 2 : root.height - amount.height - Theme.spaceSmall
    }
    Divider {
        anchors.bottom: parent.bottom
        width: root.width
    }
}
