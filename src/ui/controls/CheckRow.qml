import QtQuick
import Vendora.Ui

// A check box with its text. A tap flips `checked`; clear `checkable` to decide that elsewhere.
ListRow {
    id: root

    Accessible.checked: root.checked
    Accessible.role: Accessible.CheckBox
    checkable: true
    dividerVisible: false
    iconColor: root.checked ? Theme.accent : Theme.textSecondary
    iconName: root.checked ? "images/checked_checkbox.png" : "images/unchecked_checkbox-64.png"
}
