pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// A bus seen from above: the driver in front, the seats in rows with the aisle between; taken seats greyed.
Rectangle {
    id: root

    property var seats: []
    property string prefix: "Asiento"
    readonly property int cell: 150
    readonly property int rows: seats.length > 0 ? seats[seats.length - 1].row + 1 : 0

    signal picked(int index)

    width: 5 * cell + 2 * Theme.s4
    height: 260 + rows * cell + Theme.s4
    radius: 90
    color: Theme.surface
    border.color: Theme.outline
    border.width: Theme.border

    Rectangle {
        x: Theme.s4
        y: Theme.s3
        width: parent.width - 2 * Theme.s4
        height: 60
        radius: 30
        color: Theme.tint
    }

    Icon {
        x: Theme.s4 + Theme.s2
        y: 110
        name: "trip_origin"
        color: Theme.outline
    }

    TextLabel {
        x: Theme.s4 + 120
        y: 110
        height: 72
        role: "caption"
        color: Theme.muted
        text: "Conductor"
    }

    Repeater {
        model: root.seats

        Rectangle {
            id: seat

            required property var modelData
            required property int index
            readonly property bool usable: modelData.filled && modelData.enabled

            x: Theme.s4 + modelData.col * root.cell + 9
            y: 230 + modelData.row * root.cell + 9
            width: root.cell - 18
            height: root.cell - 18
            radius: Theme.radiusPlate
            visible: modelData.filled
            color: modelData.selected ? Theme.action : usable ? Theme.surface : Theme.disabledFill
            border.color: modelData.selected ? Theme.action : usable ? Theme.action : Theme.line
            border.width: Theme.border

            TextLabel {
                anchors.centerIn: parent
                role: "label"
                text: seat.modelData.caption
                color: seat.modelData.selected ? Theme.surface : seat.usable ? Theme.action : Theme.disabledInk
            }

            TapArea {
                anchors.fill: parent
                enabled: seat.usable
                onTapped: root.picked(seat.index)
                Accessible.role: Accessible.Button
                Accessible.name: root.prefix + " " + seat.modelData.caption
            }
        }
    }
}
