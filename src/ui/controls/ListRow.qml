import QtQuick
import QtQuick.Layouts
import Vendora.Ui

// A tappable row: an icon, a text over a detail, a value, a closing icon. All but the text are optional.
TapArea {
    id: root

    property string iconName
    property color iconColor: Theme.textSecondary
    property color textColor: Theme.text
    property int maximumLineCount: 2
    property string detail
    property string value
    property string trailingIconName
    property color trailingIconColor: Theme.textDisabled
    property alias trailing: trailingRow.data
    property bool selected: false
    property bool dividerVisible: true

    color: root.selected ? Theme.primarySoft : "transparent"
    horizontalPadding: Theme.margin
    implicitHeight: Math.max(Theme.rowHeight, content.implicitHeight)

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        opacity: root.enabled ? 1 : Theme.disabledOpacity
        spacing: Theme.space

        Icon {
            color: root.iconColor
            name: root.iconName
            visible: root.iconName !== ""
        }
        Column {
            id: texts

            Layout.fillWidth: true
            bottomPadding: Theme.spaceSmall
            spacing: 2
            topPadding: Theme.spaceSmall

            BodyText {
                color: root.textColor
                font.weight: root.selected ? Font.DemiBold : Font.Normal
                maximumLineCount: root.maximumLineCount
                text: root.text
                width: texts.width
                wrapMode: Text.Wrap
            }
            CaptionText {
                maximumLineCount: 2
                text: root.detail
                visible: root.detail !== ""
                width: texts.width
                wrapMode: Text.Wrap
            }
        }
        BodyText {
            Layout.maximumWidth: root.width / 2
            font.weight: Font.Medium
            text: root.value
            visible: root.value !== ""
        }
        Row {
            id: trailingRow

            visible: trailingRow.children.length > 0
        }
        Icon {
            color: root.trailingIconColor
            name: root.trailingIconName
            size: Theme.iconSmall
            visible: root.trailingIconName !== ""
        }
    }

    Divider {
        anchors.bottom: parent.bottom
        visible: root.dividerVisible
        width: root.width - root.leftPadding
        x: root.leftPadding
    }
}
