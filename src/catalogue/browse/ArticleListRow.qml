import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// One article of the list layout. A swipe to the left brings in its stepper and its bag.
SwipeRow {
    id: root

    required property int index
    required property articleRow article
    required property url picture
    required property CatalogueScreen screen
    // The corner with the "AÑADIDO" mark opens nothing.
    readonly property bool pressedInCorner: root.screen.loggedIn && root.pressX > root.width - Theme.touchSize && root.pressY < Theme.spaceHuge
    // A wide row keeps the price beside the stock label at its right, where the eye finds both.
    readonly property bool wide: root.width >= Theme.formWidth
    // While a row of the list stands open, a tap on any row only closes it.
    property bool tapCloses: false

    signal closeWanted

    slideDuration: 100
    swipeEnabled: root.screen.loggedIn
    text: root.article.description

    actions: [
        QuantityStepper {
            text: root.article.quantity
            textColor: Theme.accent
            visible: root.article.sellable && root.article.stepper

            onDecrease: root.screen.decrease(root.article.code)
            onIncrease: root.screen.increase(root.article.code)
        },
        BagButton {
            inCart: root.article.inCart
            visible: root.article.sellable

            onClicked: root.screen.addToCart(root.article.code)
        },
        CaptionText {
            text: "Producto no disponible"
            visible: !root.article.sellable
        },
        Item {
            height: Theme.hairline
            width: Theme.space
        }
    ]

    onClicked: {
        if (root.tapCloses) {
            root.closeWanted();
        } else if (!root.pressedInCorner) {
            root.screen.openSheet(root.article.code);
        }
    }

    ArticlePicture {
        id: frame

        article: root.article
        height: root.height - 2 * Theme.spaceSmall
        screen: root.screen
        source: root.picture
        tappable: false
        width: frame.height
        x: Theme.space
        y: Theme.spaceSmall
    }
    Column {
        id: texts

        anchors.left: frame.right
        anchors.leftMargin: Theme.space
        anchors.right: root.wide ? side.left : parent.right
        anchors.rightMargin: root.wide ? Theme.spaceHuge : Theme.space
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.hairline

        ArticleName {
            article: root.article
            width: texts.width - (added.visible ? added.width + Theme.spaceTiny : 0)
        }
        CaptionText {
            text: root.article.detail
            width: texts.width
        }
        ArticlePrices {
            article: root.article
            visible: !root.wide && root.article.price !== ""
            width: texts.width - (stock.visible ? stock.width : 0)
        }
    }
    Tag {
        id: added

        anchors.right: root.wide ? side.right : texts.right
        anchors.top: texts.top
        text: "AÑADIDO"
        tone: Theme.accent
        visible: root.article.inCart
    }
    Row {
        id: side

        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spaceLarge
        visible: root.wide

        ArticlePrices {
            id: widePrices

            anchors.verticalCenter: parent.verticalCenter
            article: root.article
            priceSize: Theme.fontTitle
            visible: root.article.price !== ""
            width: widePrices.naturalWidth
        }
        // The labels of a list stand in one column.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            height: wideStock.height
            visible: root.screen.showsStock && root.screen.loggedIn
            width: 9 * Theme.fontCaption

            StockTag {
                id: wideStock

                anchors.right: parent.right
                availability: root.article.availability
                text: root.article.stock
            }
        }
    }
    StockTag {
        id: stock

        anchors.bottom: texts.bottom
        anchors.right: texts.right
        availability: root.article.availability
        text: root.article.stock
        visible: !root.wide && stock.text !== ""
    }
}
