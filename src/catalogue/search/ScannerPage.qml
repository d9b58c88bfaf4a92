import QtQuick
import Vendora.Catalogue
import Vendora.Ui

// The scanner: what the camera sees or, without one, the offer to read a picture.
Rectangle {
    id: root

    required property CodeScanner scanner
    readonly property bool filming: root.scanner.state === CodeScanner.Filming
    readonly property bool unreadable: root.scanner.state === CodeScanner.PictureUnreadable

    color: root.filming ? Theme.text : Theme.surface
    visible: root.scanner.state !== CodeScanner.Closed

    onFilmingChanged: viewfinder.setSource(root.filming ? "ScannerCamera.qml" : "", {
            "scanner": root.scanner
        })

    TouchShield {
    }
    TopBar {
        id: bar

        title: "Capture un código"
        width: root.width

        onBack: root.scanner.close()
    }
    // Qt Multimedia is heavy, so only the file that is loaded here imports it.
    Loader {
        id: viewfinder

        anchors.fill: parent
        anchors.topMargin: bar.height
    }
    Column {
        anchors.centerIn: viewfinder
        spacing: Theme.spaceLarge
        visible: !root.filming

        EmptyState {
            id: notice

            detail: "Elija una imagen en la que se vea bien el código."
            iconName: root.unreadable ? "images/warning.png" : "images/barcode_scanner-64.png"
            text: root.unreadable ? "No se ha podido leer ningún código" : "No hay ninguna cámara disponible"
        }
        PrimaryButton {
            iconName: "images/image.png"
            text: "Elegir imagen"
            width: notice.width

            onClicked: root.scanner.pickPicture()
        }
    }
}
