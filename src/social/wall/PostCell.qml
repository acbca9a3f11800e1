import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Social

/// One post of the wall: the author band, title, text, photo, likes and comments, on a card.
PostSinImagen {
    id: cell

    required property int index
    readonly property bool coloured: cell.bandColor.valid
    readonly property bool withPhoto: cell.urlContent !== ""

    width: ListView.view ? ListView.view.width : 0
    height: card.height + Theme.cardGap

    Component.onCompleted: cell.Bind(cell.index)
    ListView.onReused: cell.Bind(cell.index)
    ListView.onPooled: cell.Pooled()

    Rectangle {
        id: card

        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: body.height + 2 * Theme.cardPadding
        radius: Theme.radiusCard
        color: Theme.surface
        border.width: Theme.border
        border.color: Theme.line

        Column {
            id: body

            x: Theme.cardPadding
            y: Theme.cardPadding
            width: parent.width - 2 * Theme.cardPadding
            spacing: Theme.s2

            Item {
                width: parent.width
                height: band.height

                Rectangle {
                    id: band

                    width: Math.min(Math.max(name.implicitWidth, date.implicitWidth) + 180, parent.width - (remove.visible ? remove.width : 0))
                    height: 118
                    radius: height / 2
                    color: cell.coloured ? cell.bandColor : Theme.surface

                    Avatar {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        size: 94
                        image: cell.authorPicture
                        initials: cell.authorInitials
                    }

                    TextLabel {
                        id: name

                        x: 130
                        y: 8
                        width: parent.width - 130 - Theme.s3
                        role: "label"
                        text: cell.nombre
                        color: cell.coloured ? Theme.surface : Theme.ink
                    }

                    TextLabel {
                        id: date

                        x: 130
                        anchors.top: name.bottom
                        width: parent.width - 130 - Theme.s3
                        role: "caption"
                        text: cell.fecha
                        color: cell.coloured ? Theme.surface : Theme.muted
                    }
                }

                IconButton {
                    id: remove

                    objectName: "eliminar"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: cell.isOwn
                    icon: "delete_outline"
                    name: "Eliminar publicación"
                    color: Theme.muted
                    onTapped: cell.EliminarPost()
                }
            }

            TextLabel {
                width: parent.width
                role: "rowTitle"
                text: cell.titulo
                wrapMode: Text.WordWrap
            }

            LinkText {
                width: parent.width
                links: cell.texto
                visible: cell.texto.markup !== ""
                color: Theme.ink
            }

            Rectangle {
                width: parent.width
                height: Math.round(width * 0.62)
                visible: cell.withPhoto
                radius: Theme.radiusControl
                color: Theme.tint

                RoundImage {
                    anchors.fill: parent
                    radius: Theme.radiusControl
                    image: cell.photo
                    visible: !cell.photoLoading
                }

                Spinner {
                    anchors.centerIn: parent
                    visible: cell.photoLoading
                }
            }

            Item {
                width: parent.width
                height: Theme.touch

                Row {
                    height: parent.height
                    spacing: Theme.s1

                    IconButton {
                        objectName: "like"
                        enabled: cell.likeEnabled
                        icon: cell.likeMuro ? "favorite" : "favorite_border"
                        name: cell.likeMuro ? "Ya no me gusta" : "Me gusta"
                        color: cell.likeMuro ? Theme.copper : Theme.muted
                        onTapped: cell.LikePost()
                    }

                    TextLabel {
                        objectName: "likes"
                        anchors.verticalCenter: parent.verticalCenter
                        role: "label"
                        text: cell.countLikes
                        color: Theme.muted
                    }

                    Item {
                        width: Theme.s3
                        height: 1
                    }

                    IconButton {
                        objectName: "comentarios"
                        visible: cell.verMasVisible
                        icon: "chat_bubble_outline"
                        name: "Comentarios"
                        color: Theme.muted
                        onTapped: cell.VerMas()
                    }

                    TextLabel {
                        objectName: "cantidad"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: cell.verMasVisible
                        role: "label"
                        text: cell.cantidadComentarios
                        color: Theme.muted
                    }
                }

                Link {
                    objectName: "verMas"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: cell.verMasVisible
                    role: "label"
                    text: cell.verMasText
                    onTapped: cell.VerMas()
                }
            }

            Column {
                objectName: "contenedor"
                width: parent.width
                visible: cell.comentariosActive && cell.comentariosShown
                enabled: cell.comentariosShown
                spacing: Theme.s2

                Repeater {
                    model: cell.comenta

                    CommentRow {
                        required property var modelData

                        width: parent.width
                        row: modelData
                    }
                }

                Rectangle {
                    width: parent.width
                    height: Theme.border
                    color: Theme.line
                }
            }

            Rectangle {
                width: parent.width
                height: Theme.field
                radius: Theme.radiusControl
                color: Theme.page
                border.width: comment.activeFocus ? Theme.focusBorder : Theme.border
                border.color: comment.activeFocus ? Theme.action : Theme.line

                TextEntry {
                    id: comment

                    x: Theme.s3
                    width: counter.x - x - Theme.s2
                    height: parent.height
                    placeholder: "Escribe un comentario"
                    font.pixelSize: Theme.size.body
                    characterLimit: 300
                    text: cell.comentarioField
                    Accessible.name: "Escribe un comentario"
                    onTextEdited: cell.SetButton(text)
                    onAccepted: cell.SendComentarioPost()
                }

                TextLabel {
                    id: counter

                    anchors.right: send.left
                    anchors.verticalCenter: parent.verticalCenter
                    role: "caption"
                    text: cell.comentarioCount
                    color: Theme.muted
                }

                IconButton {
                    id: send

                    objectName: "enviarComentario"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: cell.sendEnabled
                    icon: "send"
                    name: "Enviar comentario"
                    color: Theme.action
                    onTapped: cell.SendComentarioPost()
                }
            }
        }
    }
}
