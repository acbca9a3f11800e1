import QtQuick
import Velunda.Design
import Velunda.Shell

// One cell of the module grid, placed by its page, row and column: a module tile, or nothing for a filler.
Item {
    id: root

    required property MainScreen owner
    required property int slotIndex
    required property var record
    required property real pitch
    required property real gap

    // The Loader fills the cell's own box; the cell moves it to its place on the strip.
    transform: Translate {
        x: root.record.page * root.pitch + root.record.column * (root.width + root.gap)
        y: root.record.row * (root.height + root.gap)
    }

    ModuleTile {
        id: tile

        visible: !root.record.empty
        anchors.centerIn: parent
        width: parent.width / root.owner.ratio
        height: Theme.tile
        scale: root.owner.ratio * pump.value
        text: root.record.label
        icon: root.record.icon
        badge: root.record.highlight ? "!" : ""
        enabled: !root.record.blocked
        onTapped: root.owner.SelectSlot(root.slotIndex)

        QtObject {
            id: pump

            property real value: 1
        }

        SequentialAnimation {
            id: pumpAnimation

            NumberAnimation {
                target: pump
                property: "value"
                to: 1.08
                duration: 120
                easing.type: Easing.OutSine
            }

            NumberAnimation {
                target: pump
                property: "value"
                to: 1
                duration: 180
                easing.type: Easing.InOutSine
            }
        }

        Connections {
            target: root.owner

            function onPumpCountChanged() {
                pumpAnimation.restart();
            }
        }
    }

    // A blocked module keeps its place, tinted, and takes no taps.
    Rectangle {
        visible: root.record.blocked
        anchors.fill: tile
        scale: tile.scale
        radius: Theme.radiusCard
        color: Theme.error
        opacity: 0.12
    }
}
