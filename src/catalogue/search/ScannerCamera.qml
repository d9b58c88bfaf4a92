import QtMultimedia
import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// Shows what the camera sees, and hands the scanner a frame whenever it asks.
Item {
    id: root

    required property CodeScanner scanner
    readonly property bool usable: devices.videoInputs.length > 0 && camera.error === Camera.NoError

    // Giving up destroys this item, so it waits until the camera's signal has been handled.
    function checkCamera() {
        if (!root.usable) {
            Qt.callLater(root.scanner.giveUpCamera); // qmllint disable type
        }
    }
    // Grabbing the item, at the camera's resolution, spares the app from linking Qt Multimedia.
    function grabFrame() {
        const scale = Math.max(1, Math.min(output.sourceRect.width / output.width, output.sourceRect.height / output.height));
        output.grabToImage(frame => root.scanner.readFrame(frame.image), Qt.size(scale * output.width, scale * output.height));
    }

    Component.onCompleted: root.checkCamera()
    onUsableChanged: root.checkCamera()

    MediaDevices {
        id: devices
    }
    CaptureSession {
        videoOutput: output

        camera: Camera {
            id: camera

            active: devices.videoInputs.length > 0
        }
    }
    VideoOutput {
        id: output

        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }
    Rectangle {
        anchors.centerIn: parent
        border.color: Theme.textOnColor
        border.width: 2
        color: "transparent"
        height: Math.min(0.6 * width, root.height - 2 * Theme.margin)
        radius: Theme.radiusLarge
        width: Theme.dialogWidth - 2 * Theme.margin
    }
    Connections {
        function onFrameWanted() {
            root.grabFrame();
        }

        target: root.scanner
    }
}
