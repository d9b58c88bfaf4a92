import QtQuick
import Vendora.Ui

// An action that stands beside the main one, on a wash of its text colour.
TextButton {
    id: root

    color: Theme.wash(root.textColor)
    horizontalPadding: Theme.spaceLarge
}
