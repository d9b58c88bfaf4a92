import QtQuick
import Vendora.Shell
import Vendora.Ui

ScreenView {
    id: root

    required property InformationScreen screen

    TopBar {
        id: bar

        title: "Contacto"
        width: root.width

        onBack: root.screen.goHome()
    }
    WebPane {
        active: root.settled
        address: root.screen.contactPage
        anchors.bottom: parent.bottom
        anchors.top: bar.bottom
        objectName: "page"
        width: root.width
    }
}
