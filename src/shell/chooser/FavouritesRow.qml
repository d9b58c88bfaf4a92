import QtQuick
import QtQuick.Layouts
import Vendora.Ui

// One favourites list. A slide to the left, or edit mode, offers to delete it.
SwipeRow {
    id: root

    required property string label
    required property bool marked
    property bool editing: false

    signal deleteRequested

    text: root.label

    actions: PrimaryButton {
        color: Theme.danger
        height: root.height
        radius: 0
        text: "Eliminar"

        onClicked: root.deleteRequested()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: root.editing ? Theme.spaceTiny : Theme.margin
        spacing: Theme.space

        Icon {
            color: root.marked ? Theme.accent : Theme.textSecondary
            name: root.marked ? "images/heart_filled.png" : "images/hearts-64.png"
        }
        BodyText {
            Layout.fillWidth: true
            text: root.label
        }
        Icon {
            color: Theme.accent
            name: "images/checkmark-96.png"
            objectName: "holdsArticle"
            visible: root.marked
        }
        IconButton {
            iconColor: Theme.danger
            iconName: "images/MinusColor-96.png"
            text: "Eliminar lista"
            visible: root.editing

            onClicked: root.deleteRequested()
        }
    }
}
