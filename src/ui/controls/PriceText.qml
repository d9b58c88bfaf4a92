import QtQuick
import Vendora.Ui

// An amount of money; when struck, the price before a discount.
BodyText {
    id: root

    property bool struck: false

    color: root.struck ? Theme.struckPrice : Theme.price
    font.pixelSize: root.struck ? Theme.fontCaption : Theme.fontSubtitle
    font.strikeout: root.struck
    font.weight: root.struck ? Font.Normal : Font.DemiBold
}
