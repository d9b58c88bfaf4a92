import QtQuick
import Vendora.Ui

// What a list shows when it has no rows; centre it over the list.
Column {
    id: root

    property string iconName
    property string text
    property string detail

    spacing: Theme.space
    width: Theme.dialogWidth - 2 * Theme.margin

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.primarySoft
        height: 2 * Theme.iconLarge
        radius: Theme.iconLarge
        visible: root.iconName !== ""
        width: 2 * Theme.iconLarge

        Icon {
            anchors.centerIn: parent
            color: Theme.primary
            name: root.iconName
            size: Theme.iconLarge
        }
    }
    TitleText {
        font.pixelSize: Theme.fontSubtitle
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        width: root.width
        wrapMode: Text.Wrap
    }
    BodyText {
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
        text: root.detail
        visible: root.detail !== ""
        width: root.width
        wrapMode: Text.Wrap
    }
}
