import QtQuick
import QtQuick.Layouts
import Velunda.Design

Gallery {
    title: "Controles y estados de los botones de la aplicación"

    Header {
        width: parent.width
        title: "Noticias"
        canGoBack: true

        IconButton {
            icon: "search"
            name: "Buscar"
            color: Theme.surface
        }
    }

    Row {
        spacing: Theme.s2
        width: parent.width

        Button {
            width: (parent.width - Theme.s2) / 2
            text: "Ingresar"
        }

        Button {
            objectName: "pressedButton"
            width: (parent.width - Theme.s2) / 2
            text: "Continuar"
            icon: "arrow_forward"
            iconAfter: true
        }
    }

    Row {
        spacing: Theme.s2
        width: parent.width

        Button {
            width: (parent.width - 2 * Theme.s2) / 3
            text: "Volver"
            tone: "outline"
        }

        Button {
            width: (parent.width - 2 * Theme.s2) / 3
            text: "Eliminar"
            tone: "danger"
        }

        Button {
            width: (parent.width - 2 * Theme.s2) / 3
            text: "Reservar"
            tone: "copper"
        }
    }

    Row {
        spacing: Theme.s2
        width: parent.width

        Button {
            width: (parent.width - Theme.s2) / 2
            text: "Enviar solicitud"
            enabled: false
        }

        Button {
            width: (parent.width - Theme.s2) / 2
            text: "Confirmar la reserva del bus de bajada del jueves"
            tone: "outline"
        }
    }

    Link {
        width: parent.width
        text: "¿Olvidó su contraseña?"
    }

    Toggle {
        width: parent.width
        text: "Recordar mis datos"
        checked: true
    }

    Toggle {
        width: parent.width
        text: "Recibir avisos de turnos y de cambios en el transporte de personal"
    }

    Toggle {
        width: parent.width
        text: "Modo sin conexión"
        enabled: false
    }

    Row {
        spacing: Theme.s2

        Chip {
            text: "Aprobada"
            icon: "check_circle"
            tone: "ok"
        }

        Chip {
            text: "Pendiente"
            icon: "schedule"
            tone: "warn"
        }

        Chip {
            text: "Rechazada"
            icon: "cancel"
            tone: "error"
        }

        Chip {
            text: "En revisión"
            icon: "visibility"
            tone: "info"
        }
    }

    Row {
        spacing: Theme.s3

        Badge {
            text: "4"
        }

        Badge {
            text: "12"
        }

        Badge {
            text: "Nuevo"
        }

        DatePlate {
            text: "14 abr 2027"
        }

        IconDisc {
            icon: "badge"
        }

        Avatar {
            initials: "CR"
        }

        Avatar {
            source: "qrc:/Velunda/Design/art/grupo.svg"
        }
    }

    Row {
        spacing: Theme.s3

        PageDots {
            count: 3
            current: 0
            anchors.verticalCenter: parent.verticalCenter
        }

        Spinner {
            variant: "inline"
            rotation: 30
        }

        Spinner {
            variant: "modal"
            rotation: 120
        }

        Rectangle {
            width: 264
            height: 264
            color: Theme.deep
            radius: Theme.radiusCard

            Spinner {
                anchors.centerIn: parent
                variant: "scene"
                rotation: 210
            }
        }
    }

    Item {
        width: parent.width
        height: 150

        DrawerHandle {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "UV 9 · Muy alto"
            icon: "wb_sunny"
        }
    }
}
