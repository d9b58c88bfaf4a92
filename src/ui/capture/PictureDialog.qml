import QtQuick
import QtQuick.Dialogs

// Asks for a picture file. It has a window of its own because a phone's is too narrow for it.
Window {
    id: root

    // The choice, by the time the window closes; empty when the user has cancelled.
    property url file
    // Where the dialog starts.
    property url folder

    flags: Qt.Dialog
    height: 480
    modality: Qt.ApplicationModal
    title: "Elegir imagen"
    visible: true
    width: 680

    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog

        currentFolder: root.folder
        nameFilters: ["Imágenes (*.png *.jpg *.jpeg *.JPG *.bmp)"]
        objectName: "fileDialog"
        options: FileDialog.DontUseNativeDialog // qmllint disable type property
        title: root.title

        onAccepted: {
            root.file = dialog.selectedFile;
            root.close();
        }
        onRejected: root.close()
    }
}
