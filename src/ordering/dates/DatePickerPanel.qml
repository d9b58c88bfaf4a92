import QtQuick
import QtQuick.Layouts
import Vendora.Ordering
import Vendora.Ui

// The look of a `DatePicker`. Make it the last child of a view; it covers that view while open.
Item {
    id: root

    required property DatePicker picker
    // While the wheels are being set they pass through dates that the user never chose.
    property bool following: true

    function followPicker() {
        root.following = true;
        if (day.count !== root.picker.days.length) {
            day.model = root.picker.days;
        }
        day.currentIndex = root.picker.dayIndex;
        month.currentIndex = root.picker.monthIndex;
        year.currentIndex = root.picker.yearIndex;
        root.following = false;
    }
    function reportWheels() {
        if (root.picker.opened && !root.following) {
            root.picker.turnTo(day.currentIndex, month.currentIndex, year.currentIndex);
        }
    }

    anchors.fill: parent
    visible: root.picker.opened
    z: 2

    Component.onCompleted: root.followPicker()

    Connections {
        function onDateChanged() {
            root.followPicker();
        }

        target: root.picker
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    TouchShield {
        onClicked: root.picker.close()
    }
    Rectangle {
        anchors.centerIn: parent
        color: Theme.surface
        height: content.implicitHeight + 2 * Theme.spaceLarge
        radius: Theme.radiusLarge
        width: Math.min(Theme.dialogWidth, root.width - 2 * Theme.margin)

        ColumnLayout {
            id: content

            anchors.fill: parent
            anchors.margins: Theme.spaceLarge
            spacing: Theme.spaceSmall

            TitleText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "Indique una fecha"
            }
            Divider {
                Layout.fillWidth: true
            }
            Row {
                id: wheels

                readonly property real share: (wheels.width - 2 * wheels.spacing) / 4

                Layout.fillWidth: true
                spacing: Theme.spaceTiny

                PickerWheel {
                    id: day

                    width: wheels.share

                    onCurrentIndexChanged: root.reportWheels()
                }
                PickerWheel {
                    id: month

                    model: root.picker.months
                    width: 2 * wheels.share

                    onCurrentIndexChanged: root.reportWheels()
                }
                PickerWheel {
                    id: year

                    model: root.picker.years
                    width: wheels.share

                    onCurrentIndexChanged: root.reportWheels()
                }
            }
            PrimaryButton {
                Layout.fillWidth: true
                text: "ACEPTAR"

                onClicked: root.picker.accept()
            }
        }
    }
}
