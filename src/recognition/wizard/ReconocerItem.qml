import QtQuick
import Velunda.Core
import Velunda.Design

/// A person of the giving screens: portrait (or initials), name, position and place, and what a tap does.
Rectangle {
    id: root

    property string nombre
    property string detalle
    property string foto
    property string accion

    signal tapped

    implicitWidth: 984
    height: Theme.rowTall
    radius: Theme.radiusCard
    color: tap.pressed ? Theme.tint : Theme.surface
    border.width: Theme.border
    border.color: Theme.line
    Accessible.role: Accessible.Button
    Accessible.name: nombre

    RemotePicture {
        id: portrait

        url: root.foto
        size: "126x126"
        cover: true
    }

    Avatar {
        id: avatar

        anchors.left: parent.left
        anchors.leftMargin: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        size: 126
        image: portrait.image
        initials: root.nombre.split(" ").slice(0, 2).map(w => w.charAt(0)).join("")
    }

    Column {
        anchors.left: avatar.right
        anchors.leftMargin: Theme.s3
        anchors.right: trailing.left
        anchors.rightMargin: Theme.s2
        anchors.verticalCenter: parent.verticalCenter

        TextLabel {
            width: parent.width
            role: "rowTitle"
            elide: Text.ElideRight
            text: root.nombre
        }

        TextLabel {
            width: parent.width
            role: "caption"
            color: Theme.muted
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.detalle
        }
    }

    TextLabel {
        id: trailing

        anchors.right: parent.right
        anchors.rightMargin: Theme.s3
        anchors.verticalCenter: parent.verticalCenter
        role: "chip"
        color: root.accion === "Quitar" ? Theme.error : Theme.action
        text: root.accion
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}
