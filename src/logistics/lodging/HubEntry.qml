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

    IconDisc {
        id: disc

        anchors.verticalCenter: parent.verticalCenter
        icon: root.icon
    }

    Column {
        anchors.left: disc.right
        anchors.leftMargin: Theme.s3
        anchors.right: badge.left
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

    Badge {
        id: badge

        anchors.right: chevron.left
        anchors.rightMargin: Theme.s1
        anchors.verticalCenter: parent.verticalCenter
        text: root.mark ? "Nuevo" : ""
    }

    Icon {
        id: chevron

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        color: Theme.muted
    }
}
