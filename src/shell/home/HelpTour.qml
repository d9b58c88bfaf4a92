import QtQuick
import Vendora.Shell
import Vendora.Ui

// The shade below the toolbar, with the text of a step and a ring around the button it explains.
Rectangle {
    id: root

    required property FirstRun firstRun
    property IconButton target

    color: Theme.darkSurface

    TouchShield {
    }
    Rectangle {
        id: ring

        border.color: Theme.accent
        border.width: 2 * Theme.hairline
        color: Qt.alpha(Theme.accent, 0.12)
        height: Theme.touchSize
        objectName: "ring"
        parent: root.target
        radius: ring.height / 2
        visible: root.visible
        width: ring.height
    }
    Column {
        id: explanation

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spaceHuge
        width: Math.min(Theme.formWidth, root.width - 2 * Theme.spaceHuge)
        y: Math.max(Theme.spaceLarge, (controls.y - explanation.height) * 0.4)

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.surface
            height: 2 * Theme.iconLarge
            radius: Theme.iconLarge
            visible: root.height > Theme.formWidth
            width: 2 * Theme.iconLarge

            Icon {
                anchors.centerIn: parent
                color: Theme.primary
                name: root.target ? root.target.iconName : "images/shop.png"
                size: Theme.iconLarge
            }
        }
        TitleText {
            color: Theme.textOnColor
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.2
            text: root.firstRun.text
            width: explanation.width
            wrapMode: Text.Wrap
        }
    }
    Column {
        id: controls

        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height / 10
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spaceHuge

        IconButton {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.accent
            height: Theme.touchSize + Theme.space
            iconColor: Theme.textOnColor
            iconName: "images/arrow_right.png"
            text: "Siguiente"
            width: Theme.touchSize + Theme.space

            onClicked: root.firstRun.next()
        }
        PageDots {
            color: Theme.textOnColor
            count: root.firstRun.stepCount
            current: root.firstRun.step
        }
    }
}
