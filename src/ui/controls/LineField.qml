import QtQuick
import QtQuick.Templates as T
import Vendora.Ui

// A one-line text field with an optional label above its box.
T.TextField {
    id: root

    property string label
    property color labelColor: Theme.textSecondary
    property string iconName
    property bool password: false
    // The most bytes of UTF-8 that can be entered; 0 for no limit.
    property int maximumBytes: 0

    Accessible.name: root.label !== "" ? root.label : root.placeholderText
    color: root.enabled ? Theme.text : Theme.textSecondary
    echoMode: root.password ? TextInput.Password : TextInput.Normal
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSubtitle
    implicitHeight: root.topInset + Theme.controlHeight
    implicitWidth: 200
    leftPadding: Theme.space + (root.iconName === "" ? 0 : Theme.iconSmall + Theme.spaceSmall)
    rightPadding: Theme.space
    selectByMouse: true
    selectedTextColor: Theme.textOnColor
    selectionColor: Theme.primary
    topInset: root.label === "" ? 0 : Math.ceil(caption.height) + Theme.spaceTiny
    topPadding: root.topInset
    verticalAlignment: TextInput.AlignVCenter

    background: FieldFrame {
        active: root.activeFocus

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textSecondary
            name: root.iconName
            size: Theme.iconSmall
            x: Theme.space
        }
    }
    validator: ByteLimit {
        maximum: root.maximumBytes
    }

    CaptionText {
        id: caption

        color: root.labelColor
        font.weight: Font.Medium
        text: root.label
        width: root.width
    }
    BodyText {
        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        anchors.topMargin: root.topPadding
        color: Theme.textSecondary
        font.pixelSize: root.font.pixelSize
        text: root.placeholderText
        verticalAlignment: Text.AlignVCenter
        visible: root.length === 0 && root.preeditText === ""
    }
}
