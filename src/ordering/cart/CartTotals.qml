import QtQuick
import QtQuick.Layouts
import Vendora.Ordering
import Vendora.Ui

// The delivery address and the figures, which scroll when short of room, over the total and the
// continue button, which always show.
Rectangle {
    id: root

    required property CartScreen cart

    component Figure: KeyValueRow {
        verticalPadding: Theme.phone ? 2 : Theme.spaceTiny
        width: parent.width
    }

    color: Theme.background
    implicitHeight: details.height + foot.height

    Divider {
        width: root.width
    }
    ScrollPane {
        anchors.bottom: foot.top
        contentHeight: details.height
        height: Math.min(details.height, root.height - foot.height)
        width: root.width

        Column {
            id: details

            bottomPadding: Theme.spaceSmall
            width: root.width

            CaptionText {
                bottomPadding: Theme.spaceSmall
                color: Theme.discount
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                leftPadding: Theme.spaceSmall
                rightPadding: Theme.spaceSmall
                text: root.cart.banner
                topPadding: Theme.spaceSmall
                visible: root.cart.banner !== ""
                width: root.width
                wrapMode: Text.Wrap

                Rectangle {
                    anchors.fill: parent
                    color: Theme.wash(Theme.discount)
                    z: -1
                }
            }
            CaptionText {
                bottomPadding: Theme.spaceSmall
                color: Theme.primary
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                leftPadding: Theme.spaceSmall
                objectName: "notice"
                rightPadding: Theme.spaceSmall
                text: root.cart.notice
                topPadding: Theme.spaceSmall
                visible: root.cart.notice !== ""
                width: root.width
                wrapMode: Text.Wrap

                Rectangle {
                    anchors.fill: parent
                    color: Theme.wash(Theme.primary)
                    z: -1
                }
            }
            ListRow {
                iconColor: Theme.primary
                iconName: "images/lorry.png"
                objectName: "delivery"
                text: root.cart.delivery
                trailingIconName: "images/chevron_right.png"
                visible: root.cart.delivery !== ""
                width: root.width

                onClicked: root.cart.editDelivery()
            }
            Item {
                height: Theme.spaceSmall
                width: root.width
            }
            Figure {
                label: "Subtotal"
                value: root.cart.subtotal
            }
            Figure {
                label: "Descuentos"
                value: root.cart.discounts
            }
            Figure {
                label: "Base"
                value: root.cart.base
            }
            Figure {
                label: "Impuestos"
                value: root.cart.taxes
            }
        }
    }
    Column {
        id: foot

        anchors.bottom: parent.bottom
        bottomPadding: Theme.space
        leftPadding: Theme.margin
        spacing: Theme.spaceSmall

        Divider {
            width: sum.width
        }
        RowLayout {
            id: sum

            width: root.width - 2 * Theme.margin

            TitleText {
                text: "TOTAL :"
            }
            HeadlineText {
                Layout.fillWidth: true
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignRight
                minimumPixelSize: Theme.fontBody
                text: root.cart.total
            }
        }
        PrimaryButton {
            color: Theme.accent
            text: root.cart.continueLabel
            visible: root.cart.isCart
            width: sum.width

            onClicked: root.cart.checkOut()
        }
    }
}
