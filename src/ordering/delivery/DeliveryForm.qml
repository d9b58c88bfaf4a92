pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendora.Ordering
import Vendora.Ui

// The title, the rows and the confirm button that both forms of the delivery overlay show.
ColumnLayout {
    id: root

    required property DeliveryOverlay screen
    // Whether the buttons act as soon as they are touched.
    property bool eager: false
    readonly property int remarks: root.screen.labels.length - 1

    // A phone's keyboard covers the lower rows.
    function raise(row: Item) {
        if (Theme.phone && pane.contentHeight > pane.height) {
            pane.contentY = Math.min(row.y, pane.contentHeight - pane.height);
        }
    }

    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.barHeight
        color: Theme.accentSoft

        TitleText {
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.right: addresses.visible ? addresses.left : parent.right
            anchors.verticalCenter: parent.verticalCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontCaption
            text: "Datos de entrega"
        }
        TextButton {
            id: addresses

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.fontCaption
            horizontalPadding: Theme.space
            text: "Ver Direcciones"
            textColor: Theme.accent
            visible: root.screen.offersAddresses

            onClicked: root.eager || root.screen.chooseAddress()
            onPressed: root.eager && root.screen.chooseAddress()
        }
    }
    ScrollPane {
        id: pane

        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredHeight: pane.contentHeight
        contentHeight: rows.height

        MouseArea {
            anchors.fill: parent

            onPressed: root.forceActiveFocus()
        }
        Column {
            id: rows

            bottomPadding: Theme.space
            spacing: root.screen.addressEditable ? Theme.spaceSmall : 0
            width: pane.width

            KeyValueRow {
                label: "Fecha entrega"
                value: root.screen.date
                verticalPadding: Theme.space
                visible: root.screen.date !== "" && !root.screen.dateEditable
                width: rows.width
            }
            ListRow {
                text: "Fecha entrega"
                trailingIconName: "images/calendar.png"
                trailingIconColor: Theme.accent
                value: root.screen.date
                visible: root.screen.dateEditable
                width: rows.width

                onClicked: {
                    root.forceActiveFocus();
                    root.screen.pickDate();
                }
            }
            Repeater {
                model: root.screen.addressEditable ? root.remarks : 0

                LineField {
                    id: field

                    required property int index

                    inputMethodHints: Theme.android ? Qt.ImhNone : Qt.ImhNoPredictiveText
                    label: root.screen.labels[field.index]
                    maximumBytes: root.screen.limit(field.index)
                    text: root.screen.value(field.index)
                    width: rows.width - 2 * Theme.margin
                    x: Theme.margin

                    onActiveFocusChanged: field.activeFocus && root.raise(field)
                    onTextEdited: root.screen.edit(field.index, field.text)
                }
            }
            Repeater {
                model: root.screen.addressEditable ? 0 : root.remarks + (root.screen.remarksEditable ? 0 : 1)

                KeyValueRow {
                    id: fact

                    required property int index

                    label: root.screen.labels[fact.index]
                    value: root.screen.value(fact.index)
                    verticalPadding: Theme.space
                    width: rows.width
                }
            }
            MultiLineField {
                id: notes

                inputMethodHints: Theme.android ? Qt.ImhNone : Qt.ImhNoPredictiveText
                label: root.screen.labels[root.remarks]
                maximumBytes: root.screen.limit(root.remarks)
                text: root.screen.value(root.remarks)
                visible: root.screen.remarksEditable
                width: rows.width - 2 * Theme.margin
                x: Theme.margin

                onActiveFocusChanged: notes.activeFocus && root.raise(notes)
                onTextChanged: notes.activeFocus && root.screen.edit(root.remarks, notes.text)
            }
        }
    }
    BottomBar {
        Layout.fillWidth: true

        PrimaryButton {
            function confirm() {
                root.forceActiveFocus();
                root.screen.confirm();
            }

            Layout.fillWidth: true
            color: Theme.accent
            text: "REALIZAR PEDIDO"

            onClicked: root.eager || confirm()
            onPressed: root.eager && confirm()
        }
    }
}
