import QtQuick
import Vendora.Shell
import Vendora.Ui

OverlayView {
    id: root

    required property ChooserOverlay screen
    readonly property int form: root.screen.form
    readonly property bool isMenu: root.form === ChooserOverlay.BarMenu || root.form === ChooserOverlay.RowMenu || root.form === ChooserOverlay.PromotionMenu
    readonly property bool isFavourites: root.form === ChooserOverlay.Favourites

    dimming: root.isMenu ? 0.2 : 0.4

    onBackdropTapped: root.screen.dismiss()

    // Only the panel that is handed the rows shows.
    ChooserMenu {
        screen: root.screen
        choices: root.isMenu ? root.screen.choices : null
    }
    ChooserList {
        screen: root.screen
        choices: root.isMenu || root.isFavourites ? null : root.screen.choices
    }
    FavouritesPanel {
        screen: root.screen
        choices: root.isFavourites ? root.screen.choices : null
    }
}
