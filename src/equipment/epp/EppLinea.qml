import QtQuick
import Velunda.Design

/// One line of a stored request: the article, its size and the quantity as the request's state words it.
Item {
    id: root

    property var linea
    property var section

    height: column.height + 2 * Theme.s2

    Column {
        id: column

        y: Theme.s2
        width: parent.width
        spacing: Theme.s1

        TextLabel {
            width: parent.width
            role: "rowTitle"
            wrapMode: Text.WordWrap
            color: root.linea.alerta === 1 ? Theme.error : root.linea.alerta === 2 ? Theme.copper : Theme.ink
            text: root.linea.nombre
        }
        TextLabel {
            visible: root.linea.talla !== ""
            role: "caption"
            color: Theme.muted
            text: root.linea.talla
        }
        TextLabel {
            width: parent.width
            visible: root.linea.detalle !== ""
            role: "body"
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: root.linea.alerta === 1 ? Theme.error : root.linea.alerta === 2 ? Theme.copper : Theme.muted
            text: root.section.Styled(root.linea.detalle)
            Accessible.role: Accessible.StaticText
            Accessible.name: root.linea.detalle.replace(/<[^>]*>/g, "")
        }
    }

    Rectangle {
        visible: !root.linea.ultima
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.border
        color: Theme.line
    }
}
