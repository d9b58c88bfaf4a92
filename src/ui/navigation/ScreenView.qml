import QtQuick
import Vendora.Ui

// The root of a screen's view: a white page that moves with its transitions.
StagedItem {
    id: root

    default property alias content: page.data
    property alias color: page.color
    // True while the screen is fully on.
    readonly property bool settled: root.presence === 1 && !root.leaving

    anchors.fill: parent

    Rectangle {
        id: page

        clip: root.presence < 1
        color: Theme.surface
        height: root.height
        // The screen that comes on fades in over this one.
        opacity: root.leaving ? 1 : root.contentOpacity
        scale: root.contentScale
        width: root.width
        x: root.shift.x * root.width
        y: root.shift.y * root.height
    }
    TouchShield {
        visible: root.leaving
    }
}
