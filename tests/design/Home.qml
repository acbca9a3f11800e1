import QtQuick
import Velunda.Design

// The home screen as the mock-up draws it: the greeting, a banner, a page of modules and the weather drawer.
Rectangle {
    id: page

    width: 1080
    height: 1920
    color: Theme.page

    Header {
        id: header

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
                source: "qrc:/Velunda/Design/art/grupo.svg"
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

    Column {
        x: Theme.margin
        y: header.height + Theme.s4
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s4

        NewsCard {
            width: parent.width
            date: "14 abr 2027"
            scene: "mina"
            title: "Rajo Norte cumple un año sin accidentes en ruta"
        }

        Grid {
            width: parent.width
            columns: 3
            spacing: Theme.s2

            ModuleTile {
                width: (parent.width - 2 * Theme.s2) / 3
                text: "Noticias"
                icon: "article"
                badge: ""
            }

            ModuleTile {
                width: (parent.width - 2 * Theme.s2) / 3
                text: "Solicitudes"
                icon: "assignment"
                badge: "2"
            }

            ModuleTile {
                width: (parent.width - 2 * Theme.s2) / 3
                text: "Calendario"
                icon: "event"
                badge: ""
            }

            ModuleTile {
                width: (parent.width - 2 * Theme.s2) / 3
                text: "Mi equipo"
                icon: "engineering"
                badge: ""
            }

            ModuleTile {
                objectName: "pressedTile"
                width: (parent.width - 2 * Theme.s2) / 3
                text: "Transporte"
                icon: "directions_bus"
                badge: ""
            }

            ModuleTile {
                width: (parent.width - 2 * Theme.s2) / 3
                text: "Ropa corporativa"
                icon: "checkroom"
                badge: ""
            }

            ModuleTile {
                width: (parent.width - 2 * Theme.s2) / 3
                text: "Beneficios"
                icon: "redeem"
                badge: ""
            }

            ModuleTile {
                width: (parent.width - 2 * Theme.s2) / 3
                text: "Mensajes"
                icon: "forum"
                badge: "12"
            }

            ModuleTile {
                enabled: false
                width: (parent.width - 2 * Theme.s2) / 3
                text: "Estrategia Nardel"
                icon: "insights"
                badge: ""
            }
        }

        PageDots {
            anchors.horizontalCenter: parent.horizontalCenter
            count: 3
            current: 0
        }
    }

    DrawerHandle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: "UV 9 · Muy alto"
        icon: "wb_sunny"
    }
}
