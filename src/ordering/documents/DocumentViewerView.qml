import QtQuick
import Vendora.Ordering
import Vendora.Ui

ScreenView {
    id: root

    required property DocumentViewerScreen screen

    TopBar {
        id: bar

        title: root.screen.title
        width: root.width

        onBack: root.screen.goBack()
    }
    WebPane {
        address: root.screen.address
        anchors.bottom: parent.bottom
        anchors.top: bar.bottom
        objectName: "page"
        width: root.width

        onLoadFailed: root.screen.showFailed()
    }
}
