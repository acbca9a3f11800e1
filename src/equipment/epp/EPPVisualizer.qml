import QtQuick
import Velunda.Design

/// One line of the request under review: the article, its size when it has one, and the quantity asked.
Item {
    id: root

    /// {nombre, talla, cantidad, ultima}
    property var linea: ({})

    height: Theme.row

    Column {
        anchors.left: parent.left
        anchors.right: amount.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter

        TextLabel {
            width: parent.width
            role: "rowTitle"
            elide: Text.ElideRight
            text: root.linea.nombre ?? ""
        }
        TextLabel {
            visible: (root.linea.talla ?? "") !== ""
            role: "caption"
            color: Theme.muted
            text: root.linea.talla ?? ""
        }
    }
    TextLabel {
        id: amount

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        role: "title"
        color: root.linea.cantidad > 0 ? Theme.ink : Theme.disabledInk
        text: "× " + (root.linea.cantidad ?? 0)
    }
    Rectangle {
        visible: !root.linea.ultima
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.border
        color: Theme.line
    }
}
