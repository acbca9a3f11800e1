import QtQuick
import Velunda.Design

/// One of the gallery's two category buttons: bold on the selected colour with its check mark when selected.
TapArea {
    id: root

    property string label
    property string icon
    property bool selected: false

    implicitWidth: 432
    implicitHeight: Theme.touch
    Accessible.role: Accessible.Button
    Accessible.name: label

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.selected ? Theme.primary : root.pressed ? Theme.line : Theme.surface
        border.width: root.selected ? 0 : Theme.border
        border.color: Theme.line
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.s1

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.selected ? "check_circle" : root.icon
            size: Theme.iconField
            color: root.selected ? Theme.accent : Theme.action
        }

        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            role: root.selected ? "button" : "body"
            text: root.label
            color: root.selected ? Theme.surface : Theme.ink
        }
    }
}
