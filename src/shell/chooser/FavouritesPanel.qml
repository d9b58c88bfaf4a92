pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendora.Shell
import Vendora.Ui

// The favourites lists, with the means to add and delete them.
ChooserSheet {
    id: root

    property bool editing: false
    property bool adding: false
    // The row whose "Eliminar" shows, if any.
    property SwipeRow slidRow: null

    function setAdding(adding: bool) {
        root.editing = false;
        root.adding = adding;
        nameField.clear();
        nameField.focus = adding;
        if (adding) {
            nameField.forceActiveFocus();
            scrollToEnd.restart();
        }
    }
    function confirmName() {
        if (root.screen.createList(nameField.displayText)) {
            root.setAdding(false);
        }
    }
    function followSlide(row: SwipeRow) {
        if (row.opened && root.slidRow) {
            row.close();
            root.slidRow.close();
        } else if (row.opened) {
            root.slidRow = row;
        } else if (row === root.slidRow) {
            root.slidRow = null;
        }
    }

    actions: TextButton {
        text: root.editing ? "CANCELAR" : "EDITAR"

        onClicked: root.editing = !root.editing
    }

    ScrollList {
        id: list

        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(1, list.contentHeight)
        interactive: root.slidRow === null
        model: root.choices

        delegate: FavouritesRow {
            id: row

            required property int index

            editing: root.editing
            width: list.width

            onClicked: root.slidRow ? root.slidRow.close() : root.screen.choose(row.index)
            onDeleteRequested: {
                root.slidRow?.close();
                root.screen.deleteList(row.index);
            }
            onOpenedChanged: Qt.callLater(root.followSlide, row) // qmllint disable type
        }

        NumberAnimation {
            id: scrollToEnd

            duration: 800
            easing.type: Easing.OutCubic
            property: "contentY"
            target: list
            to: list.originY + Math.max(0, list.contentHeight - list.height)
        }
    }
    EmptyState {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: Theme.spaceLarge
        Layout.preferredWidth: root.width - 2 * Theme.spaceLarge
        iconName: "images/hearts-64.png"
        text: "Todavía no hay listas"
        visible: list.count === 0 && !root.adding
    }
    RowLayout {
        Layout.fillHeight: false
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.spaceSmall
        Layout.topMargin: Theme.space
        visible: root.adding

        LineField {
            id: nameField

            Layout.fillWidth: true
            inputMethodHints: Qt.ImhNoPredictiveText
            placeholderText: "Nombre de la lista"

            onAccepted: root.confirmName()
        }
        IconButton {
            iconColor: Theme.success
            iconName: "images/Ok-64.png"
            text: "Crear lista"

            onClicked: root.confirmName()
        }
    }
    SecondaryButton {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.topMargin: Theme.space
        text: root.adding ? "CANCELAR" : "AÑADIR LISTA"

        onClicked: root.setAdding(!root.adding)
    }
}
