import QtQuick
import QtQuick.Layouts
import Vendora.Ui

TapArea {
    id: root

    required property string amount
    required property string breakdown
    required property string date
    required property string detail
    required property string time
    required property string title

    implicitHeight: content.implicitHeight + 2 * Theme.space
    text: root.title

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.space

        Column {
            id: names

            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: Theme.spaceTiny / 2

            BodyText {
                font.weight: Font.DemiBold
                maximumLineCount: 2
                text: root.title
                width: names.width
                wrapMode: Text.Wrap
            }
            CaptionText {
                text: root.time === "" ? root.date : root.date + "  " + root.time
                width: names.width
            }
            CaptionText {
                color: Theme.primary
                text: root.detail
                visible: root.detail !== ""
                width: names.width
            }
        }
        Column {
            spacing: Theme.spaceTiny / 2

            PriceText {
                anchors.right: parent.right
                text: root.amount
            }
            CaptionText {
                anchors.right: parent.right
                horizontalAlignment: Text.AlignRight
                text: root.breakdown
                visible: root.breakdown !== ""
            }
        }
    }
    Divider {
        anchors.bottom: parent.bottom
        width: root.width
    }
}
