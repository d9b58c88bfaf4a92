pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vendora.Shell
import Vendora.Ui

// Records to pick from, in one column or, under their headings, in two.
ChooserSheet {
    id: root

    readonly property bool table: root.screen.form === ChooserOverlay.Table
    readonly property real secondColumnWidth: Math.round(root.width * 0.4)

    SectionHeader {
        Layout.fillWidth: true
        text: root.screen.firstHeading
        visible: root.table && list.count > 0

        BodyText {
            color: Theme.primary
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignRight
            rightPadding: Theme.margin - Theme.spaceTiny
            text: root.screen.secondHeading
            width: root.secondColumnWidth
        }
    }
    ScrollList {
        id: list

        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(1, list.contentHeight)
        boundsBehavior: Flickable.StopAtBounds
        model: root.choices

        delegate: ListRow {
            id: row

            required property int index
            required property string label
            required property string secondColumn
            required property string symbol

            dividerVisible: false
            iconName: row.symbol
            maximumLineCount: 3
            text: row.label
            value: row.secondColumn
            width: list.width

            onClicked: root.screen.choose(row.index)
        }
    }
    EmptyState {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: Theme.spaceHuge
        Layout.preferredWidth: root.width - 2 * Theme.spaceHuge
        text: "No hay datos"
        visible: list.count === 0
    }
}
