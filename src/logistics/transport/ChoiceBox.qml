import QtQuick
import Velunda.Design

/// A labelled box that shows the current choice of a picker and opens it.
Rectangle {
    id: root

    property string label
    property string value
    property string icon

    signal tapped

    height: Theme.field + 72
    radius: Theme.radiusControl
    color: enabled ? Theme.surface : Theme.disabledFill
    border.color: Theme.line
    border.width: Theme.border
    Accessible.role: Accessible.Button
    Accessible.name: label

    Icon {
        x: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: Theme.iconField
        color: Theme.action
    }
    Column {
        x: Theme.s3 + Theme.iconField + Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 120

        TextLabel {
            role: "caption"
            color: Theme.muted
            text: root.label
        }
        TextLabel {
            width: parent.width
            role: "input"
            font.weight: root.value === "Seleccionar..." ? Font.Normal : Font.Bold
            color: root.value === "Seleccionar..." ? Theme.muted : Theme.ink
            text: root.value
        }
    }
    Icon {
        anchors.right: parent.right
        anchors.rightMargin: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        name: "expand_more"
        color: Theme.outline
    }
    TapArea {
        anchors.fill: parent
        onTapped: root.tapped()
    }
}
