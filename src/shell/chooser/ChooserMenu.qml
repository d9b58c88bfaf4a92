pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Shell
import Vendora.Ui

// A short menu beside what opened it. It moves as far as it must to stay inside the window.
Panel {
    id: root

    required property ChooserOverlay screen
    required property ChoiceModel choices
    readonly property bool promotions: root.screen.form === ChooserOverlay.PromotionMenu
    readonly property bool underBar: root.screen.form === ChooserOverlay.BarMenu
    // A row's menu stands left of the row's own buttons, wherever the row lies in the window.
    readonly property real wantedX: root.underBar ? root.parent.width - root.width : root.screen.anchor.x - (root.promotions ? 0 : root.width + Theme.touchSize)
    readonly property real wantedY: root.underBar ? Theme.barHeight + Theme.hairline : root.screen.anchor.y

    function inside(wanted: real, room: real): real {
        return Math.round(Math.max(Theme.spaceSmall, Math.min(wanted, room - Theme.spaceSmall)));
    }

    height: Math.min(list.contentHeight + 2 * list.y, root.parent.height - 2 * Theme.spaceSmall)
    objectName: "chooserMenu"
    radius: Theme.radius
    visible: root.choices !== null
    width: Math.round(Theme.dialogWidth * (root.promotions ? 0.9 : 0.75))
    x: root.inside(root.wantedX, root.parent.width - root.width)
    y: root.inside(root.wantedY, root.parent.height - root.height)

    ScrollList {
        id: list

        boundsBehavior: Flickable.StopAtBounds
        height: root.height - 2 * list.y
        model: root.choices
        width: root.width
        y: Theme.spaceSmall

        delegate: ListRow {
            id: row

            required property int index
            required property string label
            required property string symbol

            dividerVisible: false
            iconColor: root.promotions ? Theme.promotion : Theme.textSecondary
            iconName: row.symbol
            maximumLineCount: 4
            text: row.label
            textColor: root.promotions ? Theme.promotion : Theme.text
            width: list.width

            onClicked: root.screen.choose(row.index)
        }
    }
}
