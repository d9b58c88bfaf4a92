pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Shell
import Vendora.Ui

// The highlights, a page as wide as the screen; where that would be too tall, several side by side.
Column {
    id: root

    required property Carousel carousel
    property real gap
    property real maximumPageHeight
    readonly property real aspect: 0.6
    readonly property int count: root.carousel.pages.count
    readonly property int pageWidth: Math.min(root.width - 2 * Theme.margin, root.maximumPageHeight / root.aspect)
    // The way from one page to the next: the last one ends at the right margin.
    readonly property real stride: (strip.contentWidth - strip.width) / Math.max(1, root.count - 1)

    signal opened(int page)

    function glideToCurrent() {
        if (!strip.dragging) {
            glide.to = root.carousel.currentPage * root.stride;
            glide.restart();
        }
    }

    spacing: Theme.space

    onStrideChanged: {
        glide.stop();
        strip.contentX = root.carousel.currentPage * root.stride;
    }

    Connections {
        function onCurrentPageChanged() {
            root.glideToCurrent();
        }

        target: root.carousel
    }
    NumberAnimation {
        id: glide

        duration: 400
        easing.type: Easing.OutCubic
        property: "contentX"
        target: strip
    }
    Flickable {
        id: strip

        // Were it not followed, a swipe beyond either end would count as a tap.
        boundsBehavior: Flickable.DragOverBounds
        boundsMovement: Flickable.StopAtBounds
        contentWidth: Math.max(strip.width, pages.width + 2 * Theme.margin)
        flickableDirection: Flickable.HorizontalFlick
        height: Math.round(root.pageWidth * root.aspect)
        interactive: root.stride > 0
        objectName: "carousel"
        width: root.width

        onDragEnded: {
            root.carousel.settle(strip.contentX / root.stride);
            root.glideToCurrent();
        }
        onDragStarted: {
            glide.stop();
            root.carousel.hold();
        }
        // The glide alone brings it to rest.
        onFlickStarted: strip.cancelFlick()

        Row {
            id: pages

            spacing: root.pageWidth < root.width - 2 * Theme.margin ? root.gap : Theme.margin
            x: (strip.contentWidth - pages.width) / 2

            Repeater {
                model: root.carousel.pages

                FeatureCard {
                    id: page

                    required property int index

                    Accessible.name: page.caption || "Destacado " + (page.index + 1)
                    height: strip.height
                    objectName: "highlight"
                    width: root.pageWidth

                    onClicked: root.opened(page.index)
                    onPressed: root.carousel.hold()
                }
            }
        }
    }
    PageDots {
        anchors.horizontalCenter: parent.horizontalCenter
        count: root.count
        current: root.carousel.currentPage
        visible: root.stride > 0
    }
}
