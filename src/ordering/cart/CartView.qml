pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Ordering
import Vendora.Ui

ScreenView {
    id: root

    required property CartScreen screen
    readonly property bool sideBySide: root.width > root.height

    TopBar {
        id: bar

        title: root.screen.title
        width: root.width

        onBack: root.screen.goBack()

        IconButton {
            iconName: "images/voucher.png"
            text: "Vale de descuento"
            visible: root.screen.offersVouchers

            onClicked: root.screen.enterVoucher()
        }
        IconButton {
            iconName: "images/search-64.png"
            text: "Buscar"
            visible: root.screen.isCart

            onClicked: root.screen.search()
        }
        IconButton {
            iconName: "images/hearts-64.png"
            text: "Favoritos"
            visible: root.screen.isCart

            onClicked: root.screen.browseFavourites()
        }
        IconButton {
            iconName: "images/trash.png"
            text: "Vaciar cesta"
            visible: root.screen.isCart

            onClicked: root.screen.empty()
        }
    }
    ScrollList {
        id: list

        height: (root.sideBySide ? root.height : totals.y) - bar.height
        model: root.screen.rows
        width: root.sideBySide ? totals.x : root.width
        y: bar.height

        delegate: CartLineRow {
            id: line

            required property int index

            width: list.width

            onDecrease: root.screen.decrease(line.index)
            onIncrease: root.screen.increase(line.index)
            onOptionsClicked: root.screen.openLineOptions(line.index, line.mapToItem(null, line.width, 0))
            onPictureClicked: root.screen.openProduct(line.index)
        }
    }
    EmptyState {
        anchors.centerIn: list
        iconName: root.screen.isCart ? "images/bag.png" : "images/document.png"
        text: root.screen.isCart ? "Su cesta está vacía" : "Este documento no tiene líneas"
        visible: list.count === 0
    }
    CartTotals {
        id: totals

        anchors.bottom: parent.bottom
        anchors.right: parent.right
        cart: root.screen
        height: root.sideBySide ? root.height - bar.height : totals.implicitHeight
        width: root.sideBySide ? Math.round(0.4 * root.width) : root.width
    }
    TouchShield {
        visible: root.screen.locked
        z: bar.z + 1
    }
}
