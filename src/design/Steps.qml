pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// A numbered step indicator: steps before `current` are done (a check), `current` is copper, the rest wait.
Item {
    id: root

    property var model: []
    property int current: 0
    readonly property int count: model ? model.length : 0

    implicitWidth: 984
    implicitHeight: 222
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Paso " + (current + 1) + " de " + count

    Repeater {
        model: root.count > 1 ? root.count - 1 : 0

        Rectangle {
            required property int index

            x: root.width / root.count * (index + 0.5) + 60
            y: 60 - 3
            width: root.width / root.count - 120
            height: 6
            color: index < root.current ? Theme.action : Theme.line
        }
    }

    Repeater {
        model: root.model

        Item {
            id: step

            required property int index
            required property string modelData
            readonly property bool done: index < root.current
            readonly property bool now: index === root.current

            x: root.width / root.count * index
            width: root.width / root.count
            height: root.height

            RoundRect {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                radius: 60
                color: step.done ? Theme.action : step.now ? Theme.copper : Theme.surface
                border.width: step.done || step.now ? 0 : Theme.border
                border.color: Theme.outline

                Icon {
                    anchors.centerIn: parent
                    visible: step.done
                    name: "check"
                    color: Theme.surface
                }

                TextLabel {
                    anchors.centerIn: parent
                    visible: !step.done
                    role: "title"
                    font.pixelSize: Theme.size.rowTitle
                    text: step.index + 1
                    color: step.now ? Theme.surface : Theme.muted
                }
            }

            TextLabel {
                y: 120 + Theme.s2
                width: parent.width
                role: step.now ? "label" : "body"
                text: step.modelData
                color: step.now ? Theme.copper : step.done ? Theme.action : Theme.muted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
