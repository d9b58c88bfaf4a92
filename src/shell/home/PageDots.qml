pragma ComponentBehavior: Bound
import QtQuick
import Vendora.Ui

// One dot for each page, the current one drawn out.
Row {
    id: root

    property int count
    property int current
    property color color: Theme.primary
    readonly property int dotSize: Theme.radiusSmall

    spacing: root.dotSize

    Repeater {
        model: root.count

        Rectangle {
            id: dot

            required property int index

            color: root.color
            height: root.dotSize
            opacity: dot.index === root.current ? 1 : 0.25
            radius: root.dotSize / 2
            width: dot.index === root.current ? 3 * root.dotSize : root.dotSize

            Behavior on width  {
                NumberAnimation {
                    duration: Theme.duration
                }
            }
        }
    }
}
