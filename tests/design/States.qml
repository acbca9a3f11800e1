import QtQuick
import Velunda.Design

Gallery {
    title: "Estados"
    column.spacing: Theme.s2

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

    Flow {
        width: parent.width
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

    Flow {
        width: parent.width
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
            anchors.verticalCenter: parent.verticalCenter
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
