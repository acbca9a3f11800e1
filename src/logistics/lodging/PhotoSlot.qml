import QtQuick
import Velunda.Design

/// A photo slot of a request: the picture taken, or a dashed frame that asks for one.
Rectangle {
    id: root

    property var picture
    property bool has: false
    property string name

    signal tapped

    radius: Theme.radiusControl
    color: Theme.tint
    border.width: Theme.border
    border.color: Theme.outline
    Accessible.role: Accessible.Button
    Accessible.name: root.name

    RoundImage {
        anchors.fill: parent
        visible: root.has
        radius: Theme.radiusControl
        image: root.picture
    }

    Column {
        anchors.centerIn: parent
        visible: !root.has
        spacing: Theme.s1

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "add_a_photo"
            color: Theme.action
        }
        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            role: "caption"
            color: Theme.action
            text: root.name
        }
    }

    TapArea {
        anchors.fill: parent
        onTapped: root.tapped()
    }
}
