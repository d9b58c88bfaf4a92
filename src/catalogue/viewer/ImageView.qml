import QtQuick
import Vendora.Catalogue
import Vendora.Ui

OverlayView {
    id: root

    required property ImageOverlay screen
    readonly property rect frame: root.screen.restingFrame(root.width, root.height)
    // The picture is decoded this many times larger than it rests, to stay sharp when zoomed.
    readonly property int detail: 3

    function liftAll(fingers: var) {
        for (const finger of fingers) {
            root.screen.lift(finger.pointId, Qt.point(finger.x, finger.y));
        }
    }

    dimming: 0

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    Item {
        anchors.fill: parent

        transform: Matrix4x4 {
            matrix: root.screen.placement
        }

        Picture {
            id: photo

            cache: false
            height: root.frame.height * root.detail
            objectName: "viewedPicture"
            scale: 1 / root.detail
            source: root.screen.picture
            transformOrigin: Item.TopLeft
            width: root.frame.width * root.detail
            x: root.frame.x
            y: root.frame.y
        }
    }
    MultiPointTouchArea {
        id: glass

        anchors.fill: parent

        onCanceled: fingers => root.liftAll(fingers)
        onPressed: fingers => {
            for (const finger of fingers) {
                const position = Qt.point(finger.x, finger.y);
                if (!photo.broken && photo.contains(photo.mapFromItem(glass, position))) {
                    root.screen.press(finger.pointId, position);
                } else {
                    root.screen.dismiss();
                }
            }
        }
        onReleased: fingers => root.liftAll(fingers)
        onUpdated: fingers => {
            for (const finger of fingers) {
                root.screen.move(finger.pointId, Qt.point(finger.x, finger.y));
            }
        }
    }
    IconButton {
        anchors.margins: Theme.spaceSmall
        anchors.right: parent.right
        anchors.top: parent.top
        color: Theme.fill
        iconName: "images/close.png"
        text: "Cerrar"

        onClicked: root.screen.dismiss()
    }
}
