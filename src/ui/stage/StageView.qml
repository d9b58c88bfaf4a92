import QtQuick
import Vendora.Ui

// The layers of the window, from back to front.
Item {
    id: root

    required property AlertQueue alerts
    required property IndicadorOcupat busy
    readonly property Item alertLayer: alertLoader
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
    Loader {
        active: root.busy.up
        anchors.centerIn: parent

        sourceComponent: BusyBox {
            text: root.busy.text
        }
    }
    Loader {
        id: alertLoader

        active: root.alerts.open
        anchors.fill: parent

        sourceComponent: AlertBox {
            buttons: root.alerts.buttons
            message: root.alerts.message
            title: root.alerts.title

            // The answer may take the box down, which must not happen inside its own handler.
            onAnswered: index => Qt.callLater(root.alerts.press, index)
        }
    }
}
