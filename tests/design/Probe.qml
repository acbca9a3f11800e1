import QtQuick
import Velunda.Design

// A white page with one of each behaviour under test; `events` records what the controls report, in order.
Rectangle {
    id: root

    property var events: []

    width: 1080
    height: 1920
    color: "white"

    Column {
        x: 48
        y: 48
        width: 984
        spacing: 36

        TextArea {
            objectName: "message"
            width: parent.width
            label: "Mensaje"
            minimumLines: 2
            maximumLines: 4
            maximumLength: 400
        }

        Field {
            objectName: "field"
            width: parent.width
            label: "Nombre"
            onEditingFinished: root.events = root.events.concat(["editingFinished"])
        }

        Button {
            objectName: "button"
            width: parent.width
            text: "Guardar"
            onTapped: root.events = root.events.concat(["tapped"])
        }

        Accordion {
            objectName: "accordion"
            width: parent.width
            title: "¿Cómo reservo el bus?"

            TextLabel {
                objectName: "answer"
                width: parent.width
                wrapMode: Text.WordWrap
                text: "Entre a Transporte, elija el tramo y el horario, y confirme. El asiento queda reservado hasta media hora antes de la salida."
            }
        }

        Avatar {
            objectName: "avatar"
            size: 240
            source: "qrc:/Velunda/Design/art/grupo.svg"
        }

        Item {
            width: 120
            height: 120

            Avatar {
                objectName: "scaledAvatar"
                scale: 2
                transformOrigin: Item.TopLeft
                size: 60
                source: "qrc:/Velunda/Design/art/grupo.svg"
            }
        }

        Item {
            objectName: "grower"
            width: 200
            height: 100
            scale: 0.25
            transformOrigin: Item.TopLeft

            Illustration {
                objectName: "growing"
                anchors.fill: parent
                scene: "mina"
            }
        }

        Toggle {
            objectName: "toggle"
            width: parent.width
            text: "Recordar mis datos"
            onToggled: on => root.events = root.events.concat(["toggled " + on])
        }

        Stepper {
            objectName: "stepper"
            width: parent.width
            title: "Guantes anticorte"
            maximum: 1
            onDecreased: root.events = root.events.concat(["decreased"])
            onIncreased: root.events = root.events.concat(["increased"])
        }

        Picker {
            objectName: "picker"
            width: parent.width
            placeholder: "Elija una bodega"
            model: ["Rajo Norte", "Campamento", "Planta"]
            host: root
            onPicked: index => root.events = root.events.concat(["picked " + index])
        }
    }

    SlidePanel {
        objectName: "panel"
        opacity: 0
    }
}
