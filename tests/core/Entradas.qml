import QtQuick
import Velunda.Design
import Velunda.Core
import Pruebas

HomeStub {
    id: home

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Column {
        x: Theme.margin
        y: Theme.header
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s4

        Field {
            id: comentario

            width: parent.width
            label: "Comentario"
            placeholder: "Cuéntenos qué pasó"
        }

        TextLabel {
            anchors.right: parent.right
            role: "caption"
            text: contador.me
        }

        Dropdown {
            id: talla

            objectName: "talla"
            width: parent.width
            label: "Talla"
            placeholder: "Elija su talla"
            drop.options: ["S", "M", "L", "XL"]
        }
    }

    ContadorCaracteresInput {
        id: contador

        objectName: "contador"
        inputTexto: comentario.input
        maxCantidad: 150
    }

    InputBar {
        id: bar

        anchors.bottom: parent.bottom
        width: parent.width
    }

    InputViewerEvent {
        objectName: "evento"
        field: bar.input
        inputViewerTitle: "Mensaje a Mesa de Personas"
        canCounter: true
        maxChars: 150
    }

    InputViewer {
        objectName: "lectura"
    }
}
