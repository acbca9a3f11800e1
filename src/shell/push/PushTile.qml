import QtQuick
import Velunda.Design
import Velunda.Core

// A module tile of the composer: its picture from the server when it has one, else the module's glyph; a red
// frame marks the chosen one.
Item {
    id: root

    property string text
    property string icon
    property string image
    property bool selected

    signal tapped

    implicitHeight: Theme.tile
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.tapped()

    RemotePicture {
        id: picture

        url: root.image
        size: Qt.size(120, 120)
        cover: true
        round: true
    }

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
            icon: portrait.ready ? "" : root.icon
            size: 120
            iconSize: Theme.iconTile

            RoundImage {
                id: portrait

                anchors.fill: parent
                image: picture.image
                visible: ready
            }
        }

        TextLabel {
            width: parent.width
            role: "label"
            text: root.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}
