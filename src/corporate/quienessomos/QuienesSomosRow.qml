import QtQuick
import Velunda.Design

/// A boxed row of the directory: an icon, a title that wraps and an optional line under it; it leads on.
Card {
    id: root

    property string icon
    property string title
    property string subtitle

    interactive: true
    height: Math.max(Theme.row, texts.implicitHeight + 2 * padding)
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.tapped()

    IconDisc {
        id: disc

        anchors.verticalCenter: parent.verticalCenter
        icon: root.icon
        size: 120
        iconSize: Theme.icon
    }

    Column {
        id: texts

        anchors.left: disc.right
        anchors.leftMargin: Theme.s3
        anchors.right: chevron.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        TextLabel {
            width: parent.width
            role: "rowTitle"
            wrapMode: Text.WordWrap
            text: root.title
        }

        TextLabel {
            width: parent.width
            visible: text !== ""
            role: "caption"
            color: Theme.muted
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: root.subtitle
        }
    }

    Icon {
        id: chevron

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron_right"
        color: Theme.ink
    }
}
