import QtQuick
import QtQuick.Layouts
import Vendora.Catalogue
import Vendora.Ui

// Upright, the picture scrolls away above the details; on its side, it stays beside them.
ScreenView {
    id: root

    required property ProductScreen screen
    readonly property productSheet sheet: root.screen.sheet
    readonly property bool wide: root.width > root.height
    readonly property int pictureSize: root.wide ? Math.min(root.width / 2, root.height - bar.height) : Math.min(root.width, 0.52 * root.height)

    onWideChanged: pane.contentY = 0

    TopBar {
        id: bar

        title: root.sheet.saleText
        width: root.width

        onBack: root.screen.goBack()

        IconButton {
            iconName: "images/menu_2-64.png"
            text: "Opciones"
            visible: root.screen.shareable

            onClicked: root.screen.showOptions()
        }
    }
    ProductPicture {
        height: root.pictureSize
        parent: root.wide ? bar.parent : pane.contentItem
        screen: root.screen
        width: root.pictureSize
        x: root.wide ? 0 : (root.width - root.pictureSize) / 2
        y: root.wide ? bar.height : 0
    }
    ScrollPane {
        id: pane

        anchors.bottom: actions.top
        anchors.right: parent.right
        anchors.top: bar.bottom
        contentHeight: details.y + details.height
        width: root.width - (root.wide ? root.pictureSize : 0)

        Column {
            id: details

            readonly property real textWidth: details.width - 2 * Theme.margin

            bottomPadding: Theme.spaceLarge
            spacing: Theme.spaceLarge
            topPadding: root.wide ? Theme.margin : Theme.spaceTiny
            width: pane.width
            y: root.wide ? 0 : root.pictureSize

            ProductSummary {
                screen: root.screen
                width: details.textWidth
                x: Theme.margin
            }
            Divider {
                width: details.textWidth
                x: Theme.margin
            }
            Column {
                spacing: Theme.spaceSmall
                x: Theme.margin

                TitleText {
                    font.pixelSize: Theme.fontSubtitle
                    text: "Características"
                }
                BodyText {
                    color: Theme.textSecondary
                    lineHeight: 1.2
                    text: root.sheet.text
                    width: details.textWidth
                    wrapMode: Text.Wrap
                }
            }
            MediaStrip {
                screen: root.screen
                width: details.width
            }
        }
    }
    BottomBar {
        id: actions

        anchors.bottom: parent.bottom
        anchors.left: pane.left
        anchors.right: parent.right

        IconButton {
            color: Theme.fill
            iconName: "images/Euro Price Tag-96.png"
            text: "Precios por cantidad"
            visible: root.sheet.tiered

            onClicked: root.screen.showTiers()
        }
        IconButton {
            color: root.sheet.favourites === "" ? Theme.fill : Theme.accentSoft
            iconColor: root.sheet.favourites === "" ? Theme.icon : Theme.accent
            iconName: root.sheet.favourites === "" ? "images/Hearts-96.png" : "images/heart_filled.png"
            text: "Favoritos"

            onClicked: root.screen.chooseFavourites()
        }
        PrimaryButton {
            Layout.fillWidth: true
            color: Theme.accent
            iconName: "images/bag_add.png"
            text: "Añadir al carrito"
            visible: root.sheet.sellable

            onClicked: root.screen.addToCart()
        }
    }
}
