pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Ordering
import Vendora.Ui

// The receipts, or the past documents.
ScreenView {
    id: root

    required property RecordListScreen screen

    TopBar {
        id: bar

        title: root.screen.title
        width: root.width

        onBack: root.screen.goBack()

        IconButton {
            iconName: "images/search-64.png"
            text: "Buscar"

            onClicked: root.screen.search()
        }
        IconButton {
            iconName: "images/calendar.png"
            text: "Fechas"

            onClicked: root.screen.chooseDates()
        }
    }
    ScrollList {
        id: list

        anchors.bottom: filterBar.visible ? filterBar.top : parent.bottom
        anchors.top: bar.bottom
        model: root.screen.rows
        objectName: "records"
        width: root.width

        delegate: RecordListRow {
            id: row

            required property int index

            width: list.width

            onClicked: root.screen.tapRow(row.index, row.mapToItem(null, row.width, 0))
        }
    }
    EmptyState {
        anchors.centerIn: list
        iconName: "images/receipt.png"
        text: root.screen.emptyText
        visible: list.count === 0
    }
    BarButton {
        id: filterBar

        anchors.bottom: parent.bottom
        text: "QUITAR FILTRO"
        visible: root.screen.filterBarShown
        width: root.width

        onClicked: root.screen.removeFilter()
    }
    DatePickerPanel {
        picker: root.screen.picker
    }
}
