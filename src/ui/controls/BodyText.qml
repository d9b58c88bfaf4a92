import QtQuick
import Vendora.Ui

// Plain running text, and the base of the other text styles. What does not fit is elided.
Text {
    color: Theme.text
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    textFormat: Text.PlainText
}
