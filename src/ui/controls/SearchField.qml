import QtQuick
import Vendora.Ui

// A field with a search button at its end; the button and the return key both emit `accepted`.
LineField {
    id: root

    EnterKey.type: Qt.EnterKeySearch
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    placeholderText: "Buscar"
    rightPadding: button.width

    IconButton {
        id: button

        anchors.bottom: parent.bottom
        anchors.right: parent.right
        height: Theme.controlHeight
        iconColor: Theme.primary
        iconName: "images/search-64.png"
        objectName: "searchButton"
        radius: Theme.radius
        text: "Buscar"

        onClicked: root.accepted()
    }
}
