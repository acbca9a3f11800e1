pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core

/// The rows of a message thread: text bubbles, pictures and date lines, the user's own on the right.
Column {
    id: root

    property var rows: []

    spacing: Theme.s1

    Repeater {
        model: root.rows

        Item {
            id: row

            required property var modelData

            width: root.width
            height: modelData.kind === 0 ? bubble.height : modelData.kind === 1 ? 480 : 60

            Bubble {
                id: bubble

                visible: row.modelData.kind === 0
                anchors.right: row.modelData.mine ? parent.right : undefined
                text: row.modelData.kind === 0 ? row.modelData.mensaje : ""
                mine: row.modelData.mine
                maximumWidth: root.width * 0.8
            }

            RemotePicture {
                id: picture

                url: row.modelData.kind === 1 ? row.modelData.mensaje : ""
                size: "480x480"
                cover: true
            }

            Rectangle {
                visible: row.modelData.kind === 1
                anchors.right: row.modelData.mine ? parent.right : undefined
                width: 480
                height: 480
                radius: Theme.radiusBubble
                color: Theme.tint
            }
            RoundImage {
                visible: row.modelData.kind === 1
                anchors.right: row.modelData.mine ? parent.right : undefined
                width: 480
                height: 480
                radius: Theme.radiusBubble
                image: picture.image
            }

            TextLabel {
                visible: row.modelData.kind === 2
                width: parent.width
                role: "caption"
                color: Theme.muted
                horizontalAlignment: row.modelData.mine ? Text.AlignRight : Text.AlignLeft
                text: row.modelData.kind === 2 ? row.modelData.mensaje : ""
            }
        }
    }
}
