import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Social

/// The composer over the wall: title, text, an optional photo from the camera or the gallery, and the send button.
PanelView {
    id: root

    required property ZozoVEManager wall

    panel: wall.agregarPhoto
    color: Theme.page

    TapArea {
        anchors.fill: parent
        blocking: true
    }

    Header {
        id: bar

        title: "Nueva publicación"
        onBack: root.wall.BackPhoto()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: bar.height
        anchors.bottomMargin: actions.height
        contentHeight: form.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: form

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s3

            Row {
                spacing: Theme.s3

                Avatar {
                    size: 126
                    image: root.wall.headerPic
                    initials: root.wall.headerInitials
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: form.width - 126 - Theme.s3

                    TextLabel {
                        width: parent.width
                        role: "label"
                        text: root.wall.headerName
                    }

                    TextLabel {
                        width: parent.width
                        role: "caption"
                        color: Theme.muted
                        text: "Tu publicación se revisa antes de aparecer en el muro."
                        wrapMode: Text.WordWrap
                    }
                }
            }

            Column {
                width: parent.width
                spacing: Theme.s1

                Field {
                    width: parent.width
                    label: "Título"
                    placeholder: "Escribe un título"
                    input.characterLimit: root.wall.tituloMax
                    text: root.wall.escribeTitulo
                    onEdited: text => root.wall.SetTitulo(text)
                }

                TextLabel {
                    width: parent.width
                    role: "caption"
                    color: Theme.muted
                    horizontalAlignment: Text.AlignRight
                    text: root.wall.countTitulo
                }
            }

            Column {
                width: parent.width
                spacing: Theme.s1

                TextArea {
                    width: parent.width
                    minimumLines: 6
                    maximumLines: 8
                    label: "Mensaje"
                    placeholder: "Cuéntales a tus compañeros"
                    maximumLength: root.wall.mensajeMax
                    text: root.wall.escribeMensaje
                    onEdited: text => root.wall.SetButton(text)
                }

                TextLabel {
                    width: parent.width
                    role: "caption"
                    color: Theme.muted
                    horizontalAlignment: Text.AlignRight
                    text: root.wall.countMensaje
                }
            }

            Item {
                width: parent.width
                height: Math.round(width * 0.62)
                visible: root.wall.vistaPrevia

                RoundImage {
                    anchors.fill: parent
                    radius: Theme.radiusCard
                    image: root.wall.tempPicTex
                }

                Rectangle {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.s2
                    width: Theme.touch
                    height: Theme.touch
                    radius: width / 2
                    color: Theme.scrim

                    IconButton {
                        anchors.fill: parent
                        icon: "close"
                        name: "Quitar foto"
                        color: Theme.surface
                        onTapped: root.wall.RemoveFotoElegida()
                    }
                }
            }

            Row {
                width: parent.width
                spacing: Theme.s2

                Button {
                    width: (parent.width - Theme.s2) / 2
                    tone: "outline"
                    icon: "photo_camera"
                    text: "Cámara"
                    onTapped: root.wall.SetPhotoCamera()
                }

                Button {
                    width: (parent.width - Theme.s2) / 2
                    tone: "outline"
                    icon: "photo_library"
                    text: "Galería"
                    onTapped: root.wall.SetPhotoGalery()
                }
            }
        }
    }

    Rectangle {
        id: actions

        anchors.bottom: parent.bottom
        width: parent.width
        height: sendColumn.height + 2 * Theme.s4
        color: Theme.surface

        Rectangle {
            width: parent.width
            height: Theme.border
            color: Theme.line
        }

        Column {
            id: sendColumn

            x: Theme.margin
            y: Theme.s4
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s2

            TextLabel {
                width: parent.width
                visible: !root.wall.buttonActive
                role: "caption"
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Escribe un título y un mensaje de al menos dos caracteres."
            }

            Button {
                width: parent.width
                icon: "send"
                text: "Publicar"
                enabled: root.wall.sendInteractable
                onTapped: root.wall.SendNewMessage()
            }
        }
    }
}
