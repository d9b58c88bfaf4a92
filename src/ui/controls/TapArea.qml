import QtQuick
import QtQuick.Templates as T
import Vendora.Ui

// The base of everything tappable: it darkens while pressed and takes its accessible name from its text.
T.AbstractButton {
    id: root

    property color color: "transparent"
    property real radius: 0

    Accessible.name: root.text
    Accessible.role: Accessible.Button
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    implicitHeight: Math.max(Theme.touchSize, root.implicitContentHeight + root.topPadding + root.bottomPadding)
    implicitWidth: Math.max(Theme.touchSize, root.implicitContentWidth + root.leftPadding + root.rightPadding)

    background: Rectangle {
        color: root.down ? Qt.tint(root.color, Theme.pressed) : root.color
        radius: root.radius
    }
}
