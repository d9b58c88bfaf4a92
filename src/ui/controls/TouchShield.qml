import QtQuick

// Fills its parent and keeps touches and the wheel from reaching what lies beneath.
MouseArea {
    acceptedButtons: Qt.AllButtons
    anchors.fill: parent
    preventStealing: true

    onWheel: wheel => wheel.accepted = true
}
