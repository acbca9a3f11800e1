import QtQuick
import Velunda.Design

/// A round icon-only button, 144 units square; `name` is its Spanish description ("Volver", "Buscar").
Item {
    id: root

    property string icon
    property string name
    property color color: Theme.ink
    property int iconSize: Theme.icon
    readonly property bool pressed: tap.pressed

    signal tapped

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: root.tapped()

    RoundRect {
        anchors.centerIn: parent
        width: Theme.touch - Theme.s2
        height: width
        radius: width / 2
        color: root.color
        opacity: root.pressed ? 0.16 : 0
    }

    Icon {
        anchors.centerIn: parent
        name: root.icon
        size: root.iconSize
        color: root.color
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}
