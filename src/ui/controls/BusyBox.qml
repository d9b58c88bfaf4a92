import QtQuick
import Vendora.Ui

// The dark square with a spinner and a line of text. It takes only the touches that land on it.
Panel {
    id: root

    property string text

    Accessible.name: root.text
    Accessible.role: Accessible.Indicator
    color: Theme.darkSurface
    implicitHeight: root.implicitWidth
    implicitWidth: Theme.phone ? 124 : 148

    Column {
        anchors.centerIn: parent
        spacing: Theme.space

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.textOnColor
        }
        BodyText {
            color: Theme.textOnColor
            font.weight: Font.Medium
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: Theme.fontTiny
            text: root.text
            width: root.width - 2 * Theme.spaceSmall
        }
    }
}
