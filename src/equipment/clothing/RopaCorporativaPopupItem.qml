import QtQuick
import Velunda.Design

/// An option of the option pop-up: its caption, and a mark while it is the chosen one.
Rectangle {
    id: root

    property string title
    property bool marked

    signal tapped

    height: Theme.touch
    radius: Theme.radiusControl
    color: root.marked ? Theme.action : optionTap.pressed ? Theme.tint : "transparent"

    TextLabel {
        x: Theme.s3
        width: parent.width - 2 * Theme.s3 - Theme.icon
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        role: "input"
        text: root.title
        color: root.marked ? Theme.surface : Theme.muted
    }

    Icon {
        anchors.right: parent.right
        anchors.rightMargin: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        name: root.marked ? "check_circle" : "radio_button_unchecked"
        color: root.marked ? Theme.surface : Theme.outline
    }

    TapArea {
        id: optionTap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}
