import QtQuick
import Velunda.Design

Gallery {
    title: "Mensajes"
    column.spacing: Theme.s2

    Bubble {
        width: parent.width
        mine: true
        read: true
        time: "08:12"
        text: "Hola, ¿puedo cambiar el bus de bajada del jueves?"
    }

    Bubble {
        width: parent.width
        time: "08:15"
        text: "Buenos días, Camila. Quedan asientos en el de las 19:30. ¿Se lo reservo?"
    }

    Bubble {
        width: parent.width
        time: "08:18"
        text: "Listo: asiento 14, andén 2.\nRecuerde llevar su credencial 🚌"
    }

    Bubble {
        width: parent.width
        mine: true
        read: true
        time: "08:19"
        text: "¡Muchas gracias!"
    }

    Bubble {
        width: parent.width
        time: "08:20"
        text: "<b>Esto no es negrita</b> y https://talvora.cl/un/enlace/muy/largo/que/debe/partirse/sin/salirse/de/la/burbuja"
    }

    InputBar {
        width: parent.width + 2 * Theme.margin
        x: -Theme.margin
        text: "Un mensaje escrito que es bastante más largo que el campo donde se escribe"
        canAttach: false
    }

    InputBar {
        width: parent.width + 2 * Theme.margin
        x: -Theme.margin
    }
}
