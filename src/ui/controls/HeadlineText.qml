import QtQuick
import Vendora.Ui

// The one large text of a screen: a greeting, a total, the price on the product sheet.
BodyText {
    font.pixelSize: Theme.fontHeadline
    font.weight: Font.Bold
}
