import QtQuick
import QtQuick.Templates as T
import Vendora.Ui

// A row whose `contentItem` slides left to uncover `actions`, a row of items.
T.SwipeDelegate {
    id: root

    property alias actions: actionRow.data
    property color color: Theme.surface
    readonly property bool opened: root.swipe.complete

    function open() {
        root.swipe.open(T.SwipeDelegate.Right);
    }
    function close() {
        root.swipe.close();
    }

    Accessible.name: root.text
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    implicitHeight: Math.max(Theme.rowHeight, root.implicitContentHeight + root.topPadding + root.bottomPadding)

    background: Rectangle {
        color: root.down ? Qt.tint(root.color, Theme.pressed) : root.color

        Divider {
            anchors.bottom: parent.bottom
            width: root.width
        }
    }
    swipe.right: Item {
        anchors.right: parent.right
        width: childrenRect.width
        height: parent.height
    }
    swipe.transition: Transition {
        NumberAnimation {
            duration: Theme.duration
            easing.type: Easing.OutCubic
        }
    }

    // Items rather than a component: a swipe delegate cannot create bound components in Qt 6.4.
    Row {
        id: actionRow

        parent: root.swipe.rightItem
        y: (root.height - actionRow.height) / 2
    }
}
