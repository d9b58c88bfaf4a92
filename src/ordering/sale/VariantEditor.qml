pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendora.Ordering
import Vendora.Ui

// The box that edits one cell of the variants table.
Panel {
    id: root

    required property VariantsGrid grid

    border.color: Theme.outline
    implicitHeight: content.implicitHeight + 2 * Theme.spaceSmall
    implicitWidth: 5.5 * Theme.touchSize

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: Theme.spaceSmall
        spacing: Theme.spaceSmall

        SaleStepper {
            text: root.grid.editedQuantity

            onDecrease: root.grid.decrease()
            onIncrease: root.grid.increase()
        }
        Divider {
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.spaceTiny

            Repeater {
                model: root.grid.quickKeys

                SecondaryButton {
                    required property int index
                    required property string modelData

                    Layout.fillWidth: true
                    color: Theme.accentSoft
                    horizontalPadding: 0
                    implicitWidth: Theme.touchSize
                    text: modelData
                    textColor: Theme.accent

                    onClicked: root.grid.pressQuickKey(index)
                }
            }
        }
    }
}
