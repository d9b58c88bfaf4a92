import QtQuick
import QtQuick.Layouts
import Vendora.Catalogue
import Vendora.Ui

OverlayView {
    id: root

    required property SearchOverlay screen

    function closeKeyboard() {
        panel.forceActiveFocus();
    }

    Component.onCompleted: {
        if (root.screen.opensKeyboard) {
            field.forceActiveFocus();
        }
    }

    // Whatever is neither a control nor the list closes the panel as soon as it is touched.
    TouchShield {
        onPressed: root.screen.dismiss()
    }
    Rectangle {
        id: panel

        color: Theme.surface
        height: root.height
        width: Math.round(Math.min(root.width - Theme.touchSize, (root.screen.tiled ? 1.6 : 1.1) * Theme.dialogWidth))

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            RowLayout {
                Layout.margins: Theme.space
                spacing: Theme.spaceTiny

                SearchField {
                    id: field

                    Layout.fillWidth: true
                    placeholderText: "¿Qué buscas?"
                    text: root.screen.text

                    onAccepted: {
                        root.closeKeyboard();
                        root.screen.searchText();
                    }
                    onTextChanged: root.screen.text = field.text
                }
                IconButton {
                    iconName: "images/barcode_scanner-64.png"
                    text: "Escanear código"
                    visible: root.screen.offersScanner

                    onClicked: {
                        root.closeKeyboard();
                        root.screen.scanner.open();
                    }
                }
            }
            Divider {
                Layout.fillWidth: true
            }
            Item {
                Layout.fillHeight: true
                Layout.fillWidth: true

                TouchShield {
                }
                SearchRows {
                    anchors.fill: parent
                    screen: root.screen
                    visible: !root.screen.tiled

                    onMovementStarted: root.closeKeyboard()
                }
                SearchTiles {
                    anchors.fill: parent
                    screen: root.screen
                    visible: root.screen.tiled

                    onMovementStarted: root.closeKeyboard()
                }
                EmptyState {
                    anchors.centerIn: parent
                    iconName: "images/tag.png"
                    text: root.screen.showsBrands ? "No hay marcas" : "No hay categorías"
                    visible: root.screen.listsNothing
                }
            }
            BarButton {
                Layout.fillWidth: true
                text: root.screen.showsBrands ? "Ver categorías" : "Ver marcas"
                visible: root.screen.offersBrands

                onClicked: root.screen.toggleBrands()
            }
        }
    }
    ScannerPage {
        anchors.fill: parent
        scanner: root.screen.scanner
    }
}
