pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// The text rows of one list of an incident.
Column {
    id: root

    property alias rows: repeater.model

    spacing: Theme.s1

    Repeater {
        id: repeater

        delegate: SeguridadIncidenteListText {
            required property var modelData

            width: root.width
            texto: modelData.texto
            bullet: modelData.bullet
        }
    }
}
