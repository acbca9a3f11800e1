import QtQuick
import Velunda.Design

/// A person in charge of the challenge: photo, name and position, and the e-mail and phone that open links.
Card {
    id: root

    required property int index
    required property string nombre
    required property string cargo
    required property string email
    required property string phone
    required property var foto
    required property bool hasFoto

    signal mail(int row)
    signal call(int row)

    width: parent.width

    Column {
        width: parent.width
        spacing: Theme.s3

        Row {
            width: parent.width
            spacing: Theme.s3

            Avatar {
                visible: root.hasFoto
                size: 168
                image: root.foto
                initials: root.nombre.charAt(0)
            }

            IconDisc {
                visible: !root.hasFoto
                size: 168
                icon: "person"
            }

            Column {
                width: parent.width - 168 - Theme.s3
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.s1

                TextLabel {
                    width: parent.width
                    role: "rowTitle"
                    wrapMode: Text.WordWrap
                    text: root.nombre
                }

                TextLabel {
                    width: parent.width
                    role: "caption"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    text: root.cargo
                }

                TextLabel {
                    width: parent.width
                    role: "caption"
                    color: Theme.muted
                    wrapMode: Text.WrapAnywhere
                    text: root.email
                }

                TextLabel {
                    width: parent.width
                    role: "caption"
                    color: Theme.muted
                    text: root.phone
                }
            }
        }

        Row {
            width: parent.width
            spacing: Theme.s2

            Button {
                width: (parent.width - Theme.s2) / 2
                tone: "outline"
                icon: "mail"
                text: "Correo"
                Accessible.name: root.email
                onTapped: root.mail(root.index)
            }

            Button {
                width: (parent.width - Theme.s2) / 2
                tone: "outline"
                icon: "call"
                text: "Llamar"
                Accessible.name: root.phone
                onTapped: root.call(root.index)
            }
        }
    }
}
