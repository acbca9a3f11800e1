import QtQuick
import Velunda.Design

/// One recognition of a member in the period: for which behaviour, when, and its likes.
Item {
    id: root

    property string descripcion
    property string likes
    property string fecha

    height: Math.max(Theme.row, column.height + Theme.s2)

    Column {
        id: column

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - likesText.width - Theme.s2

        Text {
            width: parent.width
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            font.family: Theme.face
            font.pixelSize: Theme.size.body
            color: Theme.ink
            text: root.descripcion
        }

        TextLabel {
            role: "caption"
            color: Theme.muted
            text: root.fecha
        }
    }

    TextLabel {
        id: likesText

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        role: "label"
        color: Theme.copper
        text: root.likes
    }
}
