pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// The main picture, with the in-cart mark and the promotion badge, under which several promotions
// drop down.
Item {
    id: root

    required property ProductScreen screen
    readonly property productSheet sheet: root.screen.sheet
    property bool choosing: false

    TapArea {
        anchors.fill: parent
        background: null
        text: "Ampliar imagen"

        onClicked: {
            root.choosing = false;
            root.screen.viewPicture();
        }
    }
    Picture {
        id: photo

        anchors.fill: parent
        anchors.margins: Theme.spaceSmall
        objectName: "mainPicture"
        source: root.sheet.picture
    }
    Picture {
        anchors.fill: photo
        source: photo.broken ? Appearance.imageUrl("images/no_image.jpg") : ""
    }
    Tag {
        anchors.margins: Theme.margin
        anchors.right: parent.right
        anchors.top: parent.top
        filled: true
        text: "AÑADIDO"
        tone: Theme.accent
        visible: root.sheet.inCart
    }
    PromoBadge {
        id: badge

        size: Theme.phone ? 72 : 104
        text: root.sheet.promotion
        visible: root.sheet.promoted
        x: Theme.margin
        y: Theme.space

        onClicked: {
            if (choices.count > 0) {
                root.choosing = !root.choosing;
            } else {
                root.screen.addPromotion();
            }
        }
    }
    Card {
        id: menu

        anchors.left: badge.left
        anchors.top: badge.bottom
        anchors.topMargin: Theme.spaceTiny
        height: Math.min(choices.contentHeight, root.height - menu.y - Theme.spaceSmall)
        visible: root.choosing && choices.count > 0
        width: Math.min(Theme.dialogWidth, root.width - 2 * Theme.margin)

        ScrollList {
            id: choices

            anchors.fill: parent
            model: root.sheet.promotionChoices

            delegate: ListRow {
                id: choice

                required property int index
                required property string modelData

                dividerVisible: choice.index < choices.count - 1
                iconColor: Theme.promotion
                iconName: "images/gift.png"
                text: choice.modelData
                width: choices.width

                onClicked: {
                    root.choosing = false;
                    root.screen.addPromotion(choice.index);
                }
            }
        }
    }
}
