import QtQuick
import QtQuick.Layouts
import Vendora.Catalogue
import Vendora.Ui

// What the article is, what it costs and whether it is in stock.
Column {
    id: root

    required property ProductScreen screen
    readonly property productSheet sheet: root.screen.sheet

    spacing: Theme.spaceTiny

    TitleText {
        text: root.sheet.description
        width: root.width
        wrapMode: Text.Wrap
    }
    CaptionText {
        text: root.sheet.reference
        width: root.width
    }
    CaptionText {
        text: root.sheet.note
        visible: root.sheet.note !== ""
        width: root.width
        wrapMode: Text.Wrap
    }
    CaptionText {
        color: Theme.accent
        text: root.sheet.favourites
        visible: root.sheet.favourites !== ""
        width: root.width
        wrapMode: Text.Wrap
    }
    RowLayout {
        spacing: Theme.spaceSmall
        visible: root.sheet.price !== "" || root.sheet.stock !== ""
        width: root.width

        Column {
            id: prices

            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceTiny

            Row {
                spacing: Theme.spaceSmall
                visible: root.sheet.discount !== ""

                BodyText {
                    color: Theme.discount
                    font.weight: Font.DemiBold
                    text: root.sheet.discount
                }
                PriceText {
                    font.pixelSize: Theme.fontBody
                    struck: true
                    text: root.sheet.gross
                }
            }
            HeadlineText {
                color: Theme.price
                text: root.sheet.price
                width: prices.width
                wrapMode: Text.Wrap
            }
            BodyText {
                color: Theme.textSecondary
                text: root.sheet.unitPrice
                visible: root.sheet.unitPrice !== ""
                width: prices.width
            }
        }
        TapArea {
            id: stock

            background: null
            implicitWidth: label.implicitWidth
            text: root.sheet.stock
            visible: root.sheet.stock !== ""

            onClicked: root.screen.refreshStock()

            StockTag {
                id: label

                anchors.centerIn: parent
                availability: root.sheet.availability
                filled: stock.down
                text: root.sheet.stock
            }
        }
    }
}
