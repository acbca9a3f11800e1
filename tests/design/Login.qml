import QtQuick
import Velunda.Design

// The sign-in screen as the mock-up draws it: the valley at dusk behind the brand, the form on a white sheet.
Rectangle {
    id: root

    width: 1080
    height: 1920
    color: Theme.primary

    Illustration {
        y: 220
        width: parent.width
        height: 600
        scene: "mina-noche"
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        spacing: Theme.s1

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 180
            radius: 48
            color: Theme.surface

            Icon {
                anchors.centerIn: parent
                name: "view_agenda"
                size: 120
                color: Theme.primary
            }
        }

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            role: "brand"
            text: "Velunda"
            color: Theme.surface
        }

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            role: "body"
            text: "Personas de Talvora"
            color: Theme.surface
        }
    }

    Rectangle {
        id: sheet

        anchors.bottom: parent.bottom
        width: parent.width
        height: 1180
        radius: Theme.radiusPopUp
        color: Theme.surface

        Column {
            x: Theme.margin
            y: Theme.s4
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s2

            TextLabel {
                role: "title"
                text: "Iniciar sesión"
            }

            Field {
                width: parent.width
                label: "RUT"
                icon: "badge"
                text: "12.345.678-5"
            }

            Field {
                width: parent.width
                label: "Contraseña"
                icon: "lock"
                password: true
                text: "minera2027"
            }

            Toggle {
                width: parent.width
                text: "Recordar mis datos"
                checked: true
            }

            Button {
                width: parent.width
                text: "Ingresar"
            }

            Link {
                width: parent.width
                text: "¿Olvidó su contraseña?"
            }

            TextLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                role: "caption"
                text: "Versión 1.0.0"
                color: Theme.muted
            }
        }
    }
}
