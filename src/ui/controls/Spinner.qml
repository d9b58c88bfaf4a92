import QtQuick
import Vendora.Ui

// Turns while it is visible, even when the app's thread is busy.
Icon {
    id: root

    color: Theme.primary
    name: "images/spinner.png"
    size: Theme.iconLarge

    RotationAnimator on rotation  {
        duration: 900
        from: 0
        loops: Animation.Infinite
        running: root.visible
        to: 360
    }
}
