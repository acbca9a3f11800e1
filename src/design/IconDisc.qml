import QtQuick
import Velunda.Design

/// An icon on a round plate, tint by default (copper tint for empty states, the chip fills for notices).
RoundRect {
    id: root

    property string icon
    property color ink: Theme.primary
    property int size: 126
    property int iconSize: Math.round(size * 0.6)

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: Theme.tint

    Icon {
        anchors.centerIn: parent
        name: root.icon
        size: root.iconSize
        color: root.ink
    }
}
