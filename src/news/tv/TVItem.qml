import QtQuick
import Velunda.Design
import Velunda.Core

/// A video tile: its thumbnail with a play mark, the title and, on wide tiles, the description.
Rectangle {
    id: tile

    property string thumb
    property string title
    property string description
    property bool wide: false

    signal tapped

    implicitHeight: column.implicitHeight + Theme.s3
    radius: Theme.radiusCard
    color: Theme.surface
    border.width: Theme.border
    border.color: Theme.line
    Accessible.role: Accessible.Button
    Accessible.name: title

    RemotePicture {
        id: picture

        url: tile.thumb
    }

    Column {
        id: column

        width: parent.width
        spacing: Theme.s2

        RoundImage {
            id: thumbnail

            width: parent.width
            height: Math.round(width * 9 / 16)
            image: picture.image
            radius: Theme.radiusCard

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusCard
                color: Theme.primary
                visible: !thumbnail.ready
                z: -1

                Spinner {
                    anchors.centerIn: parent
                    visible: picture.loading
                }
            }

            Rectangle {
                anchors.centerIn: parent
                width: tile.wide ? 168 : 120
                height: width
                radius: width / 2
                color: Qt.rgba(0, 0, 0, 0.45)

                Icon {
                    anchors.centerIn: parent
                    name: "play_arrow"
                    size: tile.wide ? 108 : 84
                    color: "white"
                }
            }
        }

        TextLabel {
            x: Theme.s3
            width: parent.width - 2 * Theme.s3
            // Small tiles keep room for three lines, so that tiles side by side are of one height and a long
            // title is read whole.
            height: tile.wide ? implicitHeight : 3 * lineHeight
            role: tile.wide ? "title" : "label"
            text: tile.title
            wrapMode: Text.WordWrap
            maximumLineCount: tile.wide ? 2 : 3
            verticalAlignment: Text.AlignTop
        }

        TextLabel {
            x: Theme.s3
            width: parent.width - 2 * Theme.s3
            visible: tile.wide && tile.description !== ""
            role: "body"
            color: Theme.muted
            text: tile.description
            wrapMode: Text.WordWrap
            maximumLineCount: 3
        }
    }

    TapArea {
        anchors.fill: parent
        onTapped: tile.tapped()
    }
}
