pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Ui

// Tabs of equal width with a line under the current one. Bind `currentIndex` and change it in `onSelected`.
Rectangle {
    id: root

    property list<string> titles
    property int currentIndex: 0
    readonly property real tabWidth: root.width / Math.max(1, root.titles.length)

    signal selected(int index)

    color: Theme.surface
    implicitHeight: Theme.controlHeight

    Row {
        Repeater {
            model: root.titles

            TextButton {
                id: tab

                required property int index
                required property string modelData

                Accessible.role: Accessible.PageTab
                height: root.height
                horizontalPadding: Theme.spaceTiny
                radius: 0
                text: tab.modelData
                textColor: tab.index === root.currentIndex ? Theme.text : Theme.textSecondary
                width: root.tabWidth

                onClicked: root.selected(tab.index)
            }
        }
    }
    Divider {
        anchors.bottom: parent.bottom
        width: root.width
    }
    Rectangle {
        property real position: root.currentIndex

        anchors.bottom: parent.bottom
        color: Theme.accent
        height: 2
        visible: root.currentIndex >= 0
        width: root.tabWidth
        x: position * root.tabWidth

        Behavior on position  {
            NumberAnimation {
                duration: Theme.duration
                easing.type: Easing.OutCubic
            }
        }
    }
}
