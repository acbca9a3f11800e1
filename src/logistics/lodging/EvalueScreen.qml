pragma ComponentBehavior: Bound
import QtQuick
import Velunda.Design

/// The rating of a finished request: its code, its services and a helmet scale per criterion.
Rectangle {
    id: root

    property var rating

    /// Raised by the header's back arrow: the questionnaire covers the section's own back control.
    signal leave

    color: Theme.page

    MouseArea {
        anchors.fill: parent
    }

    Header {
        id: bar

        width: parent.width
        title: "Evalúa tu solicitud"
        onBack: root.leave()
    }

    Flickable {
        id: flick

        anchors.top: bar.bottom
        anchors.bottom: send.top
        anchors.bottomMargin: Theme.s3
        width: parent.width
        contentHeight: content.height
        clip: true

        Connections {
            target: root.rating
            function onScrollTopChanged() {
                flick.contentY = 0;
            }
        }

        Column {
            id: content

            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: Theme.s4
            bottomPadding: Theme.s4
            spacing: Theme.cardGap

            Row {
                spacing: Theme.s2

                TextLabel {
                    role: "title"
                    font.weight: Font.Normal
                    text: "Nº solicitud:"
                }
                TextLabel {
                    role: "title"
                    text: root.rating.codigo
                }
            }
            Card {
                width: parent.width
                height: lines.height + 2 * padding

                Column {
                    id: lines

                    width: parent.width
                    spacing: Theme.s1

                    Repeater {
                        model: root.rating.detalles

                        TextLabel {
                            required property string modelData

                            width: lines.width
                            wrapMode: Text.WordWrap
                            text: modelData
                        }
                    }
                }
            }
            Repeater {
                model: root.rating.preguntas

                Card {
                    id: question

                    required property var modelData
                    required property int index

                    width: root.width - 2 * Theme.margin
                    height: qbody.height + 2 * padding

                    Column {
                        id: qbody

                        width: parent.width
                        spacing: Theme.s2

                        TextLabel {
                            width: parent.width
                            role: "rowTitle"
                            wrapMode: Text.WordWrap
                            text: question.modelData.titulo
                        }
                        TextLabel {
                            width: parent.width
                            color: Theme.muted
                            wrapMode: Text.WordWrap
                            text: question.modelData.subtitulo
                        }
                        Row {
                            spacing: Theme.s2

                            Repeater {
                                model: 5

                                Rectangle {
                                    id: entry

                                    required property int index

                                    width: 156
                                    height: 156
                                    radius: 78
                                    color: index < question.modelData.valor ? Theme.copperTint : Theme.surface
                                    border.width: Theme.border
                                    border.color: index < question.modelData.valor ? Theme.copper : Theme.line
                                    Accessible.role: Accessible.Button
                                    Accessible.name: "Casco " + (index + 1) + " de " + question.modelData.titulo

                                    Illustration {
                                        anchors.centerIn: parent
                                        width: 120
                                        height: 120
                                        opacity: entry.index < question.modelData.valor ? 1 : 0.3
                                        scene: "casco"
                                    }
                                    TapArea {
                                        anchors.fill: parent
                                        onTapped: root.rating.CascoClickeado(question.index, entry.index + 1)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Button {
        id: send

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.s4
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        text: "Enviar evaluación"
        icon: "send"
        onTapped: root.rating.PrepararRespuesta()
    }

    PopUp {
        anchors.fill: parent
        visible: root.rating.evaluacionExito
        icon: "check"
        iconFill: Theme.okFill
        iconInk: Theme.ok
        text: "¡Gracias por tu evaluación!"

        Button {
            width: parent.width
            text: "Continuar"
            onTapped: root.rating.VerificarSiQuedanEvaluaciones()
        }
    }
    PopUp {
        anchors.fill: parent
        visible: root.rating.evaluacionFallo
        text: "No se pudo enviar tu evaluación.\nInténtalo nuevamente."

        Button {
            width: parent.width
            text: "Aceptar"
            onTapped: root.rating.CerrarFallo()
        }
    }
}
