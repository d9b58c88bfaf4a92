import QtQuick
import Vendora.Ui

// The title of a bar, a panel or a product.
BodyText {
    font.pixelSize: Theme.fontTitle
    font.weight: Font.DemiBold
}
