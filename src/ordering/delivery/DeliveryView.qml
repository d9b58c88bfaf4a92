import QtQuick
import Vendora.Ordering
import Vendora.Ui

OverlayView {
    id: root

    required property DeliveryOverlay screen

    onBackdropTapped: root.screen.dismiss()

    Panel {
        height: root.height
        radius: 0
        width: Math.min(root.width * 0.85, Theme.formWidth)

        DeliveryForm {
            anchors.fill: parent
            screen: root.screen
        }
    }
    DatePickerPanel {
        picker: root.screen.picker
    }
}
