import QtQuick
import Vendora.Ui

// The round button that puts an article into the cart; it is filled while the article is in there.
TapArea {
    id: root

    property bool inCart: false

    background: null
    text: "Añadir al carrito"

    Rectangle {
        readonly property color rest: root.inCart ? Theme.accent : Theme.surface

        anchors.fill: parent
        anchors.margins: Theme.phone ? 6 : 2
        border.color: root.inCart ? Theme.accent : Theme.outline
        color: root.down ? Qt.tint(rest, Theme.pressed) : rest
        radius: root.height / 2
    }
    Icon {
        anchors.centerIn: parent
        color: root.inCart ? Theme.textOnColor : Theme.icon
        name: root.inCart ? "images/bag.png" : "images/bag_add.png"
        size: Theme.phone ? Theme.iconSmall : Theme.iconSize
    }
}
