import QtQuick
import Velunda.Design

/// A buyer's order under an article: name, phone, e-mail and quantity, and while it waits, accept and reject.
Rectangle {
    id: root

    required property var comprador
    readonly property bool pendiente: comprador.estado === 1

    signal aceptar
    signal rechazar

    visible: !comprador.oculto
    height: comprador.oculto ? 0 : pendiente ? 464 : 290
    radius: Theme.radiusControl
    color: Theme.page
    opacity: comprador.fading ? 0 : 1

    Behavior on opacity  {
        NumberAnimation {
            duration: 500
            easing.type: Easing.OutSine
        }
    }

    Column {
        x: Theme.s3
        y: Theme.s3
        width: parent.width - 2 * Theme.s3
        spacing: Theme.s1 / 2

        Item {
            width: parent.width
            height: name.height

            TextLabel {
                id: name

                width: parent.width - state.width - Theme.s2
                role: "label"
                text: root.comprador.nombre
            }

            Chip {
                id: state

                anchors.right: parent.right
                text: root.comprador.estado === 1 ? "Pendiente" : root.comprador.estado === 2 ? "Aceptado" : "Rechazado"
                icon: root.comprador.estado === 1 ? "hourglass_empty" : root.comprador.estado === 2 ? "check" : "close"
                tone: root.comprador.estado === 1 ? "warn" : root.comprador.estado === 2 ? "ok" : "error"
            }
        }

        TextLabel {
            width: parent.width
            role: "body"
            color: Theme.muted
            text: root.comprador.fono
        }

        TextLabel {
            width: parent.width
            role: "body"
            color: Theme.muted
            text: root.comprador.email
        }

        TextLabel {
            width: parent.width
            role: "body"
            text: "Cantidad: " + root.comprador.cantidad
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s3
        x: Theme.s3
        width: parent.width - 2 * Theme.s3
        height: Theme.button
        spacing: Theme.s2
        visible: root.pendiente

        Button {
            width: (parent.width - Theme.s2) / 2
            tone: "outline"
            text: "Rechazar"
            icon: "close"
            onTapped: root.rechazar()
        }

        Button {
            width: (parent.width - Theme.s2) / 2
            text: "Aceptar"
            icon: "check"
            onTapped: root.aceptar()
        }
    }
}
