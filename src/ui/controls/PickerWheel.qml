pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vendora.Ui

// A wheel that picks one of the texts of its `model`; the choice is `currentIndex`.
T.Tumbler {
    id: root

    readonly property real rowHeight: root.availableHeight / root.visibleItemCount

    implicitHeight: root.visibleItemCount * 40
    implicitWidth: 96
    visibleItemCount: 5
    wrap: false

    background: Item {
        Rectangle {
            anchors.centerIn: parent
            color: Theme.primarySoft
            height: root.rowHeight
            radius: Theme.radius
            width: root.width
        }
    }
    contentItem: ListView {
        clip: true
        delegate: root.delegate
        highlightMoveDuration: 0
        highlightRangeMode: ListView.StrictlyEnforceRange
        model: root.model
        preferredHighlightBegin: (root.availableHeight - root.rowHeight) / 2
        preferredHighlightEnd: (root.availableHeight + root.rowHeight) / 2
        snapMode: ListView.SnapToItem
    }
    delegate: TapArea {
        id: row

        required property int index
        required property string modelData
        readonly property int distance: Math.abs(row.index - root.currentIndex)

        height: root.rowHeight
        radius: Theme.radius
        text: row.modelData
        width: root.availableWidth

        contentItem: BodyText {
            color: row.distance === 0 ? Theme.text : row.distance === 1 ? Theme.textSecondary : Theme.textDisabled
            font.pixelSize: Theme.fontTitle
            font.weight: row.distance === 0 ? Font.DemiBold : Font.Normal
            horizontalAlignment: Text.AlignHCenter
            text: row.text
            verticalAlignment: Text.AlignVCenter
        }

        onClicked: root.currentIndex = row.index
    }
}
