import QtQuick
import QtQuick.Templates as T
import Vendora.Ui

// Clipped content that scrolls vertically when it is too tall; set `contentHeight`.
Flickable {
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    flickableDirection: Flickable.VerticalFlick
    pixelAligned: true

    T.ScrollIndicator.vertical: ScrollMark {
    }
}
