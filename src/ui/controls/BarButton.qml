import QtQuick
import Vendora.Ui

// One action as a coloured bar across the screen, such as "QUITAR FILTRO".
PrimaryButton {
    implicitHeight: Math.max(Theme.barHeight, Theme.controlHeight)
    radius: 0
}
