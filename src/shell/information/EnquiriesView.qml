import QtQuick
import Vendora.Shell
import Vendora.Ui

ScreenView {
    id: root

    required property InformationScreen screen

    TopBar {
        title: "Consultas"
        width: root.width

        onBack: root.screen.goHome()
    }
}
