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
    required property HomePopups popups
    // A row that the pool has just let go has no record for a moment.
    // A tile is drawn at 390 by 276, where the longest captions fit on a line, and scaled to its cell; on a short
    // screen it keeps its shape rather than stretching across the cell; a cell taller than that shape grows the
    // tile's height.
    readonly property real fit: Math.min(width / 390, height / Theme.tile)
    readonly property bool known: record !== undefined && record !== null
    readonly property int page: known ? record.page : 0
    readonly property int row: known ? record.row : 0
    readonly property int column: known ? record.column : 0
    readonly property bool empty: !known || record.empty
    readonly property bool blocked: known && record.blocked
    readonly property bool highlight: known && record.highlight
    readonly property string label: known ? record.label : ""
    readonly property string icon: known ? record.icon : ""

    // The cell fills its slot's box, and moves itself to its place on the strip.
    transform: Translate {
        x: root.page * root.pitch + root.column * (root.width + root.gap)
        y: root.row * (root.height + root.gap)
    }

    ModuleTile {
        id: tile

        visible: !root.empty
        anchors.centerIn: parent
        width: Math.min(parent.width / root.fit, 480)
        height: parent.height / root.fit
        scale: root.fit * pump.value
        text: root.label
        icon: root.icon
        enabled: !root.blocked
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

    // The module has unseen content: a breathing mark in the tile's corner, made only while it shows. It sits
    // beside the tile rather than in it and takes the tile's size as its own, on whole pixels: a pill drawn through a
    // scale shows a seam and its text swells to the pill's ends. It breathes as one picture of itself, drawn at
    // twice its size.
    Loader {
        active: root.highlight && !root.empty

        // The file stays unbound: Qt 6.4's Loader fails to make a bound component.
        // qmllint disable unqualified
        sourceComponent: Badge {
            layer.enabled: true
            layer.smooth: true
            // Qt 6.4's qmllint takes Qt.size() for a QSizeF; the engine turns it into the QSize wanted here.
            layer.textureSize: Qt.size(2 * width, 2 * height) // qmllint disable type
            size: Math.round(Theme.badge * root.fit)
            x: Math.round(tile.x + tile.width / 2 + (tile.width / 2 - Theme.s2) * tile.scale) - width
            y: Math.round(tile.y + tile.height / 2 - (tile.height / 2 - Theme.s2) * tile.scale)
            text: "Nuevo"
            scale: pump.value * root.popups.badgeScale
        }
        // qmllint enable unqualified
    }

    // A blocked module keeps its place, tinted, and takes no taps.
    RoundRect {
        visible: root.blocked
        anchors.fill: tile
        scale: tile.scale
        radius: Theme.radiusCard
        color: Theme.error
        opacity: 0.12
    }
}
