import QtQuick
import Vendora.Ui

// An icon with a finger-sized touch area. Its text is not drawn: it is the accessible name.
TapArea {
    id: root

    property string iconName
    property color iconColor: Theme.icon
    property int iconSize: Theme.iconSize
    property int count: 0

    opacity: root.enabled ? 1 : Theme.disabledOpacity
    radius: Math.min(root.width, root.height) / 2

    Icon {
        id: glyph

        anchors.centerIn: parent
        color: root.iconColor
        name: root.iconName
        size: root.iconSize
    }
    CountBadge {
        anchors.right: glyph.right
        anchors.rightMargin: -10
        anchors.top: glyph.top
        anchors.topMargin: -6
        count: root.count
        visible: root.count > 0
    }
}
