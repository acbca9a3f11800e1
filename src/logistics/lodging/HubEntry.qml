import QtQuick
import Velunda.Design

/// An entry of the lodging hub: an icon disc, a title, a line of help, a mark for news and a chevron.
Card {
    id: root

    property string icon
    property string title
    property string subtitle
    property bool mark: false

    interactive: true
    height: 228
    Accessible.name: root.title
    Accessible.description: root.mark ? "Nuevo" : ""

    IconDisc {
        id: disc

        anchors.verticalCenter: parent.verticalCenter
        icon: root.icon
    }

    Column {
        anchors.left: disc.right
        anchors.leftMargin: Theme.s3
        anchors.right: chevron.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s1

        TextLabel {
            width: parent.width
            role: "rowTitle"
            elide: Text.ElideRight
            text: root.title
        }
        TextLabel {
            width: parent.width
            role: "caption"
            color: Theme.muted
            wrapMode: Text.WordWrap
            text: root.subtitle
        }
    }

    // News: a copper dot on the icon's shoulder.
    Rectangle {
        x: disc.x + disc.width - width * 0.8
        y: disc.y - height * 0.1
        width: 36
        height: 36
        radius: 18
        visible: root.mark
        color: Theme.copper
        border.width: 5
        border.color: Theme.surface
    }

    Icon {
        id: chevron

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        color: Theme.muted
    }
}
