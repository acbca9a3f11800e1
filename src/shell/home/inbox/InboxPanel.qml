pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Shell

/// The inbox: a panel that slides down over the home's main area, with the notifications newest first.
/// Place it over the area it covers; it clips to that area.
Item {
    id: root

    required property NotificationInbox inbox

    clip: true
    Component.onCompleted: inbox.mainContainerHeight = height
    onHeightChanged: inbox.mainContainerHeight = height

    Rectangle {
        id: panel

        width: parent.width
        height: parent.height
        y: root.inbox.panelY
        opacity: root.inbox.alpha
        visible: opacity > 0
        enabled: root.inbox.interactable
        color: Theme.page

        TapArea {
            anchors.fill: parent
            blocking: true
        }

        Item {
            id: head

            width: parent.width
            height: Theme.touch + Theme.s2

            TextLabel {
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.right: removeAll.left
                anchors.verticalCenter: parent.verticalCenter
                role: "title"
                text: "Notificaciones"
                elide: Text.ElideRight
            }

            Link {
                id: removeAll

                anchors.right: close.left
                anchors.rightMargin: Theme.s2
                anchors.verticalCenter: parent.verticalCenter
                visible: root.inbox.rows.count > 0
                text: "Eliminar todas"
                onTapped: root.inbox.RemoveNotificaciones()
            }

            IconButton {
                id: close

                anchors.right: parent.right
                anchors.rightMargin: Theme.s2
                anchors.verticalCenter: parent.verticalCenter
                icon: "expand_less"
                name: "Cerrar notificaciones"
                onTapped: root.inbox.EnableNotifications(false)
            }
        }

        Flickable {
            anchors.top: head.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: list.height + Theme.s4
            clip: true
            visible: root.inbox.rows.count > 0

            Column {
                id: list

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s2

                Repeater {
                    model: root.inbox.rows

                    delegate: Card {
                        id: row

                        required property var modelData

                        width: list.width
                        interactive: modelData.sectionID > 1
                        onTapped: root.inbox.TapRow(modelData.id)
                        Accessible.name: modelData.mensaje

                        Row {
                            width: parent.width
                            spacing: Theme.s3

                            IconDisc {
                                icon: row.modelData.icon
                                size: 120
                                iconSize: 72
                                opacity: row.modelData.icon !== "" ? 1 : 0
                            }

                            Column {
                                width: parent.width - 120 - Theme.touch - 2 * Theme.s3
                                spacing: Theme.s1

                                TextLabel {
                                    width: parent.width
                                    role: "body"
                                    text: row.modelData.mensaje
                                    wrapMode: Text.WordWrap
                                    maximumLineCount: 4
                                    elide: Text.ElideRight
                                }

                                TextLabel {
                                    width: parent.width
                                    role: "caption"
                                    color: Theme.muted
                                    text: row.modelData.fecha !== "" ? row.modelData.seccion + "  ·  " + row.modelData.fecha : row.modelData.seccion
                                    elide: Text.ElideRight
                                }
                            }

                            IconButton {
                                icon: "delete_outline"
                                name: "Eliminar notificación"
                                color: Theme.muted
                                onTapped: root.inbox.RemoveNotification(row.modelData.id)
                            }
                        }
                    }
                }
            }
        }

        EmptyState {
            anchors.top: head.bottom
            anchors.topMargin: Theme.s4
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            visible: root.inbox.rows.count === 0
            scene: "bandeja"
            title: "No tienes notificaciones"
            text: "Aquí verás los avisos que Talvora te envíe."
        }
    }
}
