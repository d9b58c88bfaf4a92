import QtQuick
import QtQuick.Layouts
import Vendora.Ui

// The bar at the top of a screen: the back button, the title, and its children as actions on the right.
Rectangle {
    id: root

    default property alias actions: trailingRow.data
    property alias leading: leadingRow.data
    property string title
    property bool backVisible: true

    signal back

    color: Theme.surface
    implicitHeight: Theme.barHeight
    z: 1

    data: [
        TouchShield {
        },
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceTiny
            anchors.rightMargin: Theme.spaceTiny
            spacing: 0

            IconButton {
                iconName: "images/left_arrow-64.png"
                objectName: "back"
                text: "Volver"
                visible: root.backVisible

                onClicked: root.back()
            }
            Row {
                id: leadingRow
            }
            TitleText {
                Accessible.name: root.title
                Accessible.role: Accessible.Heading
                Layout.fillHeight: true
                Layout.fillWidth: true
                fontSizeMode: Text.HorizontalFit
                leftPadding: root.backVisible ? Theme.spaceTiny : Theme.margin - Theme.spaceTiny
                minimumPixelSize: Theme.fontBody
                text: root.title
                verticalAlignment: Text.AlignVCenter
            }
            Row {
                id: trailingRow
            }
        },
        Divider {
            anchors.bottom: parent.bottom
            width: root.width
        }
    ]
}
