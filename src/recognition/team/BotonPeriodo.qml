import QtQuick
import Velunda.Design

/// A period of the selection cycle: its name, lit while it is the period shown.
Rectangle {
    id: root

    property string nombre
    property bool seleccionado: false

    signal tocado

    height: Theme.touch
    radius: Theme.radiusControl
    color: seleccionado ? Theme.primary : Theme.surface
    border.width: seleccionado ? 0 : Theme.border
    border.color: Theme.line
    Accessible.role: Accessible.Button
    Accessible.name: nombre

    TextLabel {
        anchors.centerIn: parent
        role: root.seleccionado ? "label" : "body"
        color: root.seleccionado ? Theme.surface : Theme.ink
        text: root.nombre
    }

    TapArea {
        anchors.fill: parent
        onTapped: root.tocado()
    }
}
