import QtQuick
import Velunda.Design
import Velunda.Shell

// A module tile of the composer: its picture from the server when it has one, else the module's glyph; a red
// frame marks the chosen one.
Item {
    id: root

    required property PushSectionListButton tile
    readonly property bool selected: tile.isSelected

    implicitHeight: Theme.tile
    Accessible.role: Accessible.Button
    Accessible.name: tile.caption
    Accessible.onPressAction: tile.SelectButton()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusCard
        color: tap.pressed ? Theme.tint : Theme.surface
        border.width: root.selected ? Theme.focusBorder * 2 : Theme.border
        border.color: root.selected ? Theme.error : tap.pressed ? Theme.action : Theme.line
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.s2
        spacing: Theme.s1

        IconDisc {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: portrait.ready ? "" : root.tile.icon
            size: 120
            iconSize: Theme.iconTile

            RoundImage {
                id: portrait

                anchors.fill: parent
                image: root.tile.rawImage
                visible: ready
            }
        }

        TextLabel {
            width: parent.width
            role: "label"
            text: root.tile.caption
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tile.SelectButton()
    }
}
