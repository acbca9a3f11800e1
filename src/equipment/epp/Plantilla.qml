import QtQuick
import Velunda.Design

/// One row of the template picker: the template's name and description, tinted while it is the chosen one.
Card {
    id: root

    /// {id, titulo, descripcion, selected}
    property var plantilla: ({})

    height: Math.max(Theme.row, body.height + 2 * padding)
    interactive: true
    color: root.plantilla.selected ? Qt.rgba(40 / 255, 198 / 255, 207 / 255, 25 / 255) : Theme.surface
    border.color: root.plantilla.selected ? Theme.action : Theme.line
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.plantilla.titulo ?? ""
    Accessible.checked: root.plantilla.selected ?? false

    Column {
        id: body

        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.s1

        TextLabel {
            width: parent.width
            role: "rowTitle"
            wrapMode: Text.WordWrap
            text: root.plantilla.titulo ?? ""
        }
        TextLabel {
            width: parent.width
            role: "caption"
            color: Theme.muted
            wrapMode: Text.WordWrap
            text: root.plantilla.descripcion ?? ""
        }
    }
}
