pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// A short burst of confetti-like dots from the centre of the item: `burst()` starts one. Made of plain items, so
/// that it draws with every renderer.
Item {
    id: root

    property int count: 18
    property real reach: 320
    property var colors: [Theme.accent, Theme.copperLight, Theme.copper, Theme.surface]
    property int duration: 900

    function burst() {
        run.restart();
    }

    Repeater {
        model: root.count

        RoundRect {
            required property int index
            readonly property real angle: index * 2 * Math.PI / root.count + (index % 3) * 0.21
            readonly property real distance: root.reach * (0.6 + 0.4 * ((index * 7) % 5) / 4)

            x: root.width / 2 - width / 2 + Math.cos(angle) * distance * run.progress
            y: root.height / 2 - height / 2 + Math.sin(angle) * distance * run.progress + 160 * run.progress * run.progress
            width: 18 + (index % 3) * 6
            height: width
            radius: index % 2 ? width / 2 : 3
            rotation: 360 * run.progress * (index % 2 ? 1 : -1)
            color: root.colors[index % root.colors.length]
            opacity: run.running ? 1 - run.progress : 0
        }
    }

    NumberAnimation {
        id: run

        property real progress: 0

        target: run
        property: "progress"
        from: 0
        to: 1
        duration: root.duration
        easing.type: Easing.OutCubic
    }
}
