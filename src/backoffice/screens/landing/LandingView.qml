import QtQuick
import Vendora.Backoffice
import Vendora.Ui

ScreenView {
    id: root

    required property LandingScreen screen
    readonly property bool small: root.screen.logoStyle === LandingScreen.Small
    readonly property bool stretched: root.screen.logoStyle === LandingScreen.Stretched

    function logoSide(available: real): real {
        return root.small ? 150 * Theme.unit : root.stretched ? available : available / 1.2;
    }

    HeadlineText {
        anchors.centerIn: parent
        color: Theme.primary
        horizontalAlignment: Text.AlignHCenter
        text: root.screen.company
        visible: root.screen.logoStyle === LandingScreen.NameOnly
        width: root.width - 2 * Theme.margin
        wrapMode: Text.Wrap
    }
    Picture {
        Accessible.name: root.screen.company
        Accessible.role: Accessible.Graphic
        anchors.centerIn: parent
        fillMode: root.stretched ? Image.Stretch : Image.PreserveAspectFit
        height: root.logoSide(root.height)
        source: root.screen.logo === "" ? "" : Appearance.imageUrl(root.screen.logo)
        width: root.logoSide(root.width)
    }
}
