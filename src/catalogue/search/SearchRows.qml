pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// The search panel's entries as a list, in which one category at a time is expanded.
ScrollList {
    id: root

    required property SearchOverlay screen

    model: root.screen.tiled ? null : root.screen.entries

    delegate: ListRow {
        id: row

        required property int index
        required property int kind
        required property string label
        readonly property bool nested: row.kind === SearchEntryModel.Subcategory

        leftPadding: Theme.margin + (row.nested ? Theme.spaceLarge : 0)
        maximumLineCount: 1
        rightPadding: Theme.spaceTiny
        selected: row.kind === SearchEntryModel.Expanded
        text: row.label
        textColor: row.nested ? Theme.textSecondary : Theme.text
        width: root.width

        trailing: IconButton {
            iconColor: Theme.accent
            iconName: "images/Circled Chevron Right-64.png"
            text: "Filtrar"
            visible: row.selected

            onClicked: root.screen.applyCurrent()
        }

        onClicked: root.screen.activate(row.index)
    }

    Connections {
        function onFilled(topRow: int) {
            root.positionViewAtIndex(topRow, ListView.Beginning);
        }

        target: root.screen // qmllint disable type
    }
}
