import QtQuick
import Vendora.Ui

// A round key of a keypad, coloured by what it does.
TapArea {
    id: root

    enum Kind {
        Digit,
        Operator,
        Clear,
        Confirm
    }

    property int kind: KeypadKey.Digit
    readonly property color tone: [Theme.primary, Theme.accent, Theme.danger, Theme.success][root.kind]

    color: root.kind === KeypadKey.Confirm ? root.tone : Theme.wash(root.tone)
    implicitHeight: 56
    implicitWidth: 56
    radius: Math.min(root.width, root.height) / 2

    contentItem: BodyText {
        color: root.kind === KeypadKey.Confirm ? Theme.textOnColor : root.tone
        font.pixelSize: root.text.length > 1 ? Theme.fontTitle : Theme.fontHeadline
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        verticalAlignment: Text.AlignVCenter
    }
}
