import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.News

/// A help-desk card: photo (a placeholder without one), name, position and the mail and phone buttons.
Rectangle {
    id: card

    required property ZORManager manager

    required property int index
    required property var model

    height: Math.max(photo.height, info.height) + 2 * Theme.cardPadding
    radius: Theme.radiusCard
    color: Theme.surface
    border.width: Theme.border
    border.color: Theme.line

    RemotePicture {
        id: portrait

        url: card.model.foto
        size: "168x168"
        cover: true
        round: true
    }

    Rectangle {
        id: photo

        x: Theme.cardPadding
        y: Theme.cardPadding
        width: 168
        height: 168
        radius: width / 2
        color: Theme.tint

        Icon {
            anchors.centerIn: parent
            visible: !photoImage.ready && !portrait.loading
            name: "support_agent"
            size: 96
            color: Theme.action
        }

        Spinner {
            anchors.centerIn: parent
            visible: portrait.loading
        }

        RoundImage {
            id: photoImage

            anchors.fill: parent
            image: portrait.image
            visible: ready
        }
    }

    Column {
        id: info

        anchors.left: photo.right
        anchors.leftMargin: Theme.s3
        anchors.right: parent.right
        anchors.rightMargin: Theme.cardPadding
        y: Theme.cardPadding
        spacing: Theme.s1

        TextLabel {
            width: parent.width
            role: "label"
            text: card.model.nombre
            wrapMode: Text.WordWrap
        }

        TextLabel {
            width: parent.width
            role: "caption"
            color: Theme.muted
            text: card.model.cargo
            wrapMode: Text.WordWrap
        }

        Row {
            spacing: Theme.s2

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "mail"
                size: 54
                color: Theme.action
            }

            Link {
                text: card.model.correo
                onTapped: card.manager.OpeneMail(card.index)
            }
        }

        Row {
            spacing: Theme.s2

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "call"
                size: 54
                color: Theme.action
            }

            Link {
                text: card.model.telefono
                onTapped: card.manager.OpenPhone(card.index)
            }
        }
    }
}
