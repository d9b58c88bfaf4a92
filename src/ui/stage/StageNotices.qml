import QtQuick
import Vendora.Ui

// What lies over every screen and overlay: the busy box and, above it, the open alert.
Item {
    id: root

    required property AlertQueue alerts
    required property IndicadorOcupat busy

    BusyBox {
        anchors.centerIn: parent
        text: root.busy.text
        visible: root.busy.up
    }
    AlertBox {
        buttons: root.alerts.buttons
        message: root.alerts.message
        title: root.alerts.title
        visible: root.alerts.open

        // The answer replaces the buttons, which must not happen inside a button's own handler.
        onAnswered: index => Qt.callLater(root.alerts.press, index) // qmllint disable type
    }
}
