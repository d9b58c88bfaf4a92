import QtQuick
import Vendora.Catalogue
import Vendora.Ui

ScreenView {
    id: root

    required property CatalogueScreen screen

    TopBar {
        id: bar

        width: root.width

        onBack: root.screen.goBack()

        IconButton {
            iconName: "images/search-64.png"
            text: "Buscar"

            onClicked: root.screen.search()
        }
        IconButton {
            iconName: "images/Product-64.png"
            text: "Productos habituales"

            onClicked: root.screen.showUsualProducts()
        }
        IconButton {
            iconName: "images/hearts-64.png"
            text: "Favoritos"

            onClicked: root.screen.chooseFavourites()
        }
        IconButton {
            count: root.screen.cartLines
            iconName: "images/bag.png"
            text: "Cesta"

            onClicked: root.screen.openCart()
        }
        IconButton {
            iconName: "images/menu_2-64.png"
            text: "Opciones"

            onClicked: root.screen.chooseLayout()
        }
    }
    ArticleGrid {
        id: articles

        anchors.bottom: filterBar.visible ? filterBar.top : parent.bottom
        anchors.top: bar.bottom
        objectName: "articles"
        pageHeight: root.height
        screen: root.screen
        width: root.width
    }
    EmptyState {
        anchors.centerIn: articles
        iconName: "images/search-64.png"
        text: "No hay productos"
        visible: articles.count === 0
    }
    BarButton {
        id: filterBar

        anchors.bottom: parent.bottom
        text: "QUITAR FILTRO"
        visible: root.screen.filterBarShown
        width: root.width

        onClicked: root.screen.removeFilter()
    }
}
