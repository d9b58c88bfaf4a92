import QtQuick
import Vendora.Ui

// A label with its value at the right; both wrap when long. `strong` marks a total.
Item {
    id: root

    property string label
    property string value
    property color valueColor: Theme.text
    property bool strong: false
    property real horizontalPadding: Theme.margin
    property real verticalPadding: Theme.spaceSmall
    property bool dividerVisible: false

    implicitHeight: Math.max(labelText.height, valueText.height) + 2 * root.verticalPadding

    BodyText {
        id: labelText

        anchors.verticalCenter: parent.verticalCenter
        color: root.strong ? Theme.text : Theme.textSecondary
        font.weight: root.strong ? Font.DemiBold : Font.Normal
        text: root.label
        width: Math.min(Math.ceil(labelText.implicitWidth), root.width * 0.55)
        wrapMode: Text.Wrap
        x: root.horizontalPadding
    }
    BodyText {
        id: valueText

        anchors.left: labelText.right
        anchors.leftMargin: Theme.space
        anchors.right: parent.right
        anchors.rightMargin: root.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        color: root.valueColor
        font.pixelSize: root.strong ? Theme.fontTitle : Theme.fontBody
        font.weight: root.strong ? Font.Bold : Font.Medium
        horizontalAlignment: Text.AlignRight
        text: root.value
        wrapMode: Text.Wrap
    }
    Divider {
        anchors.bottom: parent.bottom
        visible: root.dividerVisible
        width: root.width - root.horizontalPadding
        x: root.horizontalPadding
    }
}
