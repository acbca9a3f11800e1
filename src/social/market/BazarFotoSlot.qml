import QtQuick
import Velunda.Core
import Velunda.Design

/// One photo slot of a form: its picture, or a button to add one.
Rectangle {
    id: root

    property PhotoItem foto
    property int numero

    signal tapped

    height: width
    radius: Theme.radiusCard
    color: tap.pressed ? Theme.tint : Theme.surface
    border.width: Theme.border
    border.color: root.foto && root.foto.rawEnabled ? Theme.action : Theme.outline
    Accessible.role: Accessible.Button
    Accessible.name: "Foto " + numero

    RoundImage {
        anchors.fill: parent
        anchors.margins: Theme.border
        radius: Theme.radiusCard - Theme.border
        visible: root.foto && root.foto.rawEnabled
        image: root.foto ? root.foto.tex : undefined
    }

    Column {
        anchors.centerIn: parent
        visible: !(root.foto && root.foto.rawEnabled)
        spacing: Theme.s1 / 2

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "add_a_photo"
            color: Theme.primary
        }

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            role: "caption"
            color: Theme.muted
            text: root.numero === 1 ? "Portada" : "Foto " + root.numero
        }
    }

    TapArea {
        id: tap

        anchors.fill: parent
        onTapped: root.tapped()
    }
}
