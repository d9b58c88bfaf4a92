import QtQuick
import Vendora.Ordering
import Vendora.Ui

// The older form of the delivery overlay.
OverlayView {
    id: root

    required property DeliveryOverlay screen

    onBackdropTapped: root.screen.dismiss()

    Panel {
        anchors.centerIn: parent
        height: Math.min(form.implicitHeight, root.height - 2 * Theme.margin)
        radius: 0
        width: Math.min(root.width * 0.85, Theme.formWidth)

        DeliveryForm {
            id: form

            anchors.fill: parent
            eager: true
            screen: root.screen
        }
    }
    DatePickerPanel {
        picker: root.screen.picker
    }
}
