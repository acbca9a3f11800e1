import QtQuick
import Velunda.Design

/// A large button of a corporate page's main menu: a coloured plate with an icon, a title and a line.
Rectangle {
    id: root

    property string title
    property string subtitle
    property string icon

    signal tapped

    implicitHeight: 228
    radius: Theme.radiusCard
    color: Theme.primary
    opacity: tap.pressed ? 0.85 : 1
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    Rectangle {
        id: disc

        x: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        width: 132
        height: 132
        radius: 66
        color: Qt.rgba(1, 1, 1, 0.16)

        Icon {
            anchors.centerIn: parent
            name: root.icon
            size: Theme.iconTile
            color: Theme.surface
        }
    }

    Column {
        anchors.left: disc.right
        anchors.leftMargin: Theme.s3
        anchors.right: arrow.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        TextLabel {
            width: parent.width
            role: "title"
            color: Theme.surface
            elide: Text.ElideRight
            text: root.title
        }

        TextLabel {
            width: parent.width
            role: "caption"
            color: Theme.surface
            opacity: 0.85
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.subtitle
            visible: text !== ""
        }
    }

    Icon {
        id: arrow

        anchors.right: parent.right
        anchors.rightMargin: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        name: "arrow_forward"
        color: Theme.surface
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}
