import QtQuick
import Vendora.Ui

// A thin line between rows; give it a width.
Rectangle {
    color: Theme.divider
    implicitHeight: Theme.hairline
    implicitWidth: Theme.hairline
}
