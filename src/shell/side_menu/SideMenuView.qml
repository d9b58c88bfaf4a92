pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Shell
import Vendora.Ui

OverlayView {
    id: root

    required property SideMenuOverlay screen
    // Where height is short, as on a phone on its side, the session button ends the list, which
    // then has the whole height to itself; elsewhere it stands at the foot, below the list.
    readonly property bool buttonInList: root.height < Theme.formWidth

    component SessionButton: PrimaryButton {
        iconName: root.screen.loggedIn ? "images/logout.png" : "images/user.png"
        text: root.screen.loggedIn ? "CERRAR SESION" : "INICIAR SESION"

        onClicked: root.screen.logInOrOut()
    }

    onBackdropTapped: root.screen.dismiss()

    // The menu's button toggles it: a second tap while the panel is still sliding in, wherever
    // it lands, closes the menu rather than falling on a row that is passing by.
    TouchShield {
        visible: root.presence < 1 && !root.leaving
        z: 1

        onClicked: root.screen.dismiss()
        onDoubleClicked: root.screen.dismiss()
    }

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
            id: pane

            anchors.bottom: root.buttonInList ? parent.bottom : foot.top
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
                Item {
                    height: inList.height + 2 * Theme.margin
                    visible: root.buttonInList
                    width: panel.width

                    SessionButton {
                        id: inList

                        anchors.centerIn: parent
                        width: parent.width - 2 * Theme.margin
                    }
                }
            }
        }
        Rectangle {
            id: foot

            anchors.bottom: parent.bottom
            color: Theme.surface
            height: atFoot.height + 2 * Theme.margin
            visible: !root.buttonInList
            width: panel.width

            // The list goes on beneath it.
            Divider {
                visible: pane.contentHeight > pane.height
                width: foot.width
            }
            SessionButton {
                id: atFoot

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
            }
        }
    }
}
