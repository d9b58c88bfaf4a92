import QtQuick
import Vendora.Ui

// A tappable row whose children slide left to bring in `actions` from beyond its right edge.
// It is no SwipeDelegate because that keeps touches from the buttons that it uncovers.
TapArea {
    id: root

    default property alias content: sheet.data
    property alias actions: actionRow.data
    property bool swipeEnabled: true
    property int slideDuration: Theme.duration
    readonly property bool opened: sheet.opened

    function open() {
        sheet.opened = true;
    }
    function close() {
        sheet.opened = false;
    }

    implicitHeight: Theme.rowHeight

    data: [
        Item {
            id: sheet

            property bool opened: false
            property real dragged: 0
            readonly property real restingX: sheet.opened ? -actionRow.width : 0

            height: root.height
            width: root.width
            x: Math.max(-actionRow.width, Math.min(0, sheet.restingX + sheet.dragged))

            Behavior on x  {
                enabled: !drag.active

                NumberAnimation {
                    duration: root.slideDuration
                    easing.type: Easing.OutCubic
                }
            }
        },
        Item {
            anchors.left: sheet.right
            height: root.height
            visible: sheet.x < 0
            width: actionRow.width

            // A tap between the actions is not a tap on the row.
            MouseArea {
                anchors.fill: parent
            }
            Row {
                id: actionRow

                anchors.verticalCenter: parent.verticalCenter
            }
        },
        Divider {
            anchors.bottom: parent.bottom
            width: root.width
        },
        // The handler lies beneath the row: on the row itself it would keep a finger from
        // scrolling the list, and above it would keep the mouse from clicking.
        Item {
            anchors.fill: parent
            z: -1

            DragHandler {
                id: drag

                enabled: root.swipeEnabled
                target: null
                // Handlers also see presses that an overlay above them has taken.
                xAxis.enabled: root.pressed || sheet.opened || drag.active
                yAxis.enabled: false

                onActiveChanged: {
                    if (!drag.active) {
                        if (Math.abs(sheet.dragged) > Theme.spaceHuge) {
                            sheet.opened = sheet.dragged < 0;
                        }
                        sheet.dragged = 0;
                    }
                }
                onTranslationChanged: {
                    if (drag.active) {
                        sheet.dragged = drag.centroid.position.x - drag.centroid.pressPosition.x;
                    }
                }
            }
        }
    ]
}
