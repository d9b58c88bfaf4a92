pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Shell
import Vendora.Ui

OverlayView {
    id: root

    required property SideMenuOverlay screen

    onBackdropTapped: root.screen.dismiss()

    Panel {
        id: panel

        anchors.right: parent.right
        height: root.height
        radius: 0
        width: Math.min(Theme.dialogWidth, root.width - Theme.touchSize - Theme.spaceLarge)

        TopBar {
            id: header

            backVisible: false
            title: root.screen.company
            width: panel.width

            IconButton {
                iconName: "images/close.png"
                text: "Cerrar"

                onClicked: root.screen.dismiss()
            }
        }
        ScrollPane {
            anchors.bottom: sessionButton.top
            anchors.bottomMargin: Theme.spaceSmall
            anchors.top: header.bottom
            contentHeight: rows.height
            width: panel.width

            Column {
                id: rows

                topPadding: Theme.spaceSmall

                Repeater {
                    model: root.screen.destinations

                    ListRow {
                        id: destination

                        required property bool accented
                        required property int index
                        required property string label
                        required property string symbol

                        dividerVisible: false
                        iconColor: destination.accented ? Theme.accent : Theme.textSecondary
                        iconName: destination.symbol
                        text: destination.label
                        textColor: destination.accented ? Theme.accent : Theme.text
                        width: panel.width

                        onClicked: root.screen.chooseDestination(destination.index)
                    }
                }
                Column {
                    padding: Theme.margin
                    spacing: Theme.space
                    topPadding: Theme.spaceSmall
                    visible: root.screen.networks.count > 0

                    Divider {
                        width: panel.width - 2 * Theme.margin
                    }
                    CaptionText {
                        text: "Síguenos en:"
                    }
                    Row {
                        spacing: Theme.space

                        Repeater {
                            model: root.screen.networks

                            IconButton {
                                id: network

                                required property int index
                                required property string label
                                required property string symbol

                                color: Theme.primarySoft
                                iconColor: Theme.primary
                                iconName: network.symbol
                                text: network.label

                                onClicked: root.screen.chooseNetwork(network.index)
                            }
                        }
                    }
                }
                ListRow {
                    dividerVisible: false
                    iconName: "images/mail.png"
                    text: "NEWSLETTER"
                    visible: root.screen.hasNewsletter
                    width: panel.width

                    onClicked: root.screen.chooseNewsletter()
                }
            }
        }
        PrimaryButton {
            id: sessionButton

            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.margins: Theme.margin
            anchors.right: parent.right
            iconName: root.screen.loggedIn ? "images/logout.png" : "images/user.png"
            text: root.screen.loggedIn ? "CERRAR SESION" : "INICIAR SESION"

            onClicked: root.screen.logInOrOut()
        }
    }
}
