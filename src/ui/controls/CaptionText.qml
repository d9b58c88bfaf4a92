import QtQuick
import Vendora.Ui

// Small grey text: codes, notes and the labels of values.
BodyText {
    color: Theme.textSecondary
    font.pixelSize: Theme.fontCaption
}
