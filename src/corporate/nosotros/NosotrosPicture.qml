import QtQuick
import Velunda.Design

/// A downloaded picture of the about-us pages with its title below.
Column {
    id: root

    property var image
    property string title

    spacing: Theme.s1

    Rectangle {
        width: root.width
        height: root.width
        radius: Theme.radiusCard
        color: Theme.tint

        RoundImage {
            anchors.fill: parent
            radius: Theme.radiusCard
            image: root.image
        }
    }

    TextLabel {
        width: root.width
        role: "label"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.title
    }
}
