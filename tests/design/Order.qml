import QtQuick
import QtQuick.Layouts
import Velunda.Design

Gallery {
    id: page

    title: "Artículos y cantidad"

    Picker {
        width: parent.width
        label: "Lugar de retiro"
        icon: "place"
        placeholder: "Elija una bodega"
        model: ["Bodega Rajo Norte", "Bodega Campamento Central", "Bodega Planta Concentradora de Cobre"]
        currentIndex: 0
    }

    Picker {
        width: parent.width
        label: "Fecha de retiro"
        icon: "event"
        placeholder: "Elija una fecha"
        objectName: "openPicker"
        model: ["Jueves 15 de abril", "Viernes 16 de abril", "Sábado 17 de abril"]
        host: page
    }

    Card {
        width: parent.width
        padding: Theme.s3

        Column {
            width: parent.width

            Stepper {
                width: parent.width
                title: "Guantes anticorte"
                subtitle: "Quedan 3 en el stock"
                subtitleColor: Theme.copper
                value: 2
                maximum: 3
                divider: true
            }

            Stepper {
                width: parent.width
                title: "Protector auditivo de copa para faena de alto ruido"
                subtitle: "Quedan 25 en el stock"
                value: 0
                divider: true
            }

            Stepper {
                width: parent.width
                title: "Lentes con filtro UV"
                subtitle: "Sin stock"
                value: 3
                maximum: 3
            }
        }
    }

    BottomBar {
        parent: page
        anchors.bottom: parent.bottom
        width: page.width

        Button {
            text: "Volver"
            tone: "outline"
            Layout.preferredWidth: 300
        }

        Button {
            text: "Continuar"
            icon: "arrow_forward"
            iconAfter: true
            Layout.fillWidth: true
        }
    }
}
