import QtQuick
import Vendora.Ui

ScreenView {
    required property QtObject screen
}
