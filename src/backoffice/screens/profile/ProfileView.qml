pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Backoffice
import Vendora.Ui

ScreenView {
    id: root

    required property ProfileScreen screen

    TopBar {
        id: bar

        title: "Mi perfil "
        width: root.width

        onBack: root.screen.back()

        IconButton {
            iconName: "images/menu_2-64.png"
            text: "Opciones"
            visible: root.screen.hasOptions

            onClicked: root.screen.showOptions()
        }
    }
    ScrollList {
        anchors.bottom: parent.bottom
        anchors.top: bar.bottom
        model: root.screen.rows
        width: root.width

        delegate: Column {
            id: row

            required property string label
            required property string value
            required property int kind

            // On a wide screen a value stays within sight of its label.
            leftPadding: Math.max(0, root.width - 1.5 * Theme.formWidth) / 2

            SectionHeader {
                height: Theme.rowHeight
                text: row.label
                visible: row.kind !== ProfileRows.Data
                width: values.width

                IconButton {
                    iconName: "images/search-64.png"
                    text: "Direcciones de entrega"
                    visible: row.kind === ProfileRows.DeliveryHeading

                    onClicked: root.screen.showAddresses()
                }
            }
            KeyValueRow {
                id: values

                dividerVisible: true
                label: row.label
                value: row.value
                verticalPadding: Theme.space
                visible: row.kind === ProfileRows.Data
                width: root.width - 2 * row.leftPadding
            }
        }
    }
}
