import QtQuick
import Vendora.Ui

// The root of an overlay's view. Its backdrop takes every touch and fades in place; its content
// fills the window and moves with the transition.
StagedItem {
    id: root

    default property alias content: panel.data
    property real dimming: 0.4

    signal backdropTapped

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: root.dimming * root.presence
    }
    // A tap soon after one at the same place, on the overlay before, is a double click.
    TouchShield {
        onClicked: root.backdropTapped()
        onDoubleClicked: root.backdropTapped()
    }
    Item {
        id: panel

        height: root.height
        opacity: root.contentOpacity
        scale: root.contentScale
        width: root.width
        x: root.shift.x * root.width
        y: root.shift.y * root.height
    }
    TouchShield {
        visible: root.leaving
    }
}
