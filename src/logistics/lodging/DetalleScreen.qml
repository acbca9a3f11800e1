pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// The detail of one request: its information and its thread with the camp staff.
Rectangle {
    id: root

    property var detalle

    color: Theme.page

    MouseArea {
        anchors.fill: parent
    }

    Header {
        id: bar

        width: parent.width
        title: root.detalle.titulo !== "" ? "Solicitud " + root.detalle.titulo : "Solicitud"
        subtitle: root.detalle.estado
        onBack: root.detalle.Cerrar()
    }

    Tabs {
        id: tabs

        anchors.top: bar.bottom
        width: parent.width
        model: ["Información", root.detalle.iconoMensajeNuevo ? "Mensajes •" : "Mensajes"]
        current: root.detalle.tab
        onPicked: index => root.detalle.MostrarTab(index)
    }

    Flickable {
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.detalle.tab === 0
        contentHeight: info.height
        clip: true

        Column {
            id: info

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s3
            bottomPadding: Theme.s4
            spacing: Theme.cardGap

            Card {
                width: parent.width
                height: body.height + 2 * padding

                Column {
                    id: body

                    width: parent.width
                    spacing: Theme.s2

                    Chip {
                        visible: root.detalle.estado !== ""
                        text: root.detalle.estado
                        tone: "info"
                    }
                    TextLabel {
                        width: parent.width
                        role: "rowTitle"
                        wrapMode: Text.WordWrap
                        text: root.detalle.servicioNombre
                    }
                    Repeater {
                        model: root.detalle.puntosLista

                        Row {
                            id: entry

                            required property string modelData

                            spacing: Theme.s2

                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 18
                                height: 18
                                radius: 9
                                color: Theme.copper
                            }
                            TextLabel {
                                text: entry.modelData
                            }
                        }
                    }
                    TextLabel {
                        width: parent.width
                        visible: root.detalle.servicioDetalle !== ""
                        color: Theme.muted
                        wrapMode: Text.WordWrap
                        text: root.detalle.servicioDetalle
                    }
                    TextLabel {
                        role: "caption"
                        color: Theme.muted
                        text: root.detalle.servicioFecha
                    }
                }
            }

            Row {
                visible: root.detalle.fotosShown > 0
                spacing: Theme.s3

                Repeater {
                    model: root.detalle.imagenes

                    RoundImage {
                        required property var modelData

                        width: (info.width - 2 * Theme.s3) / 3
                        height: width
                        radius: Theme.radiusControl
                        image: modelData
                    }
                }
            }
        }
    }

    Item {
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.detalle.tab === 1

        Flickable {
            anchors.top: parent.top
            anchors.bottom: inputBar.top
            width: parent.width
            contentHeight: thread.height + 2 * Theme.s3
            clip: true
            // The newest message stands last: the thread opens on it, and follows what is sent.
            onContentHeightChanged: contentY = Math.max(0, contentHeight - height)

            ChatThread {
                id: thread

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                rows: root.detalle.elChats.rows
            }
        }

        InputBar {
            id: inputBar

            anchors.bottom: parent.bottom
            width: parent.width
            canAttach: false
            enabled: root.detalle.canWrite
            canSend: root.detalle.enviarBtn && text !== ""
            text: root.detalle.input
            onEdited: text => root.detalle.input = text
            onSend: root.detalle.EnviarComentario()
        }
    }
}
