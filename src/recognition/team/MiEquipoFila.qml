import QtQuick
import Velunda.Core
import Velunda.Design

/// A member of the team: picture, name, an action (select or remove) and, for the recognised ones, the
/// recognitions of the period.
Rectangle {
    id: root

    property string nombre
    property string foto
    property string accion
    property string accionNombre
    property bool accionActiva: true
    property bool detalle: false

    signal accionada
    signal verDetalle

    height: Theme.row
    radius: Theme.radiusControl
    color: tap.pressed ? Theme.tint : Theme.surface
    border.width: Theme.border
    border.color: Theme.line

    RemotePicture {
        id: picture

        url: root.foto
        size: "128x128"
        cover: true
    }

    TapArea {
        id: tap

        anchors.fill: parent
        enabled: root.detalle
        Accessible.name: "Ver reconocimientos de " + root.nombre
        onTapped: root.verDetalle()
    }

    Avatar {
        id: avatar

        x: Theme.s2
        anchors.verticalCenter: parent.verticalCenter
        size: 126
        image: picture.image
        initials: root.nombre.split(" ").slice(0, 2).map(w => w.charAt(0)).join("")
    }

    TextLabel {
        anchors.left: avatar.right
        anchors.leftMargin: Theme.s2
        anchors.right: action.left
        anchors.verticalCenter: parent.verticalCenter
        role: "label"
        elide: Text.ElideRight
        text: root.nombre
    }

    IconButton {
        id: action

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.accionActiva
        icon: root.accion
        name: root.accionNombre
        color: Theme.action
        onTapped: root.accionada()
    }
}
