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
}
