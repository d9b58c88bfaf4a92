import QtQuick
import Vendora.Ui

// A short status in a pill: stock, a discount, a gift.
Rectangle {
    id: root

    property string text
    property color tone: Theme.primary
    property bool filled: false

    color: root.filled ? root.tone : Theme.wash(root.tone)
    implicitHeight: Math.ceil(caption.implicitHeight) + Theme.spaceTiny
    implicitWidth: Math.ceil(caption.implicitWidth)
    radius: root.height / 2

    BodyText {
        id: caption

        anchors.fill: parent
        color: root.filled ? Theme.textOnColor : root.tone
        font.pixelSize: Theme.fontTiny
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        leftPadding: 6
        rightPadding: 6
        text: root.text
        verticalAlignment: Text.AlignVCenter
    }
}
