import QtQuick
import Vendora.Shell
import Vendora.Ui

ScreenView {
    id: root

    required property AboutScreen screen
    // An upright phone has no room for a column beside the page.
    readonly property bool stacked: root.width < Theme.formWidth
    readonly property bool showsData: root.screen.topic === AboutScreen.Data
    readonly property real entryWidth: entries.width / entries.columns

    TopBar {
        id: bar

        title: "Información"
        width: root.width

        onBack: root.screen.back()
    }
    Rectangle {
        id: index

        anchors.top: bar.bottom
        color: Theme.background
        height: root.stacked ? entries.y + entries.height : root.height - bar.height
        width: root.stacked ? root.width : Math.min(0.4 * root.width, Theme.dialogWidth)

        SectionHeader {
            id: heading

            text: root.screen.heading
            width: index.width
        }
        Grid {
            id: entries

            anchors.top: heading.bottom
            columns: root.stacked ? 2 : 1
            width: index.width

            AboutEntry {
                iconName: "images/info.png"
                objectName: "informationEntry"
                selected: root.screen.topic === AboutScreen.Information
                text: "Información"
                width: root.entryWidth

                onClicked: root.screen.choose(AboutScreen.Information)
            }
            AboutEntry {
                iconName: "images/document.png"
                selected: root.screen.topic === AboutScreen.Terms
                text: "Términos y condiciones"
                width: root.entryWidth

                onClicked: root.screen.choose(AboutScreen.Terms)
            }
            AboutEntry {
                iconName: "images/refresh.png"
                selected: root.showsData
                text: "Datos"
                width: root.entryWidth

                onClicked: root.screen.choose(AboutScreen.Data)
            }
            AboutEntry {
                iconName: "images/pin.png"
                selected: root.screen.topic === AboutScreen.Location
                text: "Localización"
                visible: root.screen.hasLocation
                width: root.entryWidth

                onClicked: root.screen.choose(AboutScreen.Location)
            }
            AboutEntry {
                iconName: "images/menu_2-64.png"
                text: "Configuración iOS"
                visible: root.screen.hasSystemSettings
                width: root.entryWidth

                onClicked: root.screen.openSystemSettings()
            }
        }
    }
    CaptionText {
        id: version

        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignHCenter
        padding: Theme.spaceSmall
        text: root.screen.version
        width: index.width
    }
    WebPane {
        id: page

        active: root.settled && !root.showsData
        address: root.screen.page
        anchors.bottom: root.stacked ? version.top : parent.bottom
        anchors.left: root.stacked ? parent.left : index.right
        anchors.right: parent.right
        anchors.top: root.stacked ? index.bottom : bar.bottom
        objectName: "page"
    }
    Column {
        anchors.fill: page
        visible: root.showsData

        KeyValueRow {
            dividerVisible: true
            label: "Última actualización"
            value: root.screen.lastUpdate
            verticalPadding: Theme.spaceLarge
            width: page.width
        }
        KeyValueRow {
            dividerVisible: true
            label: "Última comprobación"
            value: root.screen.lastCheck
            verticalPadding: Theme.spaceLarge
            width: page.width
        }
    }
}
