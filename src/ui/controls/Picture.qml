import QtQuick
import Vendora.Ui

// A photo, decoded in the background at the size it is shown. A file that is no image shows nothing.
Item {
    id: root

    property url source
    property alias fillMode: image.fillMode
    property alias cache: image.cache
    property alias asynchronous: image.asynchronous
    readonly property bool ready: image.status === Image.Ready && !root.broken
    // The provider answers with a single pixel when it cannot decode the file.
    readonly property bool broken: image.status === Image.Ready && image.implicitWidth <= 1 && image.implicitHeight <= 1

    // So that a small change of size does not decode the file again.
    function roundedUp(points: real): int {
        return Math.ceil(points / 16) * 16;
    }

    Image {
        id: image

        anchors.fill: parent
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        // Without a size yet, the file would be decoded whole.
        source: root.width > 0 && root.height > 0 ? Appearance.pictureUrl(root.source, image.fillMode !== Image.PreserveAspectFit) : ""
        sourceSize: Qt.size(root.roundedUp(root.width), root.roundedUp(root.height)) // qmllint disable type
    }
}
