import QtQuick
import Vendora.Ui

// A field of the login overlay: nothing corrects what is typed, and a typed prompt gives way.
LineField {
    id: root

    readonly property list<string> prompts: ["Usuario", "Contraseña", "Nueva contraseña", "Confirmar contraseña"]

    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText

    onActiveFocusChanged: {
        if (root.activeFocus && root.prompts.includes(root.text)) {
            root.clear();
            root.textEdited();
        }
    }
}
