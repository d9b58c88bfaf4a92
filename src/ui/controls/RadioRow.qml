import QtQuick
import Vendora.Ui

// One of several choices. Bind `checked` to the current choice and change that choice in `onClicked`.
ListRow {
    id: root

    Accessible.checked: root.checked
    Accessible.role: Accessible.RadioButton
    iconColor: root.checked ? Theme.accent : Theme.textSecondary
    iconName: root.checked ? "images/radio_on.png" : "images/radio_off.png"
}
