import QtQuick
import QtQuick.Layouts
import Velunda.Design

Gallery {
    id: page

    title: "Solicitar equipo"

    Steps {
        width: parent.width
        model: ["Motivo", "Artículos", "Confirmar"]
        current: 1
    }

    Field {
        width: parent.width
        label: "RUT"
        icon: "badge"
        text: "12.345.678-5"
    }

    Field {
        objectName: "focusedField"
        width: parent.width
        label: "Contraseña"
        icon: "lock"
        password: true
        text: "minera2027"
    }

    Field {
        width: parent.width
        label: "Comentario"
        placeholder: "Escriba aquí el motivo de su solicitud de equipo de protección personal"
        maximumLength: 150
        error: "El comentario es obligatorio para las solicitudes que superan el stock disponible de la bodega"
    }

    Field {
        width: parent.width
        label: "Correo"
        icon: "mail"
        text: "camila.rojas@talvora.cl"
        enabled: false
    }

    Picker {
        width: parent.width
        label: "Lugar de retiro"
        icon: "place"
        placeholder: "Elija una bodega"
        model: ["Bodega Rajo Norte", "Bodega Campamento Central", "Bodega Planta Concentradora de Cobre"]
        currentIndex: 0
        open: true
        host: page
    }

    Picker {
        width: parent.width
        label: "Fecha de retiro"
        icon: "event"
        placeholder: "Elija una fecha"
        model: ["Jueves 15 de abril", "Viernes 16 de abril"]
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
            }

            Stepper {
                width: parent.width
                title: "Protector auditivo de copa para faena de alto ruido"
                subtitle: "Quedan 25 en el stock"
                value: 0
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
        width: page.width
        x: -Theme.margin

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
