import QtQuick
import QtQuick.Templates as T
import Vendora.Ui

// A clipped vertical list with a scroll indicator.
ListView {
    boundsBehavior: Flickable.DragOverBounds
    clip: true
    currentIndex: -1
    maximumFlickVelocity: 6000
    pixelAligned: true

    T.ScrollIndicator.vertical: ScrollMark {
    }
}
