import QtQuick
import Velunda.Design
import Velunda.Core
import Velunda.People

QNVotaManager {
    id: section

    atencionWarning: atencion
    exitoWarning: exito
    contentHeight: content.height + 354
    viewHeight: flick.height

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Header {
        id: bar

        title: "Votaciones"
        onBack: section.BackButton()
    }

    Flickable {
        id: flick

        anchors.fill: parent
        anchors.topMargin: bar.height
        clip: true
        interactive: section.scrollEnabled
        contentHeight: section.votaPinned ? height : content.height + (section.closingMode ? Theme.margin : votaArea.height)

        Connections {
            target: section

            function onScrollResetChanged() {
                flick.contentY = 0;
            }
        }

        Column {
            id: content

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.cardGap

            Card {
                width: parent.width

                Column {
                    width: parent.width
                    spacing: Theme.s2

                    Item {
                        width: parent.width
                        height: 300

                        Illustration {
                            anchors.centerIn: parent
                            width: parent.height
                            height: parent.height
                            visible: section.logoRatio === 0
                            scene: "grupo"
                        }

                        RoundImage {
                            id: logoImage

                            anchors.centerIn: parent
                            height: parent.height
                            width: height * section.logoRatio
                            visible: section.logoRatio > 0
                            image: section.logo
                            radius: 0
                        }
                    }

                    TextLabel {
                        width: parent.width
                        role: "title"
                        wrapMode: Text.WordWrap
                        text: section.titulo
                    }

                    TextLabel {
                        width: parent.width
                        role: "body"
                        color: Theme.muted
                        wrapMode: Text.WordWrap
                        text: section.descripcion
                    }
                }
            }

            EmptyState {
                width: parent.width
                visible: section.closingMode
                scene: "listo"
                title: "Esta votación ya no recibe su voto"
                text: "Si ya votó, su voto está registrado. Los resultados se publicarán en Noticias."
            }

            TextLabel {
                width: parent.width
                visible: !section.closingMode
                role: "rowTitle"
                wrapMode: Text.WordWrap
                text: section.encuestaTitle
            }

            Repeater {
                id: candidates

                model: section.closingMode ? null : section.candidatoManager.rows

                delegate: QNVotaCandidatoItem {
                    onTapped: row => section.candidatoManager.Push(row)
                }
            }

            TextLabel {
                width: parent.width
                visible: !section.closingMode && section.candidatoManager.candidateCount === 0
                role: "body"
                color: Theme.muted
                wrapMode: Text.WordWrap
                text: "Aún no hay candidatos inscritos en esta votación."
            }
        }

        Item {
            id: votaArea

            visible: !section.closingMode
            width: parent.width
            height: 354
            y: section.votaPinned ? flick.height - height : content.y + content.height

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.s2

                TextLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    role: "label"
                    color: Theme.muted
                    text: section.candidatoManager.countRespuestas + " de " + section.candidatoManager.maximoRespuestas + " elegidos"
                }

                Button {
                    width: parent.width
                    icon: "how_to_vote"
                    text: section.votarBoton
                    onTapped: section.SetVotar()
                }
            }
        }
    }

    PanelWarning {
        id: atencion

        anchors.fill: parent

        PanelView {
            panel: atencion.panel

            PopUp {
                icon: "how_to_vote"
                iconFill: Theme.tint
                iconInk: Theme.primary
                text: section.atencionTexto
                textFormat: Text.PlainText
                boxScale: atencion.boxScale
                onScrimTapped: atencion.ForceClose()

                Button {
                    width: parent.width
                    icon: "send"
                    text: "Enviar voto"
                    onTapped: section.SetSendVotar()
                }

                Button {
                    width: parent.width
                    tone: "outline"
                    text: "Revisar"
                    onTapped: atencion.ForceClose()
                }
            }
        }
    }

    PanelWarning {
        id: exito

        anchors.fill: parent

        PanelView {
            panel: exito.panel

            PopUp {
                icon: "task_alt"
                iconFill: Theme.okFill
                iconInk: Theme.ok
                text: section.exitoTexto
                textFormat: Text.PlainText
                boxScale: exito.boxScale

                Button {
                    width: parent.width
                    text: "Volver al inicio"
                    onTapped: section.CloseAfterVote()
                }
            }
        }
    }
}
