import QtQuick
import QtQuick.Layouts
import Velunda.Design

Gallery {
    title: "Botones y encabezados de las pantallas de la aplicación"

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

    Header {
        width: parent.width
        canGoBack: false
        subtitle: "Buenos días"
        title: "Camila Rojas"
        lead: [
            IconButton {
                icon: "menu"
                name: "Menú"
                color: Theme.surface
            },
            Avatar {
                anchors.verticalCenter: parent.verticalCenter
                initials: "CR"
                size: 108
            }
        ]

        IconButton {
            icon: "notifications"
            name: "Notificaciones"
            color: Theme.surface

            Badge {
                x: parent.width - width - 18
                y: 18
                text: "4"
            }
        }
    }

    Row {
        spacing: Theme.s2

        IconButton {
            icon: "arrow_back"
            name: "Volver"
        }

        IconButton {
            objectName: "pressedIcon"
            icon: "search"
            name: "Buscar"
        }

        IconButton {
            icon: "close"
            name: "Cerrar"
            enabled: false
        }
    }
}
