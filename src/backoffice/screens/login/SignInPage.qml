import QtQuick
import Vendora.Backoffice
import Vendora.Ui

Column {
    id: root

    required property LoginOverlay screen

    function logIn() {
        root.forceActiveFocus();
        root.screen.logIn();
    }

    spacing: Theme.space

    AccountField {
        id: user

        iconName: "images/user.png"
        label: "Usuario"
        text: root.screen.user
        width: root.width

        onAccepted: pass.forceActiveFocus()
        onTextEdited: root.screen.user = user.text
    }
    AccountField {
        id: pass

        iconName: "images/lock.png"
        label: "Contraseña"
        password: true
        text: root.screen.pass
        width: root.width

        onAccepted: root.logIn()
        onTextEdited: root.screen.pass = pass.text
    }
    Column {
        spacing: Theme.spaceTiny
        topPadding: Theme.space

        PrimaryButton {
            color: Theme.accent
            objectName: "btnini"
            text: "INICIAR SESIÓN"
            width: root.width

            onClicked: root.logIn()
        }
        TextButton {
            font.pixelSize: Theme.fontCaption
            text: "¿HAS OLVIDADO LA CONTRASEÑA?"
            textColor: Theme.accent
            width: root.width

            onClicked: {
                root.forceActiveFocus();
                root.screen.askForPassword();
            }
        }
    }
}
