pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.Shell

// The push-alert composer: whom it reaches, then what it is about and what it says.
PushManager {
    id: section

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: header

        width: parent.width
        title: "Alerta push"
        onBack: section.BackButton()
    }

    Column {
        x: Theme.margin
        y: header.height + Theme.s3
        width: parent.width - 2 * Theme.margin
        spacing: Theme.s3

        Steps {
            width: parent.width
            model: ["Destinatarios", "Mensaje"]
            current: 0
        }

        TextLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "¿A quién quieres avisar? Elige a todos, o un lugar de trabajo y una gerencia."
            color: Theme.muted
        }

        AudienceButton {
            width: parent.width
            button: section.todos
            icon: "groups"
        }

        AudienceButton {
            width: parent.width
            button: section.lugares
            icon: "location_on"
        }

        AudienceButton {
            width: parent.width
            button: section.gerencias
            icon: "apartment"
        }
    }

    Button {
        x: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s4
        width: parent.width - 2 * Theme.margin
        text: "Siguiente"
        enabled: section.nextEnabled
        onTapped: section.EnableMakePush(true)
    }

    PanelView {
        panel: section.makePush
        color: Theme.page

        Header {
            id: header2

            width: parent.width
            title: "Alerta push"
            onBack: section.BackButton()
        }

        Flickable {
            y: header2.height
            width: parent.width
            height: parent.height - header2.height - sendButton.height - 2 * Theme.s4
            contentHeight: message.implicitHeight + Theme.s4
            clip: true

            Column {
                id: message

                x: Theme.margin
                y: Theme.s3
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s3

                Steps {
                    width: parent.width
                    model: ["Destinatarios", "Mensaje"]
                    current: 1
                }

                Card {
                    width: parent.width

                    // The summary's first line is indented: the label sits in that room, on the same line.
                    Item {
                        width: parent.width
                        height: summary.height

                        Text {
                            id: summary

                            width: parent.width
                            textFormat: Text.RichText
                            wrapMode: Text.WordWrap
                            font.family: Theme.face
                            font.pixelSize: Theme.size["body"]
                            color: Theme.ink
                            text: section.targetHtml
                        }

                        TextLabel {
                            y: summary.baselineOffset - baselineOffset
                            role: "label"
                            text: "Para"
                            color: Theme.muted
                        }
                    }
                }

                Field {
                    width: parent.width
                    label: "Texto del aviso"
                    icon: "campaign"
                    placeholder: "Escribe el aviso"
                    maximumLength: section.characterLimit
                    text: section.pushText
                    onEdited: value => section.pushText = value
                    onAccepted: section.EndEditPush()
                    onEditingFinished: section.EndEditPush()
                }

                TextLabel {
                    role: "label"
                    text: "¿Sobre qué módulo es la alerta?"
                }

                Flow {
                    width: parent.width
                    spacing: Theme.s2

                    Repeater {
                        model: section.pushButtonList

                        delegate: PushTile {
                            required property PushSectionListButton modelData

                            width: (message.width - 2 * Theme.s2) / 3
                            tile: modelData
                        }
                    }
                }
            }
        }

        Button {
            id: sendButton

            x: Theme.margin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.s4
            width: parent.width - 2 * Theme.margin
            text: "Enviar alerta"
            enabled: section.sendEnabled
            onTapped: section.SendPush()
        }
    }
}
