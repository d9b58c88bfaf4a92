import QtQuick
import Vendora.Backoffice
import Vendora.Ui

OverlayView {
    id: root

    required property LoginOverlay screen
    readonly property Item page: root.screen.changesPassword ? passwordPage : root.screen.registering ? registrationPage : signInPage
    readonly property real room: root.width - 2 * Theme.margin

    function closeKeyboard() {
        panel.forceActiveFocus();
    }

    dimming: root.screen.formShown ? 0.4 : 0

    onBackdropTapped: root.closeKeyboard()

    Panel {
        id: panel

        anchors.centerIn: parent
        height: Math.min(root.height - 2 * Theme.margin, pane.y + pane.contentHeight + Theme.spaceSmall)
        visible: root.screen.formShown
        width: Math.min(root.room, root.screen.registering ? 1.5 * Theme.formWidth : Theme.formWidth)

        TabStrip {
            id: tabs

            color: "transparent"
            currentIndex: root.screen.registering ? 1 : 0
            titles: root.screen.changesPassword ? ["CAMBIAR PASSWORD"] : root.screen.offersRegistration ? ["INICIAR SESIÓN", "REGISTRARME"] : ["INICIAR SESIÓN"]
            width: (root.screen.closable ? closeButton.x : panel.width - tabs.x) - tabs.x
            x: Theme.spaceLarge
            y: Theme.spaceSmall

            onSelected: index => {
                root.closeKeyboard();
                root.screen.registering = index === 1;
                pane.contentY = 0;
            }
        }
        IconButton {
            id: closeButton

            anchors.right: panel.right
            anchors.rightMargin: Theme.spaceTiny
            anchors.verticalCenter: tabs.verticalCenter
            iconName: "images/close.png"
            text: "Cerrar"
            visible: root.screen.closable

            onClicked: root.screen.leaveForm()
        }
        ScrollPane {
            id: pane

            anchors.bottom: panel.bottom
            anchors.bottomMargin: Theme.spaceSmall
            anchors.top: tabs.bottom
            contentHeight: pages.y + root.page.height + Theme.spaceSmall
            width: panel.width

            onMovementStarted: root.closeKeyboard()

            Item {
                id: pages

                enabled: !root.screen.busy
                width: pane.width - 2 * pages.x
                x: Theme.spaceLarge
                y: Theme.spaceLarge

                SignInPage {
                    id: signInPage

                    screen: root.screen
                    visible: root.page === signInPage
                    width: pages.width
                }
                RegistrationPage {
                    id: registrationPage

                    screen: root.screen
                    visible: root.page === registrationPage
                    width: pages.width
                }
                PasswordPage {
                    id: passwordPage

                    screen: root.screen
                    visible: root.page === passwordPage
                    width: pages.width
                }
            }
        }
    }
}
