pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Ordering
import Vendora.Ui

OverlayView {
    id: root

    required property CalculatorOverlay screen
    readonly property bool upright: root.height >= root.width
    readonly property string uprightKeys: "C +/- % / 7 8 9 x 4 5 6 + 1 2 3 - 0 . OK ="
    readonly property string sidewaysKeys: "C +/- % / x 6 7 8 9 + 2 3 4 5 - 1 0 . OK ="
    // The distance from one key to the next; the display takes the room of one more row.
    readonly property int pitch: root.upright ? Math.min(root.width * 0.75 / 4, root.height * 0.85 / 6.5) : root.height * 0.85 / 5.5

    function kindOf(key: string): int {
        if (key === "C")
            return KeypadKey.Clear;
        if (key === "OK")
            return KeypadKey.Confirm;
        return /^[0-9.]$/.test(key) ? KeypadKey.Digit : KeypadKey.Operator;
    }

    dimming: 0.3

    onBackdropTapped: root.screen.dismiss()

    Panel {
        anchors.centerIn: parent
        height: column.height + 2 * Theme.spaceLarge
        width: column.width + 2 * Theme.spaceLarge

        Column {
            id: column

            anchors.centerIn: parent
            spacing: Theme.spaceSmall

            HeadlineText {
                font.pixelSize: Theme.fontDisplay
                fontSizeMode: Text.HorizontalFit
                height: root.pitch * 0.8
                horizontalAlignment: Text.AlignRight
                objectName: "display"
                text: root.screen.display
                verticalAlignment: Text.AlignVCenter
                width: keys.width
            }
            Divider {
                width: keys.width
            }
            Grid {
                id: keys

                columns: root.upright ? 4 : 5
                spacing: root.pitch * 0.15

                Repeater {
                    model: (root.upright ? root.uprightKeys : root.sidewaysKeys).split(" ")

                    KeypadKey {
                        id: key

                        required property string modelData

                        height: key.width
                        kind: root.kindOf(key.modelData)
                        radius: key.width / 2
                        text: key.modelData
                        width: root.pitch * 0.85

                        onClicked: root.screen.press(key.modelData)
                    }
                }
            }
        }
    }
}
