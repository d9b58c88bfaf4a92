import QtQuick
import QtQuick.Layouts
import Vendora.Ordering
import Vendora.Ui

ScreenView {
    id: root

    required property PaymentMethodScreen screen

    TopBar {
        id: bar

        title: "Pago del pedido"
        width: root.width

        onBack: root.screen.goBack()
    }
    ScrollPane {
        anchors.bottom: foot.top
        anchors.top: bar.bottom
        contentHeight: form.height + 2 * Theme.spaceLarge
        width: root.width

        // On its side the device has room for the summary beside the choice, but not above it.
        Grid {
            id: form

            readonly property real columnWidth: Math.min(root.width / form.columns, Theme.formWidth)

            anchors.horizontalCenter: parent.horizontalCenter
            columns: root.width > root.height ? 2 : 1
            rowSpacing: Theme.spaceSmall
            y: Theme.spaceLarge

            Item {
                height: card.height
                width: form.columnWidth

                Card {
                    id: card

                    height: summary.height + 2 * Theme.spaceLarge
                    width: form.columnWidth - 2 * Theme.margin
                    x: Theme.margin

                    Column {
                        id: summary

                        anchors.centerIn: parent
                        spacing: Theme.spaceSmall
                        width: card.width - 2 * Theme.spaceLarge

                        TitleText {
                            text: root.screen.amount
                            width: summary.width
                            wrapMode: Text.Wrap
                        }
                        Divider {
                            width: summary.width
                        }
                        CaptionText {
                            text: "Envío a "
                        }
                        BodyText {
                            lineHeight: 1.15
                            text: root.screen.shipTo
                            width: summary.width
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
            Column {
                width: form.columnWidth

                SectionHeader {
                    text: "Seleccione una forma de pago :"
                    width: form.columnWidth
                }
                RadioRow {
                    checked: root.screen.method === PaymentMethodScreen.Card
                    text: "TARJETA"
                    trailingIconName: "images/card.png"
                    width: form.columnWidth

                    onClicked: root.screen.method = PaymentMethodScreen.Card
                }
                RadioRow {
                    checked: root.screen.method === PaymentMethodScreen.CashOnDelivery
                    text: "CONTRAREEMBOLSO"
                    trailingIconName: "images/cash.png"
                    width: form.columnWidth

                    onClicked: root.screen.method = PaymentMethodScreen.CashOnDelivery
                }
                RadioRow {
                    checked: root.screen.method === PaymentMethodScreen.Receipt
                    text: "RECIBO"
                    trailingIconName: "images/receipt.png"
                    visible: root.screen.receiptOffered
                    width: form.columnWidth

                    onClicked: root.screen.method = PaymentMethodScreen.Receipt
                }
                CaptionText {
                    color: Theme.accent
                    padding: Theme.margin
                    text: root.screen.restriction
                    visible: root.screen.restriction !== ""
                    width: form.columnWidth
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    BottomBar {
        id: foot

        anchors.bottom: parent.bottom
        width: root.width

        PrimaryButton {
            Layout.fillWidth: true
            color: Theme.accent
            text: "CONTINUAR"

            onClicked: root.screen.proceed()
        }
    }
}
