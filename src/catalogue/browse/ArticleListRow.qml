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
        anchors.right: parent.right
        anchors.rightMargin: Theme.space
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
            visible: root.article.price !== ""
            width: texts.width - (stock.visible ? stock.width : 0)
        }
    }
    Tag {
        id: added

        anchors.right: texts.right
        anchors.top: texts.top
        text: "AÑADIDO"
        tone: Theme.accent
        visible: root.article.inCart
    }
    StockTag {
        id: stock

        anchors.bottom: texts.bottom
        anchors.right: texts.right
        availability: root.article.availability
        text: root.article.stock
    }
}
