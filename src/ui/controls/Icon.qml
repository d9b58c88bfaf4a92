import QtQuick
import Vendora.Ui

// A line icon, such as "images/bag.png", in any colour.
Item {
    id: root

    property string name
    property color color: Theme.icon
    property int size: Theme.iconSize

    implicitHeight: root.size
    implicitWidth: root.size

    Image {
        anchors.centerIn: parent
        height: root.size
        source: Appearance.iconUrl(root.name, root.color)
        sourceSize.height: root.size
        sourceSize.width: root.size
        width: root.size
    }
}
