import QtQuick
import Velunda.Design
import Velunda.Recognition

/// The giving screens' own warning: a card that springs up over the bottom of the screen and goes by itself.
Item {
    id: root

    required property AvisoPaso aviso

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 260
    height: card.height
    visible: aviso.shown
    opacity: aviso.alpha
    z: 50

    Rectangle {
        id: card

        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Math.max(Theme.row, message.implicitHeight + 2 * Theme.s3)
        scale: root.aviso.boxScale
        radius: Theme.radiusCard
        color: Theme.ink

        IconDisc {
            id: disc

            anchors.left: parent.left
            anchors.leftMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            icon: "info"
            color: Theme.warnFill
            ink: Theme.warn
        }

        TextLabel {
            id: message

            anchors.left: disc.right
            anchors.leftMargin: Theme.s3
            anchors.right: parent.right
            anchors.rightMargin: Theme.s3
            anchors.verticalCenter: parent.verticalCenter
            role: "label"
            color: Theme.surface
            wrapMode: Text.WordWrap
            text: root.aviso.texto
        }
    }
}
