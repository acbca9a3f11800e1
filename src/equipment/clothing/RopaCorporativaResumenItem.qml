import QtQuick
import Velunda.Design

/// A garment line of the summary, of an order and of a delivery: the garment and its size, and the number of
/// pieces.
Item {
    id: root

    property string prenda
    property string talla
    property string cantidad
    property bool divider: true

    implicitHeight: Theme.row

    Column {
        anchors.left: parent.left
        anchors.right: pieces.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter

        TextLabel {
            width: parent.width
            role: "rowTitle"
            elide: Text.ElideRight
            text: root.prenda
        }
        TextLabel {
            width: parent.width
            role: "caption"
            color: Theme.muted
            text: root.talla
        }
    }

    Rectangle {
        id: pieces

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(Theme.touch, count.implicitWidth + 2 * Theme.s2)
        height: Theme.chip + Theme.s2
        radius: height / 2
        color: Theme.tint

        TextLabel {
            id: count

            anchors.centerIn: parent
            role: "button"
            color: Theme.primary
            text: "× " + root.cantidad
        }
    }

    Rectangle {
        visible: root.divider
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.border
        color: Theme.line
    }
}
