import QtQuick
import Velunda.Design

/// The text rows of an incident: a bullet and a left margin when the list has more than one.
Column {
    id: root

    property alias rows: repeater.model

    spacing: Theme.s1

    Repeater {
        id: repeater

        delegate: Item {
            required property var modelData

            width: root.width
            height: text.height

            Rectangle {
                visible: modelData.bullet
                y: Theme.s2 - 6
                width: 12
                height: 12
                radius: 6
                color: Theme.copper
            }

            TextLabel {
                id: text

                x: modelData.bullet ? 66 : 0
                width: parent.width - x
                role: "body"
                wrapMode: Text.Wrap
                text: modelData.texto
            }
        }
    }
}
