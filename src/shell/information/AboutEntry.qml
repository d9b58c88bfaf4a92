import QtQuick
import Vendora.Ui

ListRow {
    id: root

    dividerVisible: false
    iconColor: root.selected ? Theme.accent : Theme.textSecondary
    implicitHeight: Theme.rowHeight
}
