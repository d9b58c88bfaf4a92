import QtQuick
import Vendora.Ui

// The layers of the window, from back to front.
Item {
    id: root

    required property AlertQueue alerts
    required property IndicadorOcupat busy
    readonly property Item alertLayer: alertBox
    readonly property Item overlayLayer: overlays
    readonly property Item screenLayer: screens

    Item {
        id: screens

        anchors.fill: parent
    }
    Item {
        id: overlays

        anchors.fill: parent
    }
    BusyBox {
        anchors.centerIn: parent
        text: root.busy.text
        visible: root.busy.up
    }
    AlertBox {
        id: alertBox

        buttons: root.alerts.buttons
        message: root.alerts.message
        title: root.alerts.title
        visible: root.alerts.open

        // The answer replaces the buttons, which must not happen inside a button's own handler.
        onAnswered: index => Qt.callLater(root.alerts.press, index) // qmllint disable type
    }
}
