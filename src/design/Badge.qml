import QtQuick
import Velunda.Design

/// A copper count or word on a pill, 60 high; hidden while its text is empty.
Rectangle {
    id: root

    property string text

    visible: text !== ""
    implicitWidth: Math.max(Theme.badge, label.implicitWidth + Theme.s2)
    implicitHeight: Theme.badge
    radius: height / 2
    color: Theme.copper
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TextLabel {
        id: label

        anchors.centerIn: parent
        role: "chip"
        text: root.text
        color: Theme.surface
        lineHeight: Theme.badge
    }
}
