import QtQuick
import QtQuick.Templates as T
import Vendora.Ui

// A text box of several lines that scrolls, with an optional label above it.
FocusScope {
    id: root

    property string label
    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias maximumBytes: limit.maximum
    property alias readOnly: area.readOnly
    property alias inputMethodHints: area.inputMethodHints

    signal editingFinished

    implicitHeight: frame.anchors.topMargin + 2 * Theme.controlHeight
    implicitWidth: 200

    ByteLimit {
        id: limit
    }
    CaptionText {
        id: caption

        font.weight: Font.Medium
        text: root.label
        width: root.width
    }
    FieldFrame {
        id: frame

        active: area.activeFocus
        anchors.fill: parent
        anchors.topMargin: root.label === "" ? 0 : Math.ceil(caption.height) + Theme.spaceTiny

        Flickable {
            anchors.fill: parent
            anchors.margins: Theme.hairline
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            T.ScrollIndicator.vertical: ScrollMark {
            }
            T.TextArea.flickable: T.TextArea {
                id: area

                Accessible.name: root.label !== "" ? root.label : area.placeholderText
                color: Theme.text
                focus: true
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSubtitle
                implicitHeight: area.contentHeight + area.topPadding + area.bottomPadding
                padding: Theme.space
                selectedTextColor: Theme.textOnColor
                selectionColor: Theme.primary
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap

                onEditingFinished: root.editingFinished()
                onTextChanged: area.remove(limit.cut(area.text).length, area.length)
            }
        }
        BodyText {
            anchors.fill: parent
            anchors.margins: Theme.space + Theme.hairline
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSubtitle
            text: area.placeholderText
            visible: area.length === 0 && area.preeditText === ""
            wrapMode: Text.Wrap
        }
    }
}
