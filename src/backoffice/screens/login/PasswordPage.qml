import QtQuick
import Vendora.Backoffice
import Vendora.Ui

Column {
    id: root

    required property LoginOverlay screen

    function change() {
        root.forceActiveFocus();
        root.screen.CanviarPass();
    }

    spacing: Theme.space

    AccountField {
        id: pass

        label: "Contraseña"
        password: true
        text: root.screen.pass
        width: root.width

        onAccepted: newpass.forceActiveFocus()
        onTextEdited: root.screen.pass = pass.text
    }
    AccountField {
        id: newpass

        label: "Nueva Contraseña"
        password: true
        text: root.screen.newpass
        width: root.width

        onAccepted: confirmpass.forceActiveFocus()
        onTextEdited: root.screen.newpass = newpass.text
    }
    AccountField {
        id: confirmpass

        label: "Confirma Contraseña"
        password: true
        text: root.screen.confirmpass
        width: root.width

        onAccepted: root.change()
        onTextEdited: root.screen.confirmpass = confirmpass.text
    }
    Column {
        topPadding: Theme.space

        PrimaryButton {
            color: Theme.accent
            text: "CAMBIAR CONTRASEÑA"
            width: root.width

            onClicked: root.change()
        }
    }
}
