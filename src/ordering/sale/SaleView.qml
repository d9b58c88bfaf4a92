pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendora.Ordering
import Vendora.Ui

OverlayView {
    id: root

    required property SaleOverlay screen
    readonly property bool gridMode: root.screen.grid !== null

    onBackdropTapped: root.screen.dismiss()

    Panel {
        id: panel

        anchors.bottom: parent.bottom
        // Its lower corners lie beyond the window.
        anchors.bottomMargin: -panel.radius
        anchors.horizontalCenter: parent.horizontalCenter
        height: panel.radius + (root.gridMode ? 0.8 * root.height : content.implicitHeight + Theme.space + Theme.margin)
        width: Math.min(root.width, 1.5 * Theme.formWidth)

        ColumnLayout {
            id: content

            anchors.bottomMargin: panel.radius + (root.gridMode ? 0 : Theme.margin)
            anchors.fill: parent
            anchors.topMargin: Theme.space
            spacing: Theme.space

            RowLayout {
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                spacing: Theme.space

                ColumnLayout {
                    spacing: 0

                    TitleText {
                        Layout.fillWidth: true
                        text: "Añade al carrito"
                    }
                    PriceText {
                        Layout.fillWidth: true
                        text: root.screen.price
                        visible: root.gridMode
                    }
                    BodyText {
                        Layout.fillWidth: true
                        color: Theme.gift
                        font.weight: Font.DemiBold
                        text: root.screen.gift
                        visible: root.screen.gift !== ""
                    }
                }
                IconButton {
                    color: Theme.accent
                    iconColor: Theme.textOnColor
                    iconName: "images/bag_add.png"
                    implicitHeight: Theme.rowHeight
                    implicitWidth: 2 * Theme.touchSize
                    text: "Añadir al carrito"

                    onClicked: root.screen.add()
                }
            }
            SaleQuantityPane {
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                sale: root.screen
                visible: !root.gridMode
            }
            Repeater {
                model: root.gridMode ? 1 : 0

                VariantsPane {
                    Layout.fillHeight: true
                    Layout.fillWidth: true
                    grid: root.screen.grid
                }
            }
        }
    }
}
