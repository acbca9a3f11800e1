import QtQuick
import Velunda.Design
import Velunda.Device
import Velunda.Core
import Velunda.People

EncuestaManager {
    id: section

    panelWarning: warning

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Item {
        anchors.fill: parent
        opacity: section.listAlpha
        visible: opacity > 0

        Header {
            id: bar

            title: "Encuestas"
            onBack: section.BackButton()
        }

        // The file stays unbound: Qt 6.4's ListView fails to make a bound header or footer.
        // qmllint disable unqualified
        ListView {
            id: list

            anchors.fill: parent
            anchors.topMargin: bar.height
            clip: true
            model: section.rows
            spacing: Theme.cardGap
            header: Item {
                width: list.width
                height: intro.height + 2 * Theme.s4

                TextLabel {
                    id: intro

                    x: Theme.margin
                    y: Theme.s4
                    width: parent.width - 2 * Theme.margin
                    role: "body"
                    color: Theme.muted
                    wrapMode: Text.WordWrap
                    text: "Su opinión ayuda a mejorar la faena. Responda las encuestas y trivias abiertas para usted."
                }
            }
            delegate: EncuestaListObj {
                x: Theme.margin
                width: list.width - 2 * Theme.margin
                onTapped: row => section.OpenRow(row)
            }
            footer: Item {
                width: list.width
                height: 420
                visible: !section.noEncuestaWarning

                Illustration {
                    anchors.centerIn: parent
                    width: 360
                    height: 360
                    scene: "grupo"
                }
            }
        }

        // qmllint enable unqualified
        EmptyState {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: section.noEncuestaWarning
            scene: "buzon"
            title: "No hay encuestas por ahora"
            text: "Cuando se publique una encuesta o trivia para usted, aparecerá aquí."
        }
    }

    PanelView {
        panel: section.encuestaPanel
        color: Theme.page

        Header {
            id: surveyBar

            title: section.titulo
            subtitle: section.triviaMode ? "Trivia" : "Encuesta"
            onBack: section.BackButton()
        }

        Column {
            id: top

            anchors.top: surveyBar.bottom
            anchors.topMargin: Theme.s3
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s2

            TextLabel {
                width: parent.width
                visible: section.info !== ""
                role: "body"
                color: Theme.muted
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                text: section.info
            }

            TextLabel {
                role: "label"
                color: Theme.action
                text: "Pregunta " + section.questionNumber + " de " + section.questionCount
            }

            ProgressBar {
                anchors.horizontalCenter: parent.horizontalCenter
                manager: section
            }
        }

        Item {
            anchors.top: top.bottom
            anchors.topMargin: Theme.s4
            anchors.bottom: next.top
            anchors.bottomMargin: Theme.s3
            width: parent.width
            clip: true

            ContainerView {
                container: section.container0
            }

            ContainerView {
                container: section.container1
            }
        }

        Button {
            id: next

            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            icon: section.nextLabel === "Finalizar" ? "send" : "arrow_forward"
            iconAfter: true
            text: section.nextLabel
            onTapped: section.Next(1)
        }
    }

    PanelView {
        panel: section.endPanel
        color: Theme.page

        Header {
            id: endBar

            title: "Encuestas"
            onBack: section.BackButton()
        }

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: endBar.height / 2
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s4

            Illustration {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 480
                height: 480
                scene: "trofeo"
                scale: section.endAnimation ? 1 : 0.6
                opacity: section.endAnimation ? 1 : 0

                Behavior on scale  {
                    NumberAnimation {
                        duration: 600
                        easing.type: Easing.OutBack
                    }
                }
                Behavior on opacity  {
                    NumberAnimation {
                        duration: 400
                    }
                }
            }

            TextLabel {
                width: parent.width
                role: "title"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "¡Gracias por participar!"
            }

            TextLabel {
                width: parent.width
                role: "body"
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Sus respuestas a «" + section.titulo + "» fueron enviadas."
            }

            Button {
                width: parent.width
                text: "Volver a las encuestas"
                onTapped: section.BackButton()
            }
        }
    }

    PanelView {
        panel: section.webPanel
        color: Theme.page

        Header {
            id: webBar

            title: "Encuesta"
            onBack: section.BackButton()
        }

        Spinner {
            anchors.centerIn: parent
            visible: section.webAlpha < 1
        }

        WebPage {
            anchors.fill: parent
            anchors.topMargin: webBar.height
            opacity: section.webAlpha
            visible: section.webUrl !== ""
            url: section.webUrl
        }
    }

    WarningPopUp {
        id: warning

        choice: section.warningButtons
        onYes: section.EnableWarning(false, true)
        onNo: section.EnableWarning(false, false)
    }
}
