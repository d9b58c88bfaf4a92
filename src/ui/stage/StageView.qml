import QtQuick
import Vendora.Ui

// The layers of the window, from back to front.
Item {
    id: root

    required property AlertQueue alerts
    required property IndicadorOcupat busy
    readonly property Item alertLayer: notices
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
    // Loaded on first use, so that the first frame does not wait for the controls.
    Loader {
        id: notices

        readonly property bool needed: root.alerts.open || root.busy.up

        anchors.fill: parent

        onNeededChanged: {
            if (notices.status === Loader.Null)
                notices.setSource("StageNotices.qml", {
                        "alerts": root.alerts,
                        "busy": root.busy
                    });
        }
    }
}
