pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Ui

// A message with its buttons, over a scrim that fills the parent and takes every touch.
Rectangle {
    id: root

    property string title
    property string message
    property var buttons: []
    readonly property bool sideBySide: root.buttons.length === 2 && root.buttons.every(label => label.length < 15)

    signal answered(int index)

    anchors.fill: parent
    color: Theme.scrim

    TouchShield {
    }
    Panel {
        Accessible.description: root.message
        Accessible.name: root.title
        Accessible.role: Accessible.AlertMessage
        anchors.centerIn: parent
        height: pane.height + answers.height + 2 * Theme.spaceHuge + Theme.spaceLarge
        width: Math.min(Theme.dialogWidth, root.width - 2 * Theme.margin)

        ScrollPane {
            id: pane

            anchors.left: parent.left
            anchors.margins: Theme.spaceHuge
            anchors.right: parent.right
            anchors.top: parent.top
            contentHeight: texts.height
            height: Math.min(texts.height, root.height - answers.height - 5 * Theme.spaceHuge)

            Column {
                id: texts

                spacing: Theme.spaceSmall

                TitleText {
                    horizontalAlignment: Text.AlignHCenter
                    text: root.title
                    visible: root.title !== ""
                    width: pane.width
                    wrapMode: Text.Wrap
                }
                BodyText {
                    color: Theme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 1.15
                    text: root.message
                    visible: root.message !== ""
                    width: pane.width
                    wrapMode: Text.Wrap
                }
            }
        }
        Grid {
            id: answers

            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.margins: Theme.spaceLarge
            anchors.right: parent.right
            columns: root.sideBySide ? 2 : 1
            spacing: Theme.spaceSmall

            Repeater {
                model: root.buttons

                // The buttons look alike: their order does not tell which answer is the safe one.
                SecondaryButton {
                    id: button

                    required property int index
                    required property string modelData

                    horizontalPadding: Theme.spaceSmall
                    text: button.modelData
                    width: root.sideBySide ? (answers.width - answers.spacing) / 2 : answers.width

                    onClicked: root.answered(button.index)
                }
            }
        }
    }
}
