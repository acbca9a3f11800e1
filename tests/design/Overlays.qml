import QtQuick
import Velunda.Design

Gallery {
    id: page

    title: "Preguntas frecuentes"
    column.spacing: Theme.s2

    Accordion {
        objectName: "openAccordion"
        width: parent.width
        title: "¿Cómo solicito mis vacaciones?"
        open: true

        TextLabel {
            width: parent.width
            text: "Entre a Solicitudes, elija las fechas y envíe. Su jefatura responde en tres días hábiles."
            color: Theme.muted
            wrapMode: Text.WordWrap
        }
    }

    Accordion {
        width: parent.width
        title: "¿Qué hago si pierdo mi credencial de acceso a la faena durante un turno de noche?"
    }

    Accordion {
        width: parent.width
        title: "¿Cómo reservo el bus?"
    }

    Accordion {
        width: parent.width
        title: "¿A quién aviso de una licencia?"
        enabled: false
    }

    Item {
        width: parent.width
        height: 600
    }

    PopUp {
        objectName: "popUp"
        parent: page
        text: "Ha ocurrido un problema.<br>Inténtelo nuevamente"
        opacity: 1
        boxScale: 1

        Button {
            width: parent.width
            text: "Aceptar"
        }
    }
}
