import QtQuick
import Vendora.Ui

// The tilted seal of a promotion, with its short text.
TapArea {
    id: root

    property int size: 36

    Accessible.name: "Promoción " + root.text
    background: null
    implicitHeight: Math.max(Theme.touchSize, root.size)
    implicitWidth: root.implicitHeight

    Icon {
        anchors.centerIn: parent
        color: root.down ? Qt.darker(Theme.promotion, 1.3) : Theme.promotion
        name: root.size > 48 ? "images/Discount128.png" : "images/Discount48.png"
        size: root.size
    }
    BodyText {
        anchors.centerIn: parent
        color: Theme.textOnColor
        font.pixelSize: Math.round(root.size / 3)
        font.weight: Font.Bold
        fontSizeMode: Text.Fit
        height: root.size * 0.6
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: 6
        rotation: -20
        text: root.text
        verticalAlignment: Text.AlignVCenter
        width: root.size * 0.82
        wrapMode: Text.WordWrap
    }
}
