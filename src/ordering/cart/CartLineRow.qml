import QtQuick
import QtQuick.Layouts
import Vendora.Ui

// One line of the cart or of a past document.
Rectangle {
    id: root

    required property url picture
    required property string description
    required property string reference
    required property string unit
    required property string unitPrice
    required property string discount
    required property string amount
    required property string quantity
    required property bool gift
    required property bool shortOfStock
    required property bool editable
    // With room enough, the quantity and the amount stand beside the description.
    readonly property bool wide: root.width > 1.5 * Theme.formWidth
    readonly property color quantityColor: !root.shortOfStock && (root.editable || root.gift) ? Theme.accent : Theme.text

    signal decrease
    signal increase
    signal optionsClicked
    signal pictureClicked

    Accessible.description: root.shortOfStock ? "Sin existencias" : ""
    Accessible.role: Accessible.ListItem
    color: root.shortOfStock ? Qt.alpha(Theme.shortLine, 0.2) : root.gift ? Qt.alpha(Theme.gift, 0.1) : Theme.surface
    implicitHeight: Math.max(thumbnail.height + Theme.space, content.implicitHeight + (root.wide ? Theme.space : Theme.spaceTiny)) + Theme.space

    TapArea {
        id: thumbnail

        color: Theme.surface
        enabled: root.editable
        height: 1.5 * Theme.rowHeight
        padding: Theme.spaceTiny
        radius: Theme.radius
        text: "Ver producto"
        width: thumbnail.height
        x: Theme.space
        y: Theme.space

        contentItem: Picture {
            source: root.picture
        }

        onClicked: root.pictureClicked()
    }
    GridLayout {
        id: content

        anchors.left: thumbnail.right
        anchors.leftMargin: Theme.space
        anchors.right: parent.right
        anchors.rightMargin: root.wide ? options.width + Theme.spaceSmall : Theme.margin
        columnSpacing: Theme.space
        columns: root.wide ? 2 : 1
        rowSpacing: 0
        y: root.wide ? Math.round((root.height - content.height) / 2) : Theme.space

        Column {
            id: texts

            Layout.fillWidth: true
            spacing: 2

            BodyText {
                color: root.gift ? Theme.gift : Theme.text
                font.weight: Font.Medium
                maximumLineCount: 2
                rightPadding: root.editable && !root.wide ? Theme.spaceHuge : 0
                text: root.description
                width: texts.width
                wrapMode: Text.Wrap
            }
            RowLayout {
                spacing: Theme.spaceSmall
                width: texts.width

                CaptionText {
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    maximumLineCount: 2
                    text: root.reference
                    wrapMode: Text.Wrap
                }
                CaptionText {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    text: root.unit
                }
            }
            RowLayout {
                spacing: Theme.spaceTiny
                width: texts.width

                CaptionText {
                    color: Theme.discount
                    font.weight: Font.DemiBold
                    text: root.discount
                    visible: root.discount !== ""
                }
                CaptionText {
                    Layout.fillWidth: true
                    color: Theme.text
                    text: root.unitPrice
                }
            }
        }
        RowLayout {
            Layout.fillWidth: !root.wide
            spacing: Theme.spaceSmall

            QuantityStepper {
                // Its pill, not its touch area, lines up with the texts.
                Layout.leftMargin: -Theme.spaceTiny
                text: root.quantity
                textColor: root.quantityColor
                visible: root.editable

                onDecrease: root.decrease()
                onIncrease: root.increase()
            }
            PriceText {
                Layout.preferredHeight: Theme.iconLarge
                Layout.preferredWidth: 3 * Theme.touchSize - Theme.spaceTiny
                color: root.quantityColor
                horizontalAlignment: root.wide || root.gift ? Text.AlignHCenter : Text.AlignLeft
                rightPadding: Theme.spaceTiny
                text: root.quantity
                verticalAlignment: Text.AlignVCenter
                visible: !root.editable
            }
            PriceText {
                Layout.fillWidth: true
                Layout.preferredWidth: 2.5 * Theme.touchSize
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignRight
                minimumPixelSize: Theme.fontTiny
                text: root.amount
            }
        }
    }
    IconButton {
        id: options

        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceTiny
        iconColor: Theme.textSecondary
        iconName: "images/more.png"
        text: "Opciones"
        visible: root.editable
        y: root.wide ? Math.round((root.height - options.height) / 2) : 0

        onClicked: root.optionsClicked()
    }
    Divider {
        anchors.bottom: parent.bottom
        width: root.width
    }
}
