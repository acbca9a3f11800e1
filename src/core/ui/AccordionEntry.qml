import QtQuick
import Velunda.Design
import Velunda.Core

/// An accordion entry drawn in the look of the app: a title that opens to the measured height of its text.
GenericResizable {
    id: entry

    implicitWidth: 984
    clip: true
    rectTitulo: head
    contenidoRect: body

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusCard
        color: Theme.surface
        border.width: Theme.border
        border.color: entry.isActive ? Theme.action : Theme.line
    }

    Item {
        id: head

        width: parent.width
        height: Theme.accordion
        Accessible.role: Accessible.Button
        Accessible.name: entry.tituloText

        TextLabel {
            anchors.left: parent.left
            anchors.leftMargin: Theme.s3
            anchors.right: arrow.left
            anchors.rightMargin: Theme.s2
            anchors.verticalCenter: parent.verticalCenter
            role: "label"
            text: entry.tituloText
            color: entry.isActive ? Theme.action : Theme.ink
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }

        Icon {
            id: arrow

            anchors.right: parent.right
            anchors.rightMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            name: entry.arrowIndex === 1 ? "expand_less" : "expand_more"
            color: entry.isActive ? Theme.action : Theme.ink
        }

        TapArea {
            anchors.fill: parent
            onTapped: entry.Toggle()
        }
    }

    TextLabel {
        id: body

        anchors.top: head.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.s3
        anchors.rightMargin: Theme.s3
        bottomPadding: Theme.cardPadding
        role: "body"
        text: entry.contenidoText
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        verticalAlignment: Text.AlignTop
        visible: entry.height > entry.startSize
    }
}
