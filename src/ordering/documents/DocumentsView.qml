pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Ordering
import Vendora.Ui

ScreenView {
    id: root

    required property DocumentsScreen screen

    TopBar {
        id: bar

        title: "Documentos comerciales"
        width: root.width

        onBack: root.screen.goBack()
    }
    ScrollList {
        id: list

        anchors.bottom: parent.bottom
        anchors.top: bar.bottom
        model: root.screen.titles
        // A row acts as it is pressed, which a finger that only scrolls must not do.
        pressDelay: Theme.durationShort
        width: root.width

        delegate: ListRow {
            id: row

            required property int index
            required property string modelData

            iconColor: Theme.accent
            iconName: "images/pdf.png"
            text: row.modelData
            trailingIconName: "images/download.png"
            width: list.width

            onPressed: root.screen.open(row.index)
        }
    }
    EmptyState {
        anchors.centerIn: list
        iconName: "images/documents.png"
        text: "No hay documentos"
        visible: list.count === 0
    }
    Panel {
        anchors.centerIn: parent
        border.color: Theme.outline
        height: download.height + 2 * Theme.spaceHuge
        visible: root.screen.downloading
        width: Theme.dialogWidth - 2 * Theme.spaceHuge

        Column {
            id: download

            anchors.centerIn: parent
            spacing: Theme.spaceLarge
            width: parent.width - 2 * Theme.spaceHuge

            BodyText {
                horizontalAlignment: Text.AlignHCenter
                text: "Descargando fichero..."
                width: download.width
            }
            ProgressLine {
                value: root.screen.progress
                width: download.width
            }
        }
    }
}
