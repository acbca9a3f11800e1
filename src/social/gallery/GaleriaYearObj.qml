import QtQuick
import Velunda.Design

/// One year of the year list: the year on show is marked; a tap shows another.
TapArea {
    id: root

    required property int year
    property bool current: false

    height: Theme.touch
    Accessible.role: Accessible.Button
    Accessible.name: String(year)

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusControl
        color: root.current ? Theme.tint : root.pressed ? Theme.page : "transparent"
    }

    TextLabel {
        anchors.centerIn: parent
        role: root.current ? "rowTitle" : "body"
        text: String(root.year)
        color: root.current ? Theme.primary : Theme.ink
    }
}
