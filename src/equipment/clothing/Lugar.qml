import QtQuick
import Velunda.Design

/// Where an order is delivered: the pavilion and the room of the camp.
Card {
    id: root

    property string pabellon
    property string habitacion

    height: place.height + 2 * padding

    Row {
        id: place

        width: parent.width
        spacing: Theme.s3

        IconDisc {
            icon: "location_on"
            size: 144
            iconSize: 72
        }

        Column {
            width: parent.width - 144 - Theme.s3
            anchors.verticalCenter: parent.verticalCenter

            TextLabel {
                width: parent.width
                role: "rowTitle"
                elide: Text.ElideRight
                text: root.pabellon
            }
            TextLabel {
                width: parent.width
                role: "caption"
                color: Theme.muted
                text: "Habitación " + root.habitacion
            }
        }
    }
}
