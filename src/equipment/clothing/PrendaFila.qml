import QtQuick
import Velunda.Design
import Velunda.Equipment

/// A garment of the order form: its name, then its size and its number of pieces side by side.
Column {
    id: root

    required property RopaCorporativaTallaSelector row
    property bool divider: true

    spacing: Theme.s2
    bottomPadding: Theme.s3

    TextLabel {
        width: parent.width
        role: "rowTitle"
        wrapMode: Text.WordWrap
        text: root.row.titleText
    }

    DropBox {
        width: parent.width
        drop: root.row.tallaDrop
        icon: "straighten"
        onOpened: root.row.OpenTalla()
    }

    DropBox {
        width: parent.width
        drop: root.row.cantidadDrop
        icon: "tag"
        cancelable: false
        onOpened: root.row.OpenCantidad()
    }

    Rectangle {
        visible: root.divider
        width: parent.width
        height: Theme.border
        color: Theme.line
    }
}
