import QtQuick
import QtQuick.Layouts
import Vendora.Shell
import Vendora.Ui

// The titled panel of a list: as tall as its children need and the window allows.
Panel {
    id: root

    required property ChooserOverlay screen
    required property ChoiceModel choices
    default property alias content: body.data
    property alias actions: actionRow.data
    readonly property real belowBar: Math.min(Theme.barHeight + Theme.spaceSmall, root.parent.height - root.height - Theme.margin)

    anchors.horizontalCenter: parent.horizontalCenter
    height: Math.min(body.y + body.implicitHeight + Theme.space, root.parent.height - 2 * Theme.margin)
    visible: root.choices !== null
    width: Math.min(root.parent.width - 2 * Theme.margin, Theme.formWidth)
    y: root.screen.form === ChooserOverlay.CentredList ? Math.round((root.parent.height - root.height) / 2) : root.belowBar

    data: [
        RowLayout {
            id: header

            height: Theme.rowHeight + Theme.spaceSmall
            spacing: 0
            width: root.width - header.x - Theme.spaceTiny
            x: Theme.margin

            TitleText {
                Accessible.name: root.screen.title
                Accessible.role: Accessible.Heading
                Layout.fillWidth: true
                text: root.screen.title
            }
            Row {
                id: actionRow
            }
            IconButton {
                iconName: "images/close.png"
                text: "Cerrar"

                onClicked: root.screen.dismiss()
            }
        },
        Divider {
            anchors.bottom: header.bottom
            width: root.width
        },
        ColumnLayout {
            id: body

            height: root.height - body.y - Theme.space
            spacing: 0
            width: root.width
            y: header.height
        }
    ]
}
