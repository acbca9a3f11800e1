import QtQuick
import Velunda.Design

/// A row of the benefits lists: a bullet, a title that wraps, what a tap does, and a separator except after the
/// last row.
Item {
    id: root

    required property int index
    required property string titulo
    required property bool separator
    required property bool active
    property bool forms: false

    signal tapped

    visible: active
    height: Math.max(Theme.row, title.implicitHeight + 2 * Theme.s2)
    Accessible.role: Accessible.Button
    Accessible.name: titulo
    Accessible.onPressAction: root.tapped()

    Rectangle {
        anchors.fill: parent
        color: tap.pressed ? Theme.tint : "transparent"
    }

    IconDisc {
        id: bullet

        anchors.verticalCenter: parent.verticalCenter
        icon: root.forms ? "mail" : "redeem"
        size: 120
        iconSize: Theme.icon
    }

    TextLabel {
        id: title

        anchors.left: bullet.right
        anchors.leftMargin: Theme.s3
        anchors.right: end.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter
        role: "rowTitle"
        wrapMode: Text.WordWrap
        text: root.titulo
    }

    Row {
        id: end

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s1

        TextLabel {
            visible: root.forms
            anchors.verticalCenter: parent.verticalCenter
            role: "caption"
            color: Theme.muted
            text: "Enviar"
        }

        Icon {
            visible: !root.forms
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            color: Theme.ink
        }
    }

    Rectangle {
        visible: root.separator
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.border
        color: Theme.line
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}
