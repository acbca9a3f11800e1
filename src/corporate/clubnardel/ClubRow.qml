import QtQuick
import Velunda.Design

/// A club of the list: its icon and name.
Item {
    id: root

    required property int index
    required property string title
    required property bool isPago
    required property bool active
    required property var picture

    signal tapped

    width: parent ? parent.width : 984
    height: active ? card.height : 0
    visible: active

    Card {
        id: card

        width: parent.width
        height: Theme.row
        interactive: true
        padding: Theme.s3
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Accessible.onPressAction: root.tapped()
        onTapped: root.tapped()

        Rectangle {
            id: disc

            anchors.verticalCenter: parent.verticalCenter
            width: 108
            height: 108
            radius: 54
            color: root.isPago ? Theme.copperTint : Theme.tint

            RoundImage {
                anchors.centerIn: parent
                width: 72
                height: 72
                image: root.picture
            }
        }

        TextLabel {
            anchors.left: disc.right
            anchors.leftMargin: Theme.s3
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            role: "rowTitle"
            elide: Text.ElideRight
            text: root.title
        }

        Icon {
            id: chevron

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            color: Theme.action
        }
    }
}
