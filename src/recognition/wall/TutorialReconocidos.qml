import QtQuick
import Velunda.Design
import Velunda.Recognition

/// How the wall works, in a few lines.
PopUp {
    id: root

    required property MuroManager muro

    opacity: muro.tutorial.alpha
    boxScale: muro.tutorial.boxScale
    visible: muro.tutorial.active && opacity > 0.01
    icon: "tips_and_updates"
    iconFill: Theme.tint
    iconInk: Theme.primary
    textFormat: Text.PlainText
    text: "Así funciona el muro"
    onScrimTapped: muro.ResetPos()

    Column {
        width: parent.width
        spacing: Theme.s2

        Repeater {
            model: [["favorite", "Toca el corazón para dar ¡Me Gusta! a un reconocimiento de otra persona."], ["touch_app", "Toca un reconocimiento para ver su detalle, y la foto para verla en grande."], ["account_circle", "Toca la foto de perfil para ver los reconocimientos de esa persona."], ["swipe_right", "Desliza hacia la derecha para ver los reconocimientos que has entregado."], ["refresh", "Tira la lista hacia abajo para actualizarla y hacia arriba para ver los más antiguos."]]

            Row {
                id: tip

                required property var modelData

                width: parent.width
                spacing: Theme.s2

                Icon {
                    name: tip.modelData[0]
                    size: 60
                    color: Theme.action
                }

                TextLabel {
                    width: parent.width - 60 - Theme.s2
                    role: "body"
                    wrapMode: Text.WordWrap
                    text: tip.modelData[1]
                }
            }
        }

        Button {
            width: parent.width
            text: "Entendido"
            onTapped: root.muro.ResetPos()
        }
    }
}
