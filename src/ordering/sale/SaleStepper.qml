import QtQuick
import QtQuick.Layouts
import Vendora.Ui

// The quantity being chosen, large, between its minus and plus keys.
RowLayout {
    id: root

    property string text

    signal decrease
    signal increase

    spacing: Theme.spaceTiny

    IconButton {
        color: Theme.fill
        iconColor: Theme.primary
        iconName: "images/Minus-96.png"
        text: "Menos"

        onClicked: root.decrease()
    }
    HeadlineText {
        Layout.fillWidth: true
        Layout.preferredWidth: 2 * Theme.touchSize
        color: Theme.accent
        font.pixelSize: Theme.fontDisplay
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: Theme.fontBody
        objectName: "quantity"
        text: root.text
    }
    IconButton {
        color: Theme.fill
        iconColor: Theme.primary
        iconName: "images/Plus-96.png"
        text: "Más"

        onClicked: root.increase()
    }
}
