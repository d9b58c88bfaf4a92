import QtQuick
import Vendora.Shell
import Vendora.Ui

OverlayView {
    id: root

    required property TextInputOverlay screen

    onBackdropTapped: root.screen.dismiss()

    Panel {
        anchors.centerIn: parent
        height: form.height + 2 * Theme.margin
        width: Math.min(Theme.dialogWidth, root.width - 2 * Theme.margin)

        Column {
            id: form

            anchors.centerIn: parent
            spacing: Theme.spaceLarge
            width: parent.width - 2 * Theme.margin

            LineField {
                id: field

                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                label: root.screen.label
                labelColor: Theme.text
                text: root.screen.valor
                width: form.width
            }
            PrimaryButton {
                color: Theme.accent
                text: root.screen.labelbutton
                width: form.width

                onClicked: root.screen.accept(field.displayText)
            }
        }
    }
}
