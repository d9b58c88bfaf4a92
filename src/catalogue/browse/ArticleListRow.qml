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
    // The corner with the "AÑADIDO" mark opens nothing; a wide row has the mark above its stock.
    readonly property bool pressedInCorner: root.screen.loggedIn && (root.wide ? wideAdded.visible && root.pressX > side.x + labels.x + labels.width - wideAdded.width - Theme.spaceSmall && root.pressY < side.y + labels.y + wideAdded.height + Theme.spaceTiny : root.pressX > root.width - Theme.touchSize && root.pressY < Theme.spaceHuge)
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
            id: name

            article: root.article
            width: texts.width - (added.visible ? added.width + Theme.spaceTiny : 0)
        }
        // The unit note wraps rather than losing its price, unless a phone's row lacks the room.
        CaptionText {
            maximumLineCount: root.wide || name.lineCount < 2 ? 2 : 1
            text: root.article.detail
            width: texts.width
            wrapMode: Text.Wrap
        }
        ArticlePrices {
            article: root.article
            visible: !root.wide && root.article.price !== ""
            width: texts.width - (stock.visible ? stock.width : 0)
        }
    }
    Tag {
        id: added

        anchors.right: texts.right
        anchors.top: texts.top
        text: "AÑADIDO"
        tone: Theme.accent
        visible: !root.wide && root.article.inCart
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
        // The labels of a list stand in one column, the mark of the cart above the stock.
        Column {
            id: labels

            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceTiny
            visible: root.screen.loggedIn && (root.screen.showsStock || root.article.inCart)
            width: 9 * Theme.fontCaption

            Tag {
                id: wideAdded

                anchors.right: parent.right
                text: "AÑADIDO"
                tone: Theme.accent
                visible: root.article.inCart
            }
            StockTag {
                id: wideStock

                anchors.right: parent.right
                availability: root.article.availability
                text: root.article.stock
                visible: root.screen.showsStock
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
