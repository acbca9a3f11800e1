import QtQuick
import Velunda.Design

/// A survey of the list: its kind as an icon, the title and description in full, and its state (new, or
/// completed in this visit).
Rectangle {
    id: root

    required property int index
    required property string titulo
    required property string info
    required property int estado
    required property bool trivia
    required property bool web

    signal tapped(int row)

    width: parent ? parent.width : 984
    height: Math.max(Theme.row, texts.implicitHeight + 2 * Theme.s3)
    radius: Theme.radiusCard
    color: tap.pressed ? Theme.tint : Theme.surface
    border.width: Theme.border
    border.color: Theme.line
    Accessible.role: Accessible.Button
    Accessible.name: titulo
    Accessible.description: info

    IconDisc {
        id: kind

        x: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        size: 120
        iconSize: Theme.icon
        icon: root.estado === 2 ? "task_alt" : root.web ? "language" : root.trivia ? "emoji_events" : "poll"
    }

    Column {
        id: texts

        anchors.left: kind.right
        anchors.leftMargin: Theme.s3
        anchors.right: chevron.visible ? chevron.left : parent.right
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s1

        TextLabel {
            width: parent.width
            role: "rowTitle"
            wrapMode: Text.WordWrap
            text: root.titulo
        }

        TextLabel {
            width: parent.width
            visible: root.info !== ""
            role: "caption"
            color: Theme.muted
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: root.info
        }

        Chip {
            visible: root.estado !== 0
            text: root.estado === 2 ? "Completada" : "Nueva"
            tone: root.estado === 2 ? "ok" : "warn"
        }
    }

    Icon {
        id: chevron

        anchors.right: parent.right
        anchors.rightMargin: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        visible: root.estado !== 2
        name: "chevron_right"
        color: Theme.ink
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped(root.index)
    }
}
