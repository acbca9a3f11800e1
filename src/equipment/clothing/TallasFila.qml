pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// One kind of size in the chart: its name and a wrapping row of its size buttons.
Column {
    id: root

    property string title
    property int kind
    property var model: []

    signal picked(int id)

    visible: root.model.length > 0
    spacing: Theme.s2

    TextLabel {
        role: "label"
        text: root.title
    }

    Flow {
        width: parent.width
        spacing: Theme.s2

        Repeater {
            model: root.model

            delegate: Rectangle {
                id: entry

                required property var modelData

                width: Math.max(Theme.touch, name.implicitWidth + 2 * Theme.s3)
                height: Theme.touch
                radius: Theme.radiusControl
                color: modelData.activo ? Theme.primary : sizeTap.pressed ? Theme.tint : Theme.surface
                border.width: Theme.border
                border.color: modelData.activo ? Theme.primary : Theme.line
                Accessible.role: Accessible.Button
                Accessible.name: root.title + " " + modelData.nombre

                TextLabel {
                    id: name

                    anchors.centerIn: parent
                    role: "button"
                    color: entry.modelData.activo ? Theme.surface : Theme.ink
                    text: entry.modelData.nombre
                }

                TapArea {
                    id: sizeTap

                    anchors.fill: parent
                    onTapped: root.picked(entry.modelData.id)
                }
            }
        }
    }
}
