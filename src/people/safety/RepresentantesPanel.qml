pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// One group of the committee: its heading, shown also when the group is empty, and its members.
Column {
    id: root

    required property string titulo
    required property var filas

    TextLabel {
        width: parent.width
        bottomPadding: Theme.s1
        role: "rowTitle"
        wrapMode: Text.Wrap
        text: root.titulo
    }

    Card {
        width: root.width
        height: members.height + 2 * padding
        padding: Theme.s1
        visible: root.filas.length > 0

        Column {
            id: members

            width: parent.width

            Repeater {
                model: root.filas

                delegate: SeguridadRepresentanteOBJ {
                    required property var modelData

                    width: members.width
                    nombre: modelData.nombre
                    colorIndex: modelData.color
                }
            }
        }
    }
}
