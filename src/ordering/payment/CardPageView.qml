import QtQuick
import Vendora.Ordering
import Vendora.Ui

ScreenView {
    id: root

    required property CardPageScreen screen

    TopBar {
        id: bar

        title: "Realizar pago"
        width: root.width

        onBack: root.screen.leave()
    }
    WebPane {
        id: page

        active: root.screen.paying
        address: root.screen.address
        anchors.bottom: parent.bottom
        anchors.top: bar.bottom
        objectName: "page"
        width: root.width

        // A frame inside the page tells no outcome; the result page does, as soon as it is asked
        // for, since its answer may be lost on the way.
        onLoadFailed: root.screen.noteLoadFailure()
        onPageRequested: address => root.screen.watch(address)
    }
    EmptyState {
        anchors.centerIn: page
        iconName: "images/card.png"
        text: "Pago realizado"
        visible: root.screen.paid
    }
    Connections {
        function onRetryWanted() {
            page.reload();
        }

        target: root.screen // qmllint disable type
    }
}
