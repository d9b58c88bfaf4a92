pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Ordering
import Vendora.Ui

// The scrolling table of variants, with the editor of the touched cell over it.
Item {
    id: root

    required property VariantsGrid grid
    readonly property int columnCount: root.grid.columnNames.length
    readonly property real nameWidth: (Theme.phone ? 1.75 : 3) * Theme.touchSize
    readonly property real cellWidth: Math.max(Theme.rowHeight, Math.min(2 * Theme.rowHeight, (root.width - 2 * Theme.margin - root.nameWidth) / root.columnCount - Theme.spaceSmall))
    property Item editedCell

    component Name: BodyText {
        font.weight: Font.Medium
        height: Theme.rowHeight
        maximumLineCount: 2
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    Divider {
        width: root.width
    }
    ScrollPane {
        id: pane

        anchors.fill: parent
        contentHeight: table.height
        contentWidth: table.width
        flickableDirection: Flickable.AutoFlickIfNeeded

        Column {
            id: table

            padding: Theme.margin
            spacing: Theme.spaceSmall
            topPadding: 0

            Row {
                leftPadding: root.nameWidth + Theme.spaceSmall
                spacing: Theme.spaceSmall

                Repeater {
                    model: root.grid.columnNames

                    Name {
                        required property string modelData

                        height: Theme.touchSize
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        verticalAlignment: Text.AlignBottom
                        width: root.cellWidth
                    }
                }
            }
            Repeater {
                model: root.grid.rowNames

                Row {
                    id: row

                    required property int index
                    required property string modelData

                    spacing: Theme.spaceSmall

                    Name {
                        text: row.modelData
                        width: root.nameWidth
                    }
                    Repeater {
                        model: root.grid.columnNames

                        VariantCellButton {
                            id: cell

                            required property int index
                            required property string modelData
                            readonly property int number: row.index * root.columnCount + cell.index

                            edited: root.grid.editing && root.editedCell === cell
                            quantity: root.grid.quantities[cell.number]
                            text: cell.modelData + " " + row.modelData
                            width: root.cellWidth

                            onClicked: {
                                root.editedCell = cell;
                                root.grid.edit(cell.number);
                            }
                        }
                    }
                    Name {
                        text: row.modelData
                        visible: root.grid.repeatsRowNames
                        width: root.nameWidth
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.primary, 0.2)
        visible: root.grid.editing

        TouchShield {
            onClicked: root.grid.closeEditor()
        }
        VariantEditor {
            id: editor

            readonly property point cell: root.editedCell ? Qt.point(root.editedCell.parent.x + root.editedCell.x - pane.contentX, root.editedCell.parent.y - pane.contentY) : Qt.point(0, 0)
            readonly property real below: editor.cell.y + Theme.rowHeight + Theme.spaceTiny

            grid: root.grid
            x: Math.max(Theme.spaceSmall, Math.min(root.width - editor.width - Theme.spaceSmall, editor.cell.x + (root.cellWidth - editor.width) / 2))
            y: editor.below + editor.height <= root.height ? editor.below : Math.max(0, editor.cell.y - editor.height - Theme.spaceTiny)
        }
    }
}
