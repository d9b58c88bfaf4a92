pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendora.Ordering
import Vendora.Ui

// The units of measure, the quantity with its price, and the keypad.
ColumnLayout {
    id: root

    required property SaleOverlay sale

    spacing: Theme.space

    RowLayout {
        spacing: Theme.space

        ScrollList {
            id: units

            Layout.fillWidth: true
            Layout.maximumWidth: Theme.dialogWidth
            // Half a row tells that there are more.
            Layout.preferredHeight: Math.min(units.count, 3.5) * Theme.touchSize
            Layout.preferredWidth: 3 * Theme.touchSize
            interactive: units.contentHeight > units.height
            model: root.sale.units
            visible: units.count > 0

            delegate: RadioRow {
                required property int index
                required property string modelData

                checked: index === root.sale.currentUnit
                dividerVisible: false
                height: Theme.touchSize
                horizontalPadding: 0
                text: modelData
                width: units.width

                onClicked: root.sale.pickUnit(index)
            }
        }
        ColumnLayout {
            spacing: 0

            SaleStepper {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 5 * Theme.touchSize
                text: root.sale.quantity

                onDecrease: root.sale.decrease()
                onIncrease: root.sale.increase()
            }
            PriceText {
                Layout.fillWidth: true
                Layout.preferredWidth: 4 * Theme.touchSize
                horizontalAlignment: Text.AlignHCenter
                text: root.sale.price
            }
        }
    }
    GridLayout {
        id: keypad

        // Two rows where eleven keys in one would be narrower than a finger.
        readonly property bool folded: root.width < 11 * (Theme.touchSize + keypad.columnSpacing)

        columnSpacing: Theme.spaceSmall
        columns: keypad.folded ? 6 : 11
        rowSpacing: Theme.spaceSmall

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]

            KeypadKey {
                required property string modelData

                Layout.fillWidth: true
                Layout.preferredHeight: Theme.rowHeight
                implicitWidth: Theme.touchSize
                radius: Theme.radius
                text: modelData

                onClicked: root.sale.typeDigit(modelData)
            }
        }
        KeypadKey {
            Layout.columnSpan: keypad.folded ? 2 : 1
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.rowHeight
            implicitWidth: Theme.touchSize
            kind: KeypadKey.Clear
            radius: Theme.radius
            text: "C"

            onClicked: root.sale.clear()
        }
    }
}
