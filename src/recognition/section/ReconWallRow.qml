import QtQuick
import Velunda.Core
import Velunda.Design

/// One recognition of the home's wall: who was recognised, by whom and when, for which value and behaviour,
/// the comment and the likes.
Card {
    id: root

    required property int index
    required property string reconocedor
    required property string reconocido
    required property string foto
    required property string valor
    required property string comportamiento
    required property string comentario
    required property string fecha
    required property int likes
    required property bool grupo

    height: column.height + 2 * padding

    RemotePicture {
        id: portrait

        url: root.foto
        size: Qt.size(126, 126)
        cover: true
    }

    Column {
        id: column

        width: parent.width
        spacing: Theme.s2

        Row {
            width: parent.width
            spacing: Theme.s2

            Avatar {
                id: avatar

                size: 126
                image: portrait.image
                initials: root.reconocido.split(" ").slice(0, 2).map(w => w.charAt(0)).join("")
            }

            Column {
                width: parent.width - avatar.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter

                TextLabel {
                    width: parent.width
                    role: "rowTitle"
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: root.reconocido
                }

                TextLabel {
                    width: parent.width
                    role: "caption"
                    color: Theme.muted
                    elide: Text.ElideRight
                    text: (root.grupo ? "Grupo reconocido por " : "Reconocido por ") + root.reconocedor + (root.fecha === "" ? "" : " · " + root.fecha)
                }
            }
        }

        Chip {
            visible: root.valor !== ""
            tone: "info"
            icon: "military_tech"
            text: root.valor
        }

        TextLabel {
            width: parent.width
            visible: root.comportamiento !== ""
            role: "label"
            wrapMode: Text.WordWrap
            text: root.comportamiento
        }

        TextLabel {
            width: parent.width
            visible: root.comentario !== ""
            role: "body"
            color: Theme.muted
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            elide: Text.ElideRight
            text: "«" + root.comentario + "»"
        }

        Row {
            spacing: Theme.s1

            Icon {
                name: "favorite"
                size: 54
                color: Theme.copper
            }

            TextLabel {
                anchors.verticalCenter: parent.verticalCenter
                role: "caption"
                color: Theme.muted
                text: root.likes === 1 ? "1 me gusta" : root.likes + " me gusta"
            }
        }
    }
}
