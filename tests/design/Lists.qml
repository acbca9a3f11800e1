import QtQuick
import Velunda.Design

Gallery {
    title: "Mis solicitudes"
    column.spacing: Theme.s2

    Tabs {
        width: parent.width + 2 * Theme.margin
        x: -Theme.margin
        model: ["Recientes", "Por firmar", "Historial"]
        current: 0
    }

    ListRow {
        width: parent.width
        boxed: true
        icon: "engineering"
        title: "Equipo"
        subtitle: "N.º 2481 · 14 abr"
        chip: "Pendiente"
        chipTone: "warn"
    }

    ListRow {
        objectName: "pressedRow"
        width: parent.width
        boxed: true
        icon: "beach_access"
        title: "Vacaciones de invierno con traslado desde la faena"
        subtitle: "N.º 2456 · 9 abr · Aprobación de la jefatura directa pendiente"
        chip: "En revisión"
        chipTone: "info"
    }

    ListRow {
        width: parent.width
        boxed: true
        icon: "description"
        title: "Certificado"
        subtitle: "N.º 2430 · 6 abr"
        chip: "Aprobada"
        chipTone: "ok"
        enabled: false
    }

    ListRow {
        width: parent.width
        initials: "MP"
        title: "Mesa de Personas"
        subtitle: "En línea hasta las 20:00"
        chevron: true
    }

    ListRow {
        width: parent.width
        time: "07:45"
        mark: true
        title: "Charla de seguridad"
        subtitle: "Sala de turno"
        chevron: true
    }

    Card {
        width: parent.width

        EmptyState {
            width: parent.width
            icon: "inbox"
            title: "No tiene borradores"
            text: "Las solicitudes que deje sin enviar aparecerán aquí."
        }
    }
}
