import QtQuick
import Velunda.Design
import Velunda.Shell
import Pruebas

ExtrasHome {
    id: home

    objectName: "home"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: header

        width: parent.width
        canGoBack: false
        subtitle: "Buenos días"
        title: "Camila Rojas"

        IconButton {
            icon: "person"
            name: "Mi perfil"
            color: Theme.surface
            onTapped: home.Open("Profile")
        }

        InboxBell {
            inbox: home.inbox
        }
    }

    Item {
        id: main

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Column {
            x: Theme.margin
            y: Theme.s4
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s3

            EquipmentBadge {
                width: parent.width
                popups: home.popups
            }

            Grid {
                width: parent.width
                columns: 3
                spacing: Theme.s2

                Repeater {
                    model: [{
                            "id": 5,
                            "label": "Noticias",
                            "icon": "article"
                        }, {
                            "id": 9,
                            "label": "Chat",
                            "icon": "forum"
                        }, {
                            "id": 16,
                            "label": "Encuestas",
                            "icon": "poll"
                        }, {
                            "id": 12,
                            "label": "TV",
                            "icon": "live_tv"
                        }, {
                            "id": 37,
                            "label": "Mi perfil",
                            "icon": "person"
                        }]

                    delegate: ModuleTile {
                        id: tile

                        required property var modelData

                        width: (parent.width - 2 * Theme.s2) / 3
                        text: modelData.label
                        icon: modelData.icon

                        ModuleBadge {
                            x: parent.width - width - Theme.s2
                            y: Theme.s2
                            popups: home.popups
                            moduleId: tile.modelData.id
                        }
                    }
                }
            }
        }

        InboxPanel {
            anchors.fill: parent
            inbox: home.inbox
        }
    }

    UvDrawer {
    }

    HomePopupsView {
        popups: home.popups
        firstName: "Camila"
    }

    HomeWarning {
    }
}
