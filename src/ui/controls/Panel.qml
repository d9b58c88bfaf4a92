import QtQuick
import Vendora.Ui

// The white sheet of an overlay. Touches that land on it go no further.
Rectangle {
    color: Theme.surface
    radius: Theme.radiusLarge

    TouchShield {
    }
}
