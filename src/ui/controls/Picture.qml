import QtQuick

// A photo, decoded in the background at the size it is shown. A file that is no image shows nothing.
Item {
    id: root

    property url source
    property alias fillMode: image.fillMode
    property alias cache: image.cache
    property alias asynchronous: image.asynchronous
    readonly property bool ready: image.status === Image.Ready
    readonly property bool broken: image.status === Image.Error

    // Rounded up, so that a small change of size does not decode the file again.
    function pixelsFor(points: real): int {
        return Math.ceil(points * root.Screen.devicePixelRatio / 16) * 16;
    }

    Image {
        id: image

        anchors.fill: parent
        asynchronous: true
        autoTransform: true
        fillMode: Image.PreserveAspectFit
        // Without a size yet, the file would be decoded whole.
        source: root.width > 0 && root.height > 0 ? root.source : ""
        sourceSize.height: root.pixelsFor(root.height)
        sourceSize.width: root.pixelsFor(root.width)
    }
}
