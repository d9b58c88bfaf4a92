import QtQuick
import Vendora.Shell
import Vendora.Ui

Rectangle {
    id: root

    required property HomeScreen screen
    // The buttons that the tour points at, in its order.
    readonly property list<IconButton> tourStops: [searchButton, usualButton, favouritesButton, cartButton, menuButton]

    color: Theme.surface
    implicitHeight: Theme.barHeight

    Row {
        id: shortcuts

        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.phone ? Theme.spaceTiny : Theme.space
        x: Theme.margin - (Theme.touchSize - Theme.iconSize) / 2

        IconButton {
            id: searchButton

            iconName: "images/search-64.png"
            text: "Buscar"

            onClicked: root.screen.search()
        }
        IconButton {
            id: usualButton

            iconName: "images/Product-64.png"
            text: "Productos habituales"

            onClicked: root.screen.showUsualProducts()
        }
        IconButton {
            id: favouritesButton

            iconName: "images/hearts-64.png"
            text: "Favoritos"

            onClicked: root.screen.showFavourites()
        }
        IconButton {
            id: cartButton

            count: root.screen.cartCount
            iconName: "images/bag.png"
            text: "Cesta"

            onClicked: root.screen.showCart()
        }
        IconButton {
            iconName: "images/documents.png"
            text: "Documentos comerciales"
            visible: root.screen.hasDocuments

            onClicked: root.screen.showDocuments()
        }
    }
    TitleText {
        id: brand

        anchors.centerIn: parent
        color: Theme.primary
        text: root.screen.company
        visible: brand.x > shortcuts.x + shortcuts.width + Theme.space
    }
    IconButton {
        id: menuButton

        anchors.right: parent.right
        anchors.rightMargin: shortcuts.x
        anchors.verticalCenter: parent.verticalCenter
        iconName: "images/user.png"
        text: "Menú"

        onClicked: root.screen.showSideMenu()
    }
    Divider {
        anchors.bottom: parent.bottom
        width: root.width
    }
    TouchShield {
        visible: root.screen.firstRun.running
    }
}
