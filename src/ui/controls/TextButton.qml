import QtQuick
import Vendora.Ui

// A button that is only its text, with an optional icon before it; the base of the other buttons.
TapArea {
    id: root

    property string iconName
    property color textColor: Theme.primary

    font.pixelSize: Theme.fontBody
    horizontalPadding: Theme.space
    implicitHeight: Math.max(Theme.controlHeight, caption.height + root.topPadding + root.bottomPadding)
    implicitWidth: content.iconWidth + Math.ceil(caption.implicitWidth) + root.leftPadding + root.rightPadding
    opacity: root.enabled ? 1 : Theme.disabledOpacity
    radius: Theme.radius
    spacing: Theme.spaceSmall
    verticalPadding: Theme.spaceTiny

    Item {
        id: content

        readonly property real iconWidth: root.iconName === "" ? 0 : glyph.size + root.spacing

        height: root.height
        width: root.availableWidth
        x: root.leftPadding

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            color: root.textColor
            name: root.iconName
            size: Theme.iconSmall
            x: Math.round((content.width - content.iconWidth - caption.contentWidth) / 2)
        }
        BodyText {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            color: root.textColor
            font.pixelSize: root.font.pixelSize
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            text: root.text
            width: content.width - content.iconWidth
            wrapMode: Text.Wrap
            x: content.iconWidth
        }
    }
}
